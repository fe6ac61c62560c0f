#pragma once
// A dialog that asks for one line of text: a prompt above an edit field, OK and Cancel. The
// caller's text is shown selected and is replaced only on OK, cut to the caller's limit.

#include "platform/gui/Dialog.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class InputDialog : public Dialog {
public:
    static constexpr int32_t kIdText = 4090;
    static constexpr int32_t kIdPrompt = 4091;

    // `maxBytes` is the most the text may hold (design text: one byte a character); a longer
    // text is cut.
    InputDialog(Control *parent, const std::string &caption, const std::string &prompt,
                std::string &text, size_t maxBytes);

    // The text is a path (Dialog::setPath): kept as the file system's bytes, never refused for
    // a character design text lacks.
    void setHoldsPath(bool on) { holdsPath = on; }
    // A further check of the text on OK; the message it answers is shown and the dialog stays
    // open.
    void setValidator(std::function<std::optional<MessageRequest>(const std::string &)> check);

protected:
    void toControls() override;
    std::optional<MessageRequest> fromControls() override;

private:
    std::string prompt;
    std::string &value;
    size_t maxBytes;
    bool holdsPath = false;
    std::function<std::optional<MessageRequest>(const std::string &)> validator;
};

} // namespace platform
