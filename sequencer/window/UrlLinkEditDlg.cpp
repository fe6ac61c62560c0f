/*
 * Lays out and runs the URL Link dialog for one action. kRows places every control, and kLayout
 * wraps them with the title, the size, the resource number and the help context. toControls loads
 * the fields that UrlLinkForm reads from the action. The frame box switches the frame-name edit on
 * and off. fromControls hands the edited fields to UrlLinkForm::apply and turns the messages it
 * returns into boxes.
 */
#include "sequencer/window/UrlLinkEditDlg.h"

#include "sequencer/UrlLinkForm.h"

#include <vector>

namespace {

using platform::ControlKind;
using platform::DialogStyle;

// The label "Target URL:" comes before the frame box of the same id, so the id reaches the box.
const platform::DialogControl kRows[] = {
    {UrlLinkEditDlg::kIdBorder, ControlKind::Frame, {6, 6, 170, 140}, "", DialogStyle::Sunken},
    {UrlLinkEditDlg::kIdInFrame, ControlKind::Label, {12, 12, 100, 8}, "Target URL:"},
    {UrlLinkEditDlg::kIdUrl, ControlKind::Edit, {12, 22, 158, 12}, ""},
    {UrlLinkEditDlg::kIdExample,
     ControlKind::Label,
     {12, 37, 158, 10},
     "e.g. http://www.example.com/ or page2.htm"},
    {UrlLinkEditDlg::kIdInFrame,
     ControlKind::CheckBox,
     {12, 56, 158, 12},
     "Open URL in a frame named:"},
    {UrlLinkEditDlg::kIdFrameName, ControlKind::Edit, {12, 70, 158, 12}, ""},
    {UrlLinkEditDlg::kIdNote,
     ControlKind::Label,
     {12, 90, 152, 43},
     "The name specifies the name of a frame if your HTML file is using frames. In both a frame "
     "and non frame HTML page you can specify the name _blank to cause the URL to appear in a "
     "new browser window."},
    {platform::kIdOk, ControlKind::DefaultButton, {184, 6, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {184, 24, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {184, 42, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{UrlLinkEditDlg::kResource,    "URL Link", 240, 152,
                                       UrlLinkEditDlg::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

UrlLinkEditDlg::UrlLinkEditDlg(platform::Control *parent, ActionScript &action)
    : platform::Dialog(kLayout, parent), action(action) {
    onCommand(kIdInFrame, [this] { inFrameClicked(); });
}

void UrlLinkEditDlg::toControls() {
    const UrlLinkForm::Fields fields = UrlLinkForm::fieldsFor(action);
    setChecked(kIdInFrame, fields.inFrame);
    setText(kIdFrameName, fields.frameName);
    // The name can be edited only while the box is ticked, the same rule inFrameClicked keeps
    // later.
    enable(kIdFrameName, fields.inFrame);
    setText(kIdUrl, fields.url);
}

// Ticking the box moves the focus to the name so it can be typed at once; unticking keeps the
// typed name, and fromControls still reads it.
void UrlLinkEditDlg::inFrameClicked() {
    const bool inFrame = checked(kIdInFrame);
    enable(kIdFrameName, inFrame);
    if (inFrame)
        focus(kIdFrameName);
}

std::optional<platform::MessageRequest> UrlLinkEditDlg::fromControls() {
    UrlLinkForm::Fields fields;
    fields.url = text(kIdUrl);
    fields.inFrame = checked(kIdInFrame);
    fields.frameName = text(kIdFrameName);
    std::vector<platform::MessageRequest> boxes = UrlLinkForm::apply(fields, action);
    // An empty list from apply means every check passed, so no box is needed.
    if (boxes.empty())
        return std::nullopt;
    // Each failing check has its box; the last is shown by the dialog as it stays open.
    for (size_t i = 0; i + 1 < boxes.size(); ++i)
        platform::messageService().show(boxes[i]);
    // For example, with two failing checks the first box is shown here at once and the second is
    // returned for the dialog to show.
    return boxes.back();
}
