#pragma once
// Pixels read back from a window on the screen: what the user sees, row by row.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct WindowImage {
    int32_t width = 0;
    int32_t height = 0;
    // rgb() values (platform/Color.h), `width` per row, top row first.
    std::vector<uint32_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y); black outside the image.
    uint32_t at(int32_t x, int32_t y) const;
    // Writes the image as a PNG file (to keep a failed check's evidence). False on failure.
    bool savePng(const std::string &path) const;
};

// The whole screen as the user sees it, every program's windows included (window checks of
// another process's window). Empty when no display has been opened.
WindowImage grabScreen();

} // namespace platform
