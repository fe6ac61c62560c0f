/*
 * Runs the toolkit's colour dialog modally, converting in both directions between the program's
 * colour values (red in the low byte) and the toolkit's colour objects.
 */
#include "platform/gui/ColorDialog.h"

#include "platform/Color.h"
#include "platform/gui/ControlImpl.h"

#include <wx/colordlg.h>
#include <wx/colour.h>

namespace platform {

namespace {

wxColour toWxColour(uint32_t value) {
    // resolveColor's result is unpacked low byte first: 0x00FF8040 gives red 0x40, green 0x80 and
    // blue 0xFF.
    const uint32_t rgbValue = resolveColor(value);
    return wxColour(static_cast<unsigned char>(rgbValue & 0xFF),
                    static_cast<unsigned char>((rgbValue >> 8) & 0xFF),
                    static_cast<unsigned char>((rgbValue >> 16) & 0xFF));
}

uint32_t fromWxColour(const wxColour &colour) {
    return uint32_t(colour.Red()) | (uint32_t(colour.Green()) << 8) |
           (uint32_t(colour.Blue()) << 16);
}

} // namespace

bool ColorDialog::choose(Control *parent, uint32_t &color,
                         uint32_t (&customColors)[kCustomColorCount]) {
    wxColourData data;
    // The full dialog is asked for, so the custom colours can be seen and edited.
    data.SetChooseFull(true);
    data.SetColour(toWxColour(color));
    for (int i = 0; i < kCustomColorCount; ++i)
        data.SetCustomColour(i, toWxColour(customColors[i]));
    wxColourDialog dialog(parent ? windowOf(*parent) : nullptr, &data);
    dialog.SetTitle(toWxShown(kTitle));
    // Any tooltips still showing are hidden before the modal dialog takes over.
    hideToolTips();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxColourData &chosen = dialog.GetColourData();
    color = fromWxColour(chosen.GetColour());
    for (int i = 0; i < kCustomColorCount; ++i) {
        // A custom slot that the dialog reports as not valid keeps the caller's previous colour.
        if (chosen.GetCustomColour(i).IsOk())
            customColors[i] = fromWxColour(chosen.GetCustomColour(i));
    }
    return true;
}

} // namespace platform
