/*
 * Filters hit tests through two process-wide statics, which are set by arm and cleared by forget
 * or by a miss on the pending icon.
 */
#include "didavude/SelectionBehaviour.h"

#include "didavude/Icon.h"
#include "platform/Assert.h"

bool SelectionBehaviour::armed = false;
Icon *SelectionBehaviour::pendingIcon = nullptr;

SelectionBehaviour::~SelectionBehaviour() = default;

void SelectionBehaviour::arm(Icon *icon) {
    armed = true;
    pendingIcon = icon;
}

bool SelectionBehaviour::canHit(Icon *icon) {
    HV_ASSERT(icon != nullptr, "icon != 0", "didavude\\selectionbehaviour");
    // Example: with B pending and armed, asking A, B, C in turn gives false, false (disarming),
    // true.
    if (!pendingIcon)
        return (icon->getFlags() & Icon::kHittableMask) != 0;
    if (icon == pendingIcon) {
        armed = false;
        return false;
    }
    return !armed;
}

void SelectionBehaviour::forget(Icon *icon) {
    if (pendingIcon == icon) {
        // The walk cannot continue below an icon that is gone: start again at the top.
        pendingIcon = nullptr;
        armed = false;
    }
}
