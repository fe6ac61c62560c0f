/*
 * Wraps a toolkit button as a Control; a click and press() both run the caller's handler.
 */
#include "platform/gui/PushButton.h"

#include "platform/gui/ControlImpl.h"

#include <wx/button.h>

namespace platform {

PushButton::PushButton(Control &parent, const Rect &bounds, const std::string &text,
                       std::function<void()> clicked)
    : handler(std::move(clicked)) {
    auto *button =
        new wxButton(windowOf(parent), wxID_ANY, toWxShown(text), wxPoint(bounds.left, bounds.top),
                     wxSize(bounds.right - bounds.left, bounds.bottom - bounds.top));
    // The binding captures this object, so clicks reach press() only while it exists.
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent &) { press(); });
    // Stored for windowOf, through which text() and the destructor find the button.
    impl->window = button;
}

PushButton::~PushButton() {
    // The button's click handler points here: the button goes with this object.
    if (wxWindow *w = windowOf(*this))
        w->Destroy();
}

std::string PushButton::text() const {
    wxWindow *w = windowOf(*this);
    return w ? fromWxUtf8(w->GetLabel()) : std::string();
}

void PushButton::press() {
    if (handler)
        handler();
}

} // namespace platform
