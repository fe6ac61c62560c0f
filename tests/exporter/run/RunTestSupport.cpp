/*
 * Implements the run-exporter test helpers. The host answers a navigation action once for a chosen
 * element. The fixture builds a one-scene production with fresh undo history and character ids.
 * The sampling loop and the readers serialise the session's movie and search its tags.
 */
#include "run/RunTestSupport.h"

#include "SwfBitReader.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/Layer.h"
#include "document/production/Scene.h"
#include "exporter/run/ContainerExporter.h"
#include "exporter/swf/SwfCharacterIds.h"

namespace runtest {

std::unique_ptr<SwfDoAction> RecordingHost::makeNavigationAction(DesignElement *element) {
    // Only the element set in navigationFor gets an action, and clearing the field makes a second
    // request for the same element return null.
    if (!element || element != navigationFor)
        return nullptr;
    navigationFor = nullptr;
    auto action = std::make_unique<SwfDoAction>();
    action->actions().getUrl("http://example.org/", "_self");
    return action;
}

Design::Design() {
    // Undo history and character ids are global, so they are reset here to keep one test's state
    // out of the next.
    ChangeManager::dropHistory();
    SwfCharacterIds::reset();
    production = new Production;
    scene = new Scene(production);
    production->insertScene(scene, -1);
    manager.setProduction(production);
    layer = scene->getMainLayer();
}

Design::~Design() { ChangeManager::dropHistory(); }

void sample(ContainerExporter &exporter, int32_t index, int frames,
            const std::function<void(int)> &step) {
    // Resetting the play state before define makes every sample start from the model's initial
    // state.
    exporter.getElement()->resetPlayState();
    exporter.define(index);
    for (int frame = 0; frame < frames; ++frame) {
        if (step)
            step(frame);
        exporter.captureFrame();
    }
}

swfread::Movie readBack(SwfExportSession &session) {
    std::vector<uint8_t> bytes =
        session.getMovie().toBytes(SwfTwips(10000), SwfTwips(5200), SwfFixed8::fromRaw(25 << 8));
    return swfread::readMovie(bytes);
}

const swfread::Tag *findTag(const std::vector<swfread::Tag> &tags, uint16_t code, size_t from) {
    for (size_t i = from; i < tags.size(); ++i)
        if (tags[i].code == code)
            return &tags[i];
    return nullptr;
}

std::vector<swfread::PlaceObject2> placements(const std::vector<swfread::Tag> &tags) {
    std::vector<swfread::PlaceObject2> found;
    for (const swfread::Tag &tag : tags)
        if (tag.code == kPlaceObject2)
            found.push_back(swfread::decodePlaceObject2(tag));
    return found;
}

const swfread::Tag *spriteById(const swfread::Movie &movie, uint16_t id) {
    // Searches only movie.tags, not the tags held inside sprites.
    for (const swfread::Tag &tag : movie.tags)
        if (tag.code == kDefineSprite && tag.spriteId == id)
            return &tag;
    return nullptr;
}

std::vector<uint16_t> codes(const std::vector<swfread::Tag> &tags) {
    std::vector<uint16_t> list;
    for (const swfread::Tag &tag : tags)
        list.push_back(tag.code);
    return list;
}

} // namespace runtest
