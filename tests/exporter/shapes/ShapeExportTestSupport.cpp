/*
 * Implements the shape test helpers. Tags are written with the exporter's own bit writer and
 * parsed back with the test reader, so checks see the bytes a file would hold. Decoded shape
 * records are then turned into edges with absolute points by following the pen.
 */
#include "ShapeExportTestSupport.h"

#include "../SwfBitReader.h"
#include "exporter/run/ElementExporter.h"
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfTag.h"
#include "exporter/swf/SwfTagCode.h"
#include "model/Subject.h"

#include <ostream>

namespace shapeexport {

// The shape tests need no navigation, so every element gets no action.
std::unique_ptr<SwfDoAction> TestHost::makeNavigationAction(DesignElement *) { return nullptr; }

// Resetting the global character ids makes the definitions in each test get the same ids, whatever
// ran before.
ShapeExportTest::ShapeExportTest() { SwfCharacterIds::reset(); }

swfread::Tag roundTrip(const SwfTag &tag) {
    SwfBitWriter out;
    tag.write(out);
    return swfread::readSingleTag(out.bytes());
}

swfread::Shape3 shapeOf(const ElementExporter &exporter) {
    const SwfDefinitionTag *definition = exporter.definition();
    // Throws when define has not produced a definition yet or when it is another kind of tag, so a
    // test fails plainly instead of decoding the wrong bytes.
    if (!definition || definition->code() != SwfTagCode::DefineShape3)
        throw std::runtime_error("the exporter's definition is no DefineShape3");
    return swfread::decodeShape3(roundTrip(*definition));
}

std::vector<swfread::Shape3> movieShapes(SwfExportSession &session) {
    std::vector<swfread::Shape3> shapes;
    // Only top-level tags are visited, in the order the session added them; shapes inside sprites
    // are not included.
    for (const auto &tag : session.getMovie().tags()) {
        if (tag->code() == SwfTagCode::DefineShape3)
            shapes.push_back(swfread::decodeShape3(roundTrip(*tag)));
    }
    return shapes;
}

void PrintTo(const Pen &pen, std::ostream *out) { *out << "(" << pen.x << ", " << pen.y << ")"; }

std::vector<Segment> segmentsOf(const swfread::Shape3 &shape) {
    std::vector<Segment> segments;
    Pen pen;
    for (const swfread::ShapeRecord &record : shape.records) {
        switch (record.kind) {
        case swfread::ShapeRecord::Kind::StyleChange:
            if (record.moveTo)
                pen = {record.moveX, record.moveY};
            break;
        case swfread::ShapeRecord::Kind::StraightEdge: {
            const Pen to{pen.x + record.deltaX, pen.y + record.deltaY};
            segments.push_back({false, pen, to, to});
            pen = to;
            break;
        }
        case swfread::ShapeRecord::Kind::CurvedEdge: {
            // Curved records hold the control as a delta from the pen and the anchor as a delta
            // from the control: from (1000, 0), deltas (0, -414) and (-293, -293) end the curve at
            // (707, -707).
            const Pen control{pen.x + record.deltaX, pen.y + record.deltaY};
            const Pen to{control.x + record.anchorX, control.y + record.anchorY};
            segments.push_back({true, pen, control, to});
            pen = to;
            break;
        }
        }
    }
    return segments;
}

std::vector<Pen> straightDeltas(const swfread::Shape3 &shape) {
    std::vector<Pen> deltas;
    for (const swfread::ShapeRecord &record : shape.records) {
        if (record.kind == swfread::ShapeRecord::Kind::StraightEdge)
            deltas.push_back({record.deltaX, record.deltaY});
    }
    return deltas;
}

void SubjectDeleter::operator()(Subject *subject) const {
    // Subjects are ended through destroy rather than delete, and a null pointer is skipped.
    if (subject)
        subject->destroy();
}

} // namespace shapeexport
