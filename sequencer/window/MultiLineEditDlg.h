#pragma once
// The "Multiline Text Frame" dialog: free text of several lines in one edit field, where Enter
// makes a new line. OK replaces the caller's text by the field's (paragraphs ending in a
// carriage return and a line feed, at most 39998 characters); Cancel leaves it.

#include "platform/gui/Dialog.h"

#include <cstdint>
#include <string>

class MultiLineEditDlg : public platform::Dialog {
public:
    static constexpr int32_t kResource = 6;
    static constexpr int32_t kIdText = 101;

    // The text is the caller's and must outlive the dialog.
    MultiLineEditDlg(platform::Control *parent, std::string &text);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    std::string &value;
};
