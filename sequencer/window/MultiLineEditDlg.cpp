/*
 * Lays out the multi-line text dialog and carries the caller's string into its one edit field and
 * back, converting it through MultiLineTextForm in each direction.
 */
#include "sequencer/window/MultiLineEditDlg.h"

#include "sequencer/MultiLineTextForm.h"

namespace {

using platform::ControlKind;

const platform::DialogControl kRows[] = {
    {MultiLineEditDlg::kIdText,
     ControlKind::Edit,
     {6, 6, 248, 116},
     "",
     platform::DialogStyle::Multiline},
    {platform::kIdOk, ControlKind::DefaultButton, {148, 128, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {204, 128, 50, 14}, "Cancel"},
};
const platform::DialogTemplate kLayout{
    MultiLineEditDlg::kResource, "Multiline Text Frame", 260, 148, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

MultiLineEditDlg::MultiLineEditDlg(platform::Control *parent, std::string &text)
    : platform::Dialog(kLayout, parent), value(text) {}

void MultiLineEditDlg::toControls() { setText(kIdText, MultiLineTextForm::toEdit(value)); }

// Never refuses. OK always replaces the caller's string, which is held by reference, with the
// converted field.
std::optional<platform::MessageRequest> MultiLineEditDlg::fromControls() {
    value = MultiLineTextForm::fromEdit(text(kIdText));
    return std::nullopt;
}
