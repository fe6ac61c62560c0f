#pragma once
// The studio's own tool-bar pictures, drawn in code: 16 x 16 pixels on a key colour that the
// bar leaves transparent. Commands that take the desktop's stock icons get their picture from
// the desktop; these are their stand-ins where the desktop has none.

#include <cstdint>
#include <vector>

class ToolbarArt {
public:
    static constexpr int32_t kSize = 16;
    // The colour left transparent.
    static constexpr uint32_t kKey = 0xFF00FF;

    // The picture of a command's button, rgb() pixels, top row first; every pixel kKey for a
    // command without one.
    static std::vector<uint32_t> draw(int32_t commandId);
};
