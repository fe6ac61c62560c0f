/*
 * Lays out the Select Scene dialog and leaves the meaning of each choice to SelectSceneForm.
 * fieldsFor turns the action and the current production into scene names, a checked radio and
 * rewind text. apply writes the chosen radio, the list selection and the rewind text back. The
 * dialog only fills the controls, tracks which radio is on, and enables the scene list and rewind
 * field to match.
 */
#include "sequencer/window/SelectSceneDialog.h"

#include "document/production/ProductionManager.h"
#include "sequencer/SelectSceneForm.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;

// The form's choices are identified by these control ids. If the two sets differ, choice() and the
// enabling would look at the wrong buttons.
static_assert(SelectSceneDialog::kIdNext == SelectSceneForm::kIdNext &&
                  SelectSceneDialog::kIdPrevious == SelectSceneForm::kIdPrevious &&
                  SelectSceneDialog::kIdBack == SelectSceneForm::kIdBack &&
                  SelectSceneDialog::kIdRewind == SelectSceneForm::kIdRewind &&
                  SelectSceneDialog::kIdGoTo == SelectSceneForm::kIdGoTo,
              "the form and the dialog name the same radio buttons");

// The five radio buttons are one group, listed together.
const platform::DialogControl kRows[] = {
    {SelectSceneDialog::kIdGroup, ControlKind::GroupBox, {6, 4, 150, 122}, ""},
    {SelectSceneDialog::kIdNext,
     ControlKind::RadioButton,
     {12, 14, 130, 10},
     "Go to next scene",
     DialogStyle::Group},
    {SelectSceneDialog::kIdPrevious,
     ControlKind::RadioButton,
     {12, 26, 130, 10},
     "Go to previous scene"},
    {SelectSceneDialog::kIdBack, ControlKind::RadioButton, {12, 38, 130, 10}, "Go back a scene"},
    {SelectSceneDialog::kIdRewind,
     ControlKind::RadioButton,
     {12, 50, 100, 10},
     "Rewind scene to beginning"},
    {SelectSceneDialog::kIdGoTo,
     ControlKind::RadioButton,
     {12, 62, 130, 10},
     "Go to specified scene:"},
    {SelectSceneDialog::kIdRewindTime,
     ControlKind::Edit,
     {114, 49, 24, 12},
     "",
     DialogStyle::Hidden | DialogStyle::Disabled},
    {SelectSceneDialog::kIdRewindUnit,
     ControlKind::Label,
     {140, 51, 12, 8},
     "ms",
     DialogStyle::Hidden | DialogStyle::Disabled},
    {SelectSceneDialog::kIdScenes,
     ControlKind::ListBox,
     {22, 74, 128, 48},
     "",
     DialogStyle::Disabled},
    {SelectSceneDialog::kIdNote,
     ControlKind::Label,
     {6, 130, 150, 26},
     "Note: To make a scene repeat, edit the scene properties from the scene manager window and "
     "set the repeat count."},
    {platform::kIdOk, ControlKind::DefaultButton, {164, 8, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {164, 26, 50, 14}, "Cancel"},
};
const platform::DialogTemplate kLayout{
    SelectSceneDialog::kResource, "Select Scene", 220, 160, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

// Each choice radio re-runs the enabling when clicked; the third argument is ignored.
SelectSceneDialog::SelectSceneDialog(platform::Control *parent, ActionScript &action, int32_t)
    : platform::Dialog(kLayout, parent), action(action) {
    for (const SelectSceneForm::Choice &known : SelectSceneForm::kChoices)
        onCommand(known.id, [this] { enableForChoice(); });
}

void SelectSceneDialog::toControls() {
    // With no production manager, the form is given a null production.
    ProductionManager *manager = getProductionManager();
    const SelectSceneForm::Fields fields =
        SelectSceneForm::fieldsFor(action, manager ? manager->getProduction() : nullptr);
    clearList(kIdScenes);
    for (const std::string &name : fields.scenes)
        addString(kIdScenes, name);
    // A choice of 0 leaves every radio off, and choice() then reports 0 as well.
    if (fields.choice != 0)
        setChecked(fields.choice, true);
    // An index at or past the end of the filled list leaves the list unselected.
    if (fields.sceneSelection < listCount(kIdScenes))
        setSelection(kIdScenes, fields.sceneSelection);
    setText(kIdRewindTime, fields.rewindText);
    enableForChoice();
}

// Scans the form's choices in order and returns the first one whose radio is checked.
int32_t SelectSceneDialog::choice() const {
    for (const SelectSceneForm::Choice &known : SelectSceneForm::kChoices)
        if (checked(known.id))
            return known.id;
    return 0;
}

void SelectSceneDialog::enableForChoice() {
    const int32_t on = choice();
    enable(kIdScenes, SelectSceneForm::sceneListEnabled(on));
    enable(kIdRewindTime, SelectSceneForm::rewindEnabled(on));
}

// Never refuses. The form receives the raw selection and rewind text and decides what to store.
std::optional<platform::MessageRequest> SelectSceneDialog::fromControls() {
    SelectSceneForm::apply(choice(), selection(kIdScenes), text(kIdRewindTime), action);
    return std::nullopt;
}
