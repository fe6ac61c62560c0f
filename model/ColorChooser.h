#pragma once
// The colour dialog as a hook: the model asks for a colour without knowing which window layer
// shows the dialog. The studio installs its chooser at start-up; without one every request is
// answered as if the user had cancelled.

#include <cstdint>

namespace platform {
class Window;
}

class ColorChooser {
public:
    static constexpr int kCustomColorCount = 16;

    virtual ~ColorChooser();
    // Shows the colour dialog over `owner` (may be null), starting at `color`, with the custom
    // colours the user may change. True, with `color` set to the choice, when the user chose
    // OK; false, with nothing changed, on Cancel.
    virtual bool chooseColor(platform::Window *owner, uint32_t &color,
                             uint32_t (&customColors)[kCustomColorCount]) = 0;
};

// The installed chooser, or null.
ColorChooser *getColorChooser();
// Installs a chooser (not owned); null removes it.
void setColorChooser(ColorChooser *chooser);
