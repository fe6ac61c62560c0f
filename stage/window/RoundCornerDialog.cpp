/*
 * Edits a rectangle's corner rounding through two integer fields and a circular check box.
 * Clicking the box runs enableHeight, which keeps the height field and its label disabled while
 * the box is checked. fromControls hands the entries to RoundCornerForm::apply, which returns one
 * message box per bad entry. An empty list means the values were accepted.
 */
#include "stage/window/RoundCornerDialog.h"

#include "stage/RoundCornerForm.h"

#include <vector>

namespace {

using platform::ControlKind;
using platform::DialogStyle;

const platform::DialogControl kRows[] = {
    {RoundCornerDialog::kIdWidthLabel,
     ControlKind::Label,
     {5, 10, 50, 8},
     "Corner Width:",
     DialogStyle::Right},
    {RoundCornerDialog::kIdWidth, ControlKind::Edit, {58, 8, 30, 12}, ""},
    {RoundCornerDialog::kIdWidthHint,
     ControlKind::Label,
     {94, 6, 240, 18},
     "Amount to curve on top and bottom sides: % of width (max 50%)"},
    {RoundCornerDialog::kIdHeightLabel,
     ControlKind::Label,
     {5, 34, 50, 8},
     "Corner Height:",
     DialogStyle::Right},
    {RoundCornerDialog::kIdHeight, ControlKind::Edit, {58, 32, 30, 12}, ""},
    {RoundCornerDialog::kIdHeightHint,
     ControlKind::Label,
     {94, 30, 240, 18},
     "Amount to curve on left and right sides: % of height (max 50%)"},
    {RoundCornerDialog::kIdCircular,
     ControlKind::CheckBox,
     {8, 56, 326, 14},
     "Make corners circular (curve on left and right sides = curve on top and bottom sides)"},
    {platform::kIdOk, ControlKind::DefaultButton, {172, 80, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {228, 80, 50, 14}, "Cancel"},
    // Never shown: the corners have no help page of their own.
    {platform::kIdHelp, ControlKind::Button, {284, 80, 50, 14}, "Help", DialogStyle::Hidden},
};
const platform::DialogTemplate kLayout{
    RoundCornerDialog::kResource, "Rectangle Corner Properties", 340, 102, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

RoundCornerDialog::RoundCornerDialog(platform::Control *parent, RectangleActor &actor)
    : platform::Dialog(kLayout, parent), actor(actor) {
    // The handler keeps the height field's enabled state in step with the check box.
    onCommand(kIdCircular, [this] { circularClicked(); });
}

void RoundCornerDialog::toControls() {
    const RoundCornerForm::Fields fields = RoundCornerForm::fieldsFor(actor);
    setInteger(kIdHeight, fields.height);
    setChecked(kIdCircular, fields.circular);
    setInteger(kIdWidth, fields.width);
    // This runs after the box is set, so the starting state of the height field matches the fields
    // just loaded.
    enableHeight();
}

void RoundCornerDialog::circularClicked() { enableHeight(); }

void RoundCornerDialog::enableHeight() {
    const bool free = !checked(kIdCircular);
    enable(kIdHeight, free);
    enable(kIdHeightLabel, free);
}

std::optional<platform::MessageRequest> RoundCornerDialog::fromControls() {
    const bool circular = checked(kIdCircular);
    std::vector<platform::MessageRequest> boxes = RoundCornerForm::apply(
        integer(kIdWidth), circular ? std::nullopt : integer(kIdHeight), circular, actor);
    if (boxes.empty())
        return std::nullopt;
    // Each bad entry has its box; the last is shown by the dialog as it stays open.
    for (size_t i = 0; i + 1 < boxes.size(); ++i)
        platform::messageService().show(boxes[i]);
    return boxes.back();
}
