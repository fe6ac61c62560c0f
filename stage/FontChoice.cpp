/*
 * Carries a LogFont between the font dialogs and their controls. take checks the typed height
 * before writing anything, so a refused height leaves every field of the record as it was.
 * typefaceIndex and notInstalledMessage let a dialog either select the matching face entry or warn
 * that none matches. heightChoices and styleBits use no record state.
 */
#include "stage/FontChoice.h"

#include "document/production/JavaFont.h"
#include "document/texts/TextActor.h"
#include "util/WholeNumber.h"

#include <climits>

const std::vector<std::string> &FontChoice::heightChoices() {
    static const std::vector<std::string> heights = {"8",  "9",  "10", "11", "12", "14",
                                                     "16", "18", "20", "22", "24", "26",
                                                     "28", "36", "48", "72"};
    return heights;
}

int32_t FontChoice::typefaceIndex(const std::vector<std::unique_ptr<JavaFont>> &typefaces) const {
    // The face name is fetched once rather than on each comparison; with duplicate entries, the
    // first match wins.
    const std::string face = logFont.faceName();
    for (size_t i = 0; i < typefaces.size(); ++i)
        if (typefaces[i]->typeface() == face)
            return int32_t(i);
    return -1;
}

platform::MessageRequest FontChoice::notInstalledMessage() const {
    platform::MessageRequest box;
    box.text = "The font '" + logFont.faceName() +
               "' is not installed on this machine.\n\nPlease choose an appropriate "
               "replacement font from the list.";
    box.caption = "Font not found";
    box.icon = platform::MessageIcon::Warning;
    return box;
}

namespace {

// A signed decimal number with blanks around it; nothing for any other text or beyond 32 bits.
std::optional<int32_t> parseInteger(const std::string &text) {
    const std::optional<int64_t> value = parseWholeNumber(text);
    // The 64-bit parse is narrowed only after the range check: "3000000000" parses but lies beyond
    // INT32_MAX, so it yields nothing, just like "abc".
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return std::nullopt;
    return int32_t(*value);
}

} // namespace

std::optional<platform::MessageRequest> FontChoice::take(const std::string &heightText,
                                                         bool heightShown,
                                                         const std::string &typeface, bool bold,
                                                         bool italic) {
    std::optional<int32_t> height;
    if (heightShown) {
        height = parseInteger(heightText);
        // "0", "-5" and text that is not a number all end here before the record is touched.
        if (!height || *height < 1) {
            platform::MessageRequest problem;
            problem.text = "Font height must be greater than zero";
            problem.caption = "Invalid font height";
            problem.icon = platform::MessageIcon::Warning;
            return problem;
        }
    }
    // With the height hidden, height stays empty, so lfHeight keeps its old value.
    if (height)
        logFont.lfHeight = *height;
    // The face name field keeps its terminator: a longer name is cut to 31 characters.
    if (!typeface.empty())
        logFont.setFaceName(typeface);
    // The weight is reduced to one of two values: a stored 600 comes back as 400 unless bold is
    // checked, and 800, which isBold reports as bold, comes back as 700.
    logFont.lfWeight = bold ? kBoldWeight : kNormalWeight;
    logFont.lfItalic = italic ? 1 : 0;
    return std::nullopt;
}

// Each checked box adds its TextActor bit; for example, bold plus underline gives kBoldBit |
// kUnderlineBit.
uint8_t FontChoice::styleBits(bool bold, bool italic, bool underline, bool strikeOut) {
    return uint8_t((bold ? TextActor::kBoldBit : 0) | (italic ? TextActor::kItalicBit : 0) |
                   (underline ? TextActor::kUnderlineBit : 0) |
                   (strikeOut ? TextActor::kStrikeOutBit : 0));
}
