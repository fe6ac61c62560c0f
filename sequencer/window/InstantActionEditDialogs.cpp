/*
 * Implements the modal editors used by instant actions. Each one runs a dialog and answers whether
 * OK closed it. installInstantActionEditors hands a single static instance, and the icon makers,
 * to the code that calls them.
 */
#include "sequencer/window/InstantActionEditDialogs.h"

#include "sequencer/EffectScriptIcon.h"

#include "platform/gui/InputDialog.h"
#include "sequencer/window/MultiLineEditDlg.h"
#include "sequencer/window/SelectSceneDialog.h"
#include "sequencer/window/UrlLinkEditDlg.h"
#include "stage/window/FontStyleDialog.h"
#include "util/WholeNumber.h"

#include <optional>

bool InstantActionEditDialogs::selectScene(platform::Control *parent, ActionScript &action) {
    SelectSceneDialog dialog(parent, action, 0);
    return dialog.run() == platform::kIdOk;
}

bool InstantActionEditDialogs::editUrlLink(platform::Control *parent, ActionScript &action) {
    UrlLinkEditDlg dialog(parent, action);
    return dialog.run() == platform::kIdOk;
}

// With a bufferSize of 1000, at most 999 characters can be typed.
bool InstantActionEditDialogs::inputText(platform::Control *parent, const std::string &caption,
                                         const std::string &prompt, std::string &text,
                                         size_t bufferSize) {
    // The buffer keeps its last byte for the end mark.
    platform::InputDialog dialog(parent, caption, prompt, text, bufferSize - 1);
    return dialog.run() == platform::kIdOk;
}

// Same limit as inputText; the dialog is also marked as holding a path.
bool InstantActionEditDialogs::inputPath(platform::Control *parent, const std::string &caption,
                                         const std::string &prompt, std::string &path,
                                         size_t bufferSize) {
    platform::InputDialog dialog(parent, caption, prompt, path, bufferSize - 1);
    dialog.setHoldsPath(true);
    return dialog.run() == platform::kIdOk;
}

// The current value is the starting text. While the dialog is open, the validator passes the typed
// text to numberRangeProblem with the range and the caption. After OK the text is parsed again,
// and if parsing fails the answer is false and value is unchanged. The narrowing to 32 bits
// follows the range check.
bool InstantActionEditDialogs::inputNumber(platform::Control *parent, const std::string &caption,
                                           const std::string &prompt, size_t bufferSize,
                                           int32_t minimum, int32_t maximum, int32_t &value) {
    std::string text = std::to_string(value);
    platform::InputDialog dialog(parent, caption, prompt, text, bufferSize - 1);
    dialog.setValidator([minimum, maximum, caption](const std::string &typed) {
        return numberRangeProblem(typed, minimum, maximum, caption);
    });
    if (dialog.run() != platform::kIdOk)
        return false;
    const std::optional<int64_t> number = parseWholeNumber(text);
    if (!number)
        return false;
    value = static_cast<int32_t>(*number);
    return true;
}

bool InstantActionEditDialogs::editMultiLineText(platform::Control *parent, std::string &text) {
    MultiLineEditDlg dialog(parent, text);
    return dialog.run() == platform::kIdOk;
}

bool InstantActionEditDialogs::editFontStyle(platform::Control *parent, uint8_t &style) {
    FontStyleDialog dialog(parent, style);
    return dialog.run() == platform::kIdOk;
}

// The static instance keeps the pointer given to setInstantActionDialogs valid for the whole
// program. Calling again installs the same objects again.
void installInstantActionEditors() {
    static InstantActionEditDialogs dialogs;
    setInstantActionDialogs(&dialogs);
    setInstantActionIconMaker(&makeInstantActionIcon);
    setEffectScriptIconMaker(&makeEffectScriptIcon);
}
