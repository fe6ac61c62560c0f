#pragma once
// The user's hand on the running dialog's controls, for window checks: clicks and typing.

#include "platform/gui/Dialog.h"
#include "platform/gui/SyntheticInput.h"

#include <cstdint>
#include <string>

namespace gui_test {

// A click 6 pixels in from the control's left edge (a check box's or radio button's box, a
// button, a list's first column), at its middle or `dy` pixels below its top.
inline void clickControl(int32_t id, int32_t dy = 0) {
    platform::Dialog *dialog = platform::Dialog::running();
    const platform::Rect r = dialog->controlBounds(id);
    const int32_t y = dy ? r.top + dy : (r.top + r.bottom) / 2;
    platform::SyntheticInput::click(dialog->clientToScreen({r.left + 6, y}));
}

// A click in the middle of the control.
inline void clickControlCentre(int32_t id) {
    platform::Dialog *dialog = platform::Dialog::running();
    const platform::Rect r = dialog->controlBounds(id);
    platform::SyntheticInput::click(
        dialog->clientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
}

// The edit emptied, focused and typed into key by key.
inline void retype(int32_t id, const std::string &text) {
    platform::Dialog *dialog = platform::Dialog::running();
    dialog->setText(id, "");
    dialog->focus(id);
    platform::SyntheticInput::type(text);
}

} // namespace gui_test
