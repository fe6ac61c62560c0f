#pragma once
// The exporter of an image cycler (a MediaActor without its audio flag): one image shape per
// frame file, all of the actor's design size, and at each captured frame whose cycler frame
// changed a placement that puts that frame's shape in place of the one shown.

#include "exporter/media/ImageExporter.h"

#include <cstdint>
#include <vector>

class ImageCyclerExporter : public ImageExporter {
public:
    // More frames are not exported (each frame is a file and a definition of its own).
    static constexpr int32_t kMaxExportedFrames = 1000;

    explicit ImageCyclerExporter(Actor *element);

    // The shapes of frames 0 to n - 1 of the designed prefix; frame 0's is installed at the
    // depth.
    void define(int32_t depth) override;
    // The base's placement, with the character of the current frame when it changed.
    std::unique_ptr<SwfControlTag> makePlaceObject(bool first) override;

    const std::vector<uint16_t> &getFrameShapeIds() const { return frameShapeIds; }

private:
    std::vector<uint16_t> frameShapeIds;
    int32_t shownFrame = 0;
};
