/*
 * Exports an image cycler as one image shape per frame file. At each later capture, it swaps the
 * placed character for the current frame's shape when the cycler's frame has moved.
 */
#include "exporter/media/ImageCyclerExporter.h"

#include "document/media/MediaActor.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfRange.h"

#include <algorithm>

ImageCyclerExporter::ImageCyclerExporter(Actor *element) : ImageExporter(element) {}

void ImageCyclerExporter::define(int32_t depth) {
    auto *cycler = static_cast<MediaActor *>(element);
    // A frame count below one still exports one frame.
    int32_t count = std::max(cycler->getFrameCount(), 1);
    if (count > kMaxExportedFrames) {
        session().getHost().addWarning("The image cycler: '" + cycler->getDescription() + "' has " +
                                       std::to_string(count) + " frames; only the first " +
                                       std::to_string(kMaxExportedFrames) +
                                       " are exported to the .swf movie.\n");
        count = kMaxExportedFrames;
    }
    // The designed prefix: set-prefix actions change only what the studio shows at play time.
    const std::string prefix = cycler->getMediaName();
    std::unique_ptr<SwfDefineShape3> first;
    frameShapeIds.clear();
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<SwfDefineShape3> shape =
            makeImageShape(prefix + std::to_string(i) + "." + cycler->getExtension());
        frameShapeIds.push_back(shape->characterId());
        // Frame 0's shape waits to be installed at the depth; the others are only added to the
        // movie, so that placements can name their ids.
        if (i == 0)
            first = std::move(shape);
        else
            session().getMovie().add(std::move(shape));
    }
    shownFrame = 0;
    install(std::move(first), depth);
}

std::unique_ptr<SwfControlTag> ImageCyclerExporter::makePlaceObject(bool first) {
    std::unique_ptr<SwfControlTag> tag = ElementExporter::makePlaceObject(first);
    // The first placement keeps the frame 0 shape that install put in place.
    if (first || frameShapeIds.empty())
        return tag;
    const int32_t frame = static_cast<MediaActor *>(element)->getCurrentFrame();
    // A frame outside the sequence (set unchecked by an action) shows the last one placed.
    if (frame < 0 || frame >= static_cast<int32_t>(frameShapeIds.size()) || frame == shownFrame)
        return tag;
    shownFrame = frame;
    // When the base gives no placement, a modify-only PlaceObject2 at this depth carries the new
    // character.
    if (!tag)
        tag = SwfPlaceObject2::modify(SwfRange::requireU16(depth(), "placement depth"));
    static_cast<SwfPlaceObject2 *>(tag.get())->characterId =
        frameShapeIds[static_cast<size_t>(frame)];
    return tag;
}
