/*
 * Opens the script icons' dialogs over the window given at construction, and uses that window
 * whenever no parent is passed.
 */
#include "sequencer/window/ScriptIconDialogs.h"

#include "platform/gui/Dialog.h"
#include "sequencer/window/ActionPropertiesEditor.h"

platform::Control *ScriptIconDialogs::windowOf(HvRoduzCore *roduz) {
    return roduz == core ? window : nullptr;
}

bool ScriptIconDialogs::editProperties(platform::Control *parent, AttributeScript &script) {
    return editActionProperties(parent ? parent : window, script) == platform::kIdOk;
}

// Returns false when no triggering dialog is installed.
bool ScriptIconDialogs::editTriggering(platform::Control *parent, TargetedScript &script,
                                       bool isNew) {
    return triggering && triggering(parent ? parent : window, script, isNew);
}
