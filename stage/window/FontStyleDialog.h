#pragma once
// The Font Style dialog: the style byte of a "Set font style" action as four check boxes (bit 0
// bold, bit 1 italic, bit 6 underline, bit 7 strikethrough). OK writes the byte anew from them.

#include "platform/gui/Dialog.h"

#include <cstdint>

class FontStyleDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 10;
    static constexpr int32_t kIdFrame = 101;
    static constexpr int32_t kIdBold = 102;
    static constexpr int32_t kIdItalic = 103;
    static constexpr int32_t kIdUnderline = 104;
    static constexpr int32_t kIdStrikeout = 105;

    // The byte is not owned; it is written only when the dialog ends with OK.
    FontStyleDialog(platform::Control *parent, uint8_t &style);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    uint8_t &style;
};
