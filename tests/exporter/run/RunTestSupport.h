#pragma once
// A production of one scene, a host that records warnings, and an export session over them; plus
// the sampling loop of the export driver in its simplest form, and readers for the result.

#include "SwfReader.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDoAction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ContainerExporter;
class Layer;
class Scene;

namespace runtest {

class RecordingHost : public SwfExportHost {
public:
    void addWarning(const std::string &text) override { warnings.push_back(text); }
    std::unique_ptr<SwfDoAction> makeNavigationAction(DesignElement *element) override;
    ObjectExporterMap &getExporterMap() override { return map; }

    std::vector<std::string> warnings;
    ObjectExporterMap map;
    // The element for which the next navigation action is answered (once), or null.
    DesignElement *navigationFor = nullptr;
};

// A manager holding a production with one scene; the actors of a test go into its main layer.
struct Design {
    Design();
    ~Design();
    ProductionManager manager;
    Production *production = nullptr;
    Scene *scene = nullptr;
    Layer *layer = nullptr;
};

// Defines the exporter at the index and records frames at 0, 40, 80 ... ms, calling the step
// before each capture with the frame number (the model is not played: steps move actors).
void sample(ContainerExporter &exporter, int32_t index, int frames,
            const std::function<void(int)> &step = nullptr);

// The tags of the movie as a file would hold them.
swfread::Movie readBack(SwfExportSession &session);
// The first tag with the code at or after the position, or null.
const swfread::Tag *findTag(const std::vector<swfread::Tag> &tags, uint16_t code, size_t from = 0);
// Every PlaceObject2 of a timeline, decoded.
std::vector<swfread::PlaceObject2> placements(const std::vector<swfread::Tag> &tags);
// The DefineSprite with the id, searched in the movie's own list.
const swfread::Tag *spriteById(const swfread::Movie &movie, uint16_t id);
// Tag codes of a timeline, for comparing whole sequences.
std::vector<uint16_t> codes(const std::vector<swfread::Tag> &tags);

// Tag codes used here.
constexpr uint16_t kShowFrame = 1;
constexpr uint16_t kDoAction = 12;
constexpr uint16_t kPlaceObject2 = 26;
constexpr uint16_t kRemoveObject2 = 28;
constexpr uint16_t kDefineShape3 = 32;
constexpr uint16_t kDefineSprite = 39;
constexpr uint16_t kFrameLabel = 43;

} // namespace runtest
