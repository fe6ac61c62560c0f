/*
 * Shows the outline widths listed by OutlinePropertiesForm and writes the chosen one back to a
 * ColoredActor. The form supplies both the entries and the mapping between the actor and a list
 * row, so this dialog only moves a row index. Neither method returns a message.
 */
#include "stage/window/OutlinePropertiesDialog.h"

#include "stage/OutlinePropertiesForm.h"

#include <string>

namespace {

using platform::ControlKind;
using platform::DialogStyle;

const platform::DialogControl kRows[] = {
    {OutlinePropertiesDialog::kIdPrompt,
     ControlKind::Label,
     {7, 7, 166, 24},
     "Specify the thickness of the outline or 'No outline' to completely fill the ator."},
    {OutlinePropertiesDialog::kIdWidths, ControlKind::ListBox, {7, 34, 110, 96}, ""},
    {platform::kIdOk, ControlKind::DefaultButton, {123, 34, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {123, 52, 50, 14}, "Cancel"},
    // Never shown: the outline has no help page of its own.
    {platform::kIdHelp, ControlKind::Button, {123, 70, 50, 14}, "Help", DialogStyle::Hidden},
};
const platform::DialogTemplate kLayout{
    OutlinePropertiesDialog::kResource, "Outline Properties", 180, 137, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

OutlinePropertiesDialog::OutlinePropertiesDialog(platform::Control *parent, ColoredActor &actor)
    : platform::Dialog(kLayout, parent), actor(actor) {}

void OutlinePropertiesDialog::toControls() {
    // Clearing first stops a repeated call from listing every entry twice.
    clearList(kIdWidths);
    for (const std::string &entry : OutlinePropertiesForm::entries())
        addString(kIdWidths, entry);
    setSelection(kIdWidths, OutlinePropertiesForm::selectionFor(actor));
}

std::optional<platform::MessageRequest> OutlinePropertiesDialog::fromControls() {
    // The raw row index is passed on, and the form turns it into the actor's width.
    OutlinePropertiesForm::apply(selection(kIdWidths), actor);
    return std::nullopt;
}
