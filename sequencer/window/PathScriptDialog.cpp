/*
 * Extends the action properties dialog for a path step. It reveals the waypoint's four edit fields
 * and the X/Y profile radios, and fills and reads those fields through the shared form's Fields.
 * The radios switch which profile the inherited profile controls show.
 */
#include "sequencer/window/PathScriptDialog.h"

#include "document/paths/PathScript.h"

PathScriptDialog::PathScriptDialog(platform::Control *parent, PathScript &script)
    : ScriptConfigurationDialog(parent, script) {
    onCommand(kIdXProfile, [this] { profileChosen(false); });
    onCommand(kIdYProfile, [this] { profileChosen(true); });
}

void PathScriptDialog::createValueControls() {
    for (int32_t id : {kIdLeftLabel, kIdTopLabel, kIdWidthLabel, kIdHeightLabel, kIdXProfile,
                       kIdYProfile, kIdLeft, kIdTop, kIdWidth, kIdHeight})
        setVisible(id, true);
}

void PathScriptDialog::toControls() {
    ScriptConfigurationDialog::toControls();
    const ActionPropertiesForm::Fields fields = form.fields();
    setText(kIdLeft, fields.left);
    setText(kIdTop, fields.top);
    setText(kIdWidth, fields.width);
    setText(kIdHeight, fields.height);
    setChecked(kIdXProfile, true);
}

// Hands the currently shown profile to the form before switching, so edits made to the outgoing
// profile reach it. A refusal is reported, and then the controls show whatever profile the form
// now holds.
void PathScriptDialog::profileChosen(bool yProfile) {
    if (std::optional<platform::MessageRequest> refusal =
            form.showProfile(yProfile, shownProfile()))
        showMessage(*refusal);
    showProfile();
}

ActionPropertiesForm::Fields PathScriptDialog::readFields() {
    ActionPropertiesForm::Fields fields = ScriptConfigurationDialog::readFields();
    fields.left = text(kIdLeft);
    fields.top = text(kIdTop);
    fields.width = text(kIdWidth);
    fields.height = text(kIdHeight);
    return fields;
}
