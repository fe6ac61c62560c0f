#pragma once
// A message the user may silence for good: the box carries a "Do not display this message in
// future" check box, and a ticked box stores 0 under the message's key in section "messages"
// of the settings file. Callers ask `shouldShow` first and run the box only when it answers
// true.

#include "platform/gui/Dialog.h"

#include <cstdint>
#include <string>

class HvMessageBox : public platform::Dialog {
public:
    static constexpr int32_t kIdDoNotShow = 101;
    static constexpr int32_t kIdMessage = 102;
    static constexpr const char *kSection = "messages";

    // Button styles.
    static constexpr int32_t kStyleOk = 0;
    static constexpr int32_t kStyleYesNo = 4;
    // Any other style shows OK and Cancel.

    // Not shown yet; `large` picks the larger layout for long texts.
    HvMessageBox(platform::Control *parent, const std::string &text, const std::string &caption,
                 int32_t style, const std::string &key, const std::string &iniFile,
                 bool large = false);

    // False once the user has silenced the message (its key holds 0); a missing key, or a
    // settings file that cannot be read, shows it.
    bool shouldShow() const;
    // The same question without a box (and without a display).
    static bool shouldShow(const std::string &key, const std::string &iniFile);

protected:
    void setupWindow() override;

private:
    void pressedFirst();
    void pressedSecond();
    // Stores the silencing when the check box is ticked; never un-silences.
    void saveChoice();

    std::string messageCaption;
    std::string messageText;
    std::string key;
    std::string iniFile;
    int32_t style;
};
