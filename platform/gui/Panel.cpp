/*
 * Creates a borderless toolkit panel, at the default position and size, as a child of the parent's
 * window.
 */
#include "platform/gui/Panel.h"

#include "platform/gui/ControlImpl.h"

#include <wx/panel.h>

namespace platform {

Panel::Panel(Control &parent) {
    impl->window =
        new wxPanel(windowOf(parent), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
}

} // namespace platform
