/*
 * Maps each trigger event to the name shown to the user.
 */
#include "document/scripts/TriggerEvent.h"

std::string triggerEventName(TriggerEvent event) {
    switch (event) {
    case TriggerEvent::MouseClicked:
        return "Mouse Clicked";
    case TriggerEvent::MouseDown:
        return "Mouse Down";
    case TriggerEvent::MouseUp:
        return "Mouse Up";
    case TriggerEvent::MouseEnter:
        return "Mouse Enter";
    case TriggerEvent::MouseExit:
        return "Mouse Exit";
    case TriggerEvent::StartOfScene:
        return "Start of Scene";
    }
    // Reached only for a stored byte that names no enumerator, since every enumerator returns
    // above.
    return std::string();
}
