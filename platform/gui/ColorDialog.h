#pragma once
// The desktop's colour dialog.

#include <cstdint>

namespace platform {

class Control;

class ColorDialog {
public:
    static constexpr const char *kTitle = "Color";
    static constexpr int kCustomColorCount = 16;

    // Lets the user choose a colour, modal on `parent` (may be null), starting at `color` (RGB,
    // red in the low byte) with the user's custom colours offered and kept. True, with `color`
    // and the custom colours set, on OK; false, with nothing changed, on Cancel.
    static bool choose(Control *parent, uint32_t &color,
                       uint32_t (&customColors)[kCustomColorCount]);
};

} // namespace platform
