/*
 * Begins the toolkit's busy cursor only when an application exists, and the destructor ends it
 * only if it was begun.
 */
#include "platform/gui/BusyCursor.h"

#include "platform/gui/Application.h"

#include <wx/utils.h>

namespace platform {

BusyCursor::BusyCursor() {
    if (!Application::current())
        return;
    wxBeginBusyCursor();
    shown = true;
}

BusyCursor::~BusyCursor() {
    if (shown)
        wxEndBusyCursor();
}

} // namespace platform
