/*
 * Shows the desktop colour dialog modal on whichever studio dialog is running, or else on the main
 * window.
 */
#include "studio/StudioColorChooser.h"

#include "platform/gui/ColorDialog.h"
#include "platform/gui/Dialog.h"

// The custom colours are passed straight through, so both arrays must have the same length.
static_assert(ColorChooser::kCustomColorCount == platform::ColorDialog::kCustomColorCount,
              "the custom colours are handed over as they are");

bool StudioColorChooser::chooseColor(platform::Window *, uint32_t &color,
                                     uint32_t (&customColors)[kCustomColorCount]) {
    // The Window argument is ignored, and a running dialog is preferred over the owner.
    platform::Control *parent = platform::Dialog::running();
    return platform::ColorDialog::choose(parent ? parent : owner, color, customColors);
}
