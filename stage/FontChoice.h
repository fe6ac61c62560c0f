#pragma once
// The font record the font dialogs edit, and the rules that carry it to and from their controls
// without a window: which typeface entry names the font, the heights offered, the checks of a
// typed height, and the style bits of a "Set font style" action.
//
// The font properties dialog reads and writes only the LogFont's height, weight, italic flag and
// face name; callers copy a LogFont with a positive height in and copy it back after OK.

#include "model/LogFont.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class JavaFont;

class FontChoice {
public:
    static constexpr int32_t kBoldWeight = 700;
    static constexpr int32_t kNormalWeight = 400;

    FontChoice() = default;
    explicit FontChoice(const LogFont &font) : logFont(font) {}

    // The heights the height list offers, in this order.
    static const std::vector<std::string> &heightChoices();
    // The entry whose typeface equals the face name exactly (case counts); -1 for none.
    int32_t typefaceIndex(const std::vector<std::unique_ptr<JavaFont>> &typefaces) const;
    // The box shown when no entry names the font.
    platform::MessageRequest notInstalledMessage() const;
    bool isBold() const { return logFont.lfWeight >= kBoldWeight; }
    bool isItalic() const { return logFont.lfItalic != 0; }

    // Takes the dialog's entries. A height that is no number or below 1 is refused with the
    // "Invalid font height" box and nothing changes. While the height is hidden its field is
    // not checked and the height stays. An empty typeface keeps the face name.
    std::optional<platform::MessageRequest> take(const std::string &heightText, bool heightShown,
                                                 const std::string &typeface, bool bold,
                                                 bool italic);

    // The style byte of a "Set font style" action from its four check boxes; every other bit
    // is 0.
    static uint8_t styleBits(bool bold, bool italic, bool underline, bool strikeOut);

    LogFont logFont;
};
