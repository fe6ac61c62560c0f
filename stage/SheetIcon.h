#pragma once
// The program's picture of a layer, a sheet of paper with a folded corner, 32 x 32 pixels like
// the desktop's icons, drawn in code with the current origin. Scene-manager rows and layer
// thumbnails show it.

#include <cstdint>

namespace platform {
class Canvas;
}

class SheetIcon {
public:
    static constexpr int32_t kSize = 32;
    // The resource number the rows and thumbnails know the picture by.
    static constexpr int32_t kResourceId = 28000;

    // Draws the picture with its top-left corner at (x, y); pens and brushes are restored.
    static void draw(platform::Canvas &dc, int32_t x, int32_t y);
};
