#include "platform/gui/InputDialog.h"

#include "platform/Charset.h"

namespace platform {

namespace {

const DialogControl kRows[] = {
    {InputDialog::kIdPrompt, ControlKind::Label, {6, 6, 180, 18}, ""},
    {InputDialog::kIdText, ControlKind::Edit, {6, 26, 180, 12}, ""},
    {kIdOk, ControlKind::DefaultButton, {46, 46, 45, 14}, "OK"},
    {kIdCancel, ControlKind::Button, {101, 46, 45, 14}, "Cancel"},
};
// The toolkit's own input box: no resource number of the program's, no help page.
const DialogTemplate kLayout{0, "", 192, 66, 0, kRows};
const RegisteredTemplate kRegistered{kLayout};

} // namespace

InputDialog::InputDialog(Control *parent, const std::string &caption, const std::string &prompt,
                         std::string &text, size_t maxBytes)
    : Dialog(kLayout, parent), prompt(prompt), value(text), maxBytes(maxBytes) {
    setCaption(caption);
    setTextLimit(kIdText, maxBytes);
}

void InputDialog::setValidator(
    std::function<std::optional<MessageRequest>(const std::string &)> check) {
    validator = std::move(check);
}

void InputDialog::toControls() {
    setText(kIdPrompt, prompt);
    if (holdsPath)
        setPath(kIdText, cutPath(value, maxBytes));
    else
        setText(kIdText, value.substr(0, maxBytes));
    focus(kIdText);
}

std::optional<MessageRequest> InputDialog::fromControls() {
    // Design text has one byte a character, so the limit the field kept holds; a path typed
    // may take more bytes than characters.
    const std::string typed =
        holdsPath ? cutPath(path(kIdText), maxBytes) : text(kIdText).substr(0, maxBytes);
    if (validator)
        if (std::optional<MessageRequest> problem = validator(typed))
            return problem;
    value = typed;
    return std::nullopt;
}

} // namespace platform
