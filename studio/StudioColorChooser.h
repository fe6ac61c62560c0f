#pragma once
// The colour dialog as the studio shows it: the desktop's colour dialog, modal on the running
// dialog (a properties dialog asking for a colour) or else on the main window. StudioWindows
// installs it for the studio's lifetime.

#include "model/ColorChooser.h"

namespace platform {
class Control;
}

class StudioColorChooser : public ColorChooser {
public:
    // `owner` may be null: the dialog is then centred on the desktop.
    explicit StudioColorChooser(platform::Control *owner) : owner(owner) {}

    bool chooseColor(platform::Window *, uint32_t &color,
                     uint32_t (&customColors)[kCustomColorCount]) override;

private:
    platform::Control *owner;
};
