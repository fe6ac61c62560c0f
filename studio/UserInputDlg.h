#pragma once
// Asks for two integers at once (an angle pair, a position, a size): two labelled edit fields.
// OK takes both only when both are signed decimal integers; otherwise a box names the field
// that is wrong and the dialog stays open, and the caller's values stay as they were.

#include "platform/gui/Dialog.h"

#include <cstdint>
#include <string>

class UserInputDlg : public platform::Dialog {
public:
    static constexpr int32_t kIdFirst = 1001;
    static constexpr int32_t kIdSecond = 1003;
    static constexpr int32_t kIdFirstLabel = 1004;
    static constexpr int32_t kIdSecondLabel = 1005;
    static constexpr const char *kInvalidCaption = "Invalid value entered. Please try again.";

    UserInputDlg(platform::Control *parent, const std::string &caption, int32_t &first,
                 const std::string &firstLabel, int32_t &second, const std::string &secondLabel);

protected:
    void setupWindow() override;
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    int32_t &first;
    int32_t &second;
    std::string firstLabel;
    std::string secondLabel;
};

// Runs a UserInputDlg; true on OK, with both values stored. The description ("x y", "width
// height") says what is asked for and is not shown.
bool inputTwoIntegers(platform::Control *parent, const std::string &caption,
                      const std::string &description, int32_t &first, const std::string &firstLabel,
                      int32_t &second, const std::string &secondLabel);

// Asks for one line of text, the caller's text shown first; true on OK, with the text replaced
// by the input cut to fit a buffer of `bufferSize` bytes (its last byte kept for the end mark).
bool inputString(platform::Control *parent, const std::string &caption, const std::string &prompt,
                 std::string &text, size_t bufferSize);
