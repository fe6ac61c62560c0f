#pragma once
// The script icons' dialogs on the screen: the action properties dialogs over the script view,
// and the triggering dialog when one is installed (without it "Triggering" shows nothing).

#include "sequencer/ScriptIcon.h"

#include <functional>

class ScriptIconDialogs : public ScriptIconPrompts {
public:
    // Runs the triggering dialog modally; true when it was shown.
    using TriggeringDialog =
        std::function<bool(platform::Control *parent, TargetedScript &script, bool isNew)>;

    // The icons of `core` open their dialogs over `window`.
    ScriptIconDialogs(HvRoduzCore *core, platform::Control *window) : core(core), window(window) {}

    void setTriggeringDialog(TriggeringDialog dialog) { triggering = std::move(dialog); }

    platform::Control *windowOf(HvRoduzCore *roduz) override;
    bool editProperties(platform::Control *parent, AttributeScript &script) override;
    bool editTriggering(platform::Control *parent, TargetedScript &script, bool isNew) override;

private:
    HvRoduzCore *core;
    platform::Control *window;
    TriggeringDialog triggering;
};
