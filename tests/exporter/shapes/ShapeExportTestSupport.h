#pragma once
// Helpers of the shape exporter tests: a small export host, a session around each test, and
// decoding of what the exporters put into the movie, through the test SWF reader.

#include "../SwfReader.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/run/SwfExportSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ElementExporter;
class SwfTag;
class Subject;

namespace shapeexport {

class TestHost : public SwfExportHost {
public:
    void addWarning(const std::string &text) override { warnings.push_back(text); }
    std::unique_ptr<SwfDoAction> makeNavigationAction(DesignElement *) override;
    ObjectExporterMap &getExporterMap() override { return map; }

    std::vector<std::string> warnings;
    ObjectExporterMap map;
};

// A session for each test, with character ids from 1.
class ShapeExportTest : public ::testing::Test {
protected:
    ShapeExportTest();

    TestHost host;
    SwfExportSession session{nullptr, host};
};

swfread::Tag roundTrip(const SwfTag &tag);
// The exporter's definition, which must be a DefineShape3.
swfread::Shape3 shapeOf(const ElementExporter &exporter);
// Every DefineShape3 of the movie's own list, in order.
std::vector<swfread::Shape3> movieShapes(SwfExportSession &session);

// A pen position in the shape's twips (y down).
struct Pen {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Pen &other) const { return x == other.x && y == other.y; }
};
void PrintTo(const Pen &pen, std::ostream *out);

// One drawn edge with absolute points; a straight edge has control == end.
struct Segment {
    bool curved = false;
    Pen from, control, to;
};
// The edges of a shape in order, following the pen from the style change's move.
std::vector<Segment> segmentsOf(const swfread::Shape3 &shape);
// The relative edge deltas as the records hold them: (dx, dy) of a straight edge.
std::vector<Pen> straightDeltas(const swfread::Shape3 &shape);

// Ends a subject the way its owner would.
struct SubjectDeleter {
    void operator()(Subject *subject) const;
};

} // namespace shapeexport
