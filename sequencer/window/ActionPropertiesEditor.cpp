/*
 * Picks the properties dialog from ActionPropertiesForm::kindOf and answers what that dialog's run
 * returns. Path and colour scripts get their own dialogs. Value scripts, and any kind that leaves
 * the switch, get the general ScriptConfigurationDialog.
 */
#include "sequencer/window/ActionPropertiesEditor.h"

#include "document/paths/ColorScript.h"
#include "document/paths/PathScript.h"
#include "sequencer/ActionPropertiesForm.h"
#include "sequencer/window/ColorScriptDialog.h"
#include "sequencer/window/PathScriptDialog.h"
#include "sequencer/window/ScriptConfigurationDialog.h"

int32_t editActionProperties(platform::Control *parent, AttributeScript &script) {
    switch (ActionPropertiesForm::kindOf(script)) {
    case ActionPropertiesForm::Kind::Path: {
        // The downcast depends on kindOf having reported Path for this script.
        PathScriptDialog dialog(parent, static_cast<PathScript &>(script));
        return dialog.run();
    }
    case ActionPropertiesForm::Kind::Color: {
        ColorScriptDialog dialog(parent, static_cast<ColorScript &>(script));
        return dialog.run();
    }
    case ActionPropertiesForm::Kind::Value:
        break;
    }
    ScriptConfigurationDialog dialog(parent, script);
    return dialog.run();
}
