/*
 * Wraps a toolkit static text in the parent's window; the constructor creates it, and text and
 * setText read or set its label, giving empty or doing nothing without a window.
 */
#include "platform/gui/Label.h"

#include "platform/gui/ControlImpl.h"

#include <wx/stattext.h>

namespace platform {

Label::Label(Control &parent, Point at, const std::string &text) {
    impl->window =
        new wxStaticText(windowOf(parent), wxID_ANY, toWxShown(text), wxPoint(at.x, at.y));
}

std::string Label::text() const {
    wxWindow *w = windowOf(*this);
    // The cast holds because the constructor made this control's window a static text.
    return w ? fromWxUtf8(static_cast<wxStaticText *>(w)->GetLabel()) : std::string();
}

void Label::setText(const std::string &text) {
    if (wxWindow *w = windowOf(*this))
        static_cast<wxStaticText *>(w)->SetLabel(toWxShown(text));
}

} // namespace platform
