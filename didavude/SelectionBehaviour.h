#pragma once
// The ALT click-through: successive ALT presses walk down the stack of icons under the mouse.
// Process-wide, shared by every roduz (one mouse operation at a time).

class Icon;

class SelectionBehaviour {
public:
    // Arms the walk below the icon; null restores ordinary hit testing.
    static void arm(Icon *icon);
    // The filter every hit test applies: with no pending icon, whether the icon's flags make it
    // hittable; the pending icon itself disarms and misses; any other icon hits only when not
    // armed (so the icons above the pending one are skipped).
    static bool canHit(Icon *icon);
    // An icon that is being deleted stops being the pending icon.
    static void forget(Icon *icon);

    static bool armed;
    static Icon *pendingIcon;

    virtual ~SelectionBehaviour();
};
