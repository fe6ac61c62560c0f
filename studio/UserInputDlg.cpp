/*
 * Edits two integers owned by the caller, through references. toControls writes them and their
 * labels into the fields. fromControls parses both and stores them only when both parse; otherwise
 * it returns a warning naming the first bad field. The two free functions run this dialog and the
 * platform's one-line input dialog.
 */
#include "studio/UserInputDlg.h"

#include "platform/gui/InputDialog.h"

namespace {

using platform::ControlKind;

// The "L1" and "L2" texts are replaced by the caller's labels in toControls.
const platform::DialogControl kRows[] = {
    {UserInputDlg::kIdFirst, ControlKind::Edit, {87, 45, 59, 14}, ""},
    {UserInputDlg::kIdSecond, ControlKind::Edit, {87, 65, 60, 14}, ""},
    {UserInputDlg::kIdFirstLabel, ControlKind::Label, {7, 48, 78, 8}, "L1"},
    {UserInputDlg::kIdSecondLabel, ControlKind::Label, {7, 68, 78, 8}, "L2"},
    {platform::kIdOk, ControlKind::DefaultButton, {129, 7, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {129, 24, 50, 14}, "Cancel"},
};
// The caption is left empty here and set per use in the constructor.
const platform::DialogTemplate kLayout{27002, "", 186, 95, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

UserInputDlg::UserInputDlg(platform::Control *parent, const std::string &caption, int32_t &first,
                           const std::string &firstLabel, int32_t &second,
                           const std::string &secondLabel)
    : Dialog(kLayout, parent), first(first), second(second), firstLabel(firstLabel),
      secondLabel(secondLabel) {
    setCaption(caption);
}

// The fields are filled before the dialog is centred and the first field takes focus.
void UserInputDlg::setupWindow() {
    toControls();
    // On the screen's centre, whatever the parent.
    centreOnDesktop();
    focus(kIdFirst);
}

void UserInputDlg::toControls() {
    setInteger(kIdFirst, first);
    setInteger(kIdSecond, second);
    setText(kIdFirstLabel, firstLabel);
    setText(kIdSecondLabel, secondLabel);
}

// The second field is parsed only when the first parsed. With a valid first and "x" in the second,
// the warning's text is secondLabel, and neither reference changes.
std::optional<platform::MessageRequest> UserInputDlg::fromControls() {
    const std::optional<int32_t> a = integer(kIdFirst);
    const std::optional<int32_t> b = a ? integer(kIdSecond) : std::nullopt;
    if (!a || !b) {
        platform::MessageRequest problem;
        problem.text = a ? secondLabel : firstLabel;
        problem.caption = kInvalidCaption;
        problem.icon = platform::MessageIcon::Warning;
        return problem;
    }
    first = *a;
    second = *b;
    return std::nullopt;
}

// The description parameter is not used.
bool inputTwoIntegers(platform::Control *parent, const std::string &caption,
                      const std::string &description, int32_t &first, const std::string &firstLabel,
                      int32_t &second, const std::string &secondLabel) {
    UserInputDlg dialog(parent, caption, first, firstLabel, second, secondLabel);
    return dialog.run() == platform::kIdOk;
}

// Allows bufferSize - 1 characters: 256 gives 255, and 0 gives 0 rather than wrapping around.
bool inputString(platform::Control *parent, const std::string &caption, const std::string &prompt,
                 std::string &text, size_t bufferSize) {
    platform::InputDialog dialog(parent, caption, prompt, text,
                                 bufferSize > 0 ? bufferSize - 1 : 0);
    return dialog.run() == platform::kIdOk;
}
