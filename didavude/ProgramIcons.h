#pragma once
// The program's own small pictures, found by resource id and drawn in code (the eye and the
// padlock of the design-element rows, the pictures of scenes and layers, ...). A library
// registers the pictures it owns; an id that nobody registered draws nothing.

#include "platform/Geometry.h"

#include <cstdint>

namespace platform {
class Canvas;
}

class ProgramIcons {
public:
    // Every picture is kSize x kSize pixels from its top-left corner.
    static constexpr int32_t kSize = 16;
    static constexpr int32_t kEye = 30000;
    static constexpr int32_t kPadlock = 30001;

    using Painter = void (*)(platform::Canvas &dc, platform::Point topLeft);

    // Registers (or replaces) the picture of an id.
    static void add(int32_t id, Painter painter);
    static bool has(int32_t id);
    // Draws the picture of an id, taken as a 16-bit resource number, with its top-left corner
    // at the point; false, with nothing drawn, for an id without a picture.
    static bool draw(platform::Canvas &dc, int32_t id, platform::Point topLeft);
};
