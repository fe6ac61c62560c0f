/*
 * Reads the leading number of an edit's text, accepts it only within the field's range, and
 * otherwise fills `refusal` with the error box to show.
 */
#include "sequencer/IntegerField.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Replaces the single %s of `format` with `text`. The buffer holds the format's length plus the
// text's plus the end mark, which is more than the result needs because the %s itself drops out.
std::string formatted(const char *format, const std::string &text) {
    std::vector<char> buffer(std::string(format).size() + text.size() + 1);
    std::snprintf(buffer.data(), buffer.size(), format, text.c_str());
    return buffer.data();
}

} // namespace

IntegerField::IntegerField(std::string name, int32_t minimum, int32_t maximum)
    : fieldName(std::move(name)), least(minimum), most(maximum) {}

std::optional<int32_t> IntegerField::check(const std::string &text,
                                           platform::MessageRequest &refusal) const {
    // Only the first 18 characters are read, so a 25-digit text is judged by its first 18 digits.
    const std::string read = text.substr(0, kReadLength);
    // At most 18 digits: the value always fits into 64 bits, so strtoll never saturates.
    const long long value = std::strtoll(read.c_str(), nullptr, 10);
    // The refusal is cleared and given the common caption, icon and modality before either check,
    // so both failures share them.
    refusal = platform::MessageRequest();
    refusal.caption = formatted(kCaption, fieldName);
    refusal.icon = platform::MessageIcon::Error;
    refusal.taskModal = true;
    // strtoll yields 0 when no digits are read, so only the exact text "0" counts as zero; "abc"
    // reads as 0 and is refused.
    if (value == 0 && read != "0") {
        refusal.text = formatted(kNotANumber, read);
        return std::nullopt;
    }
    if (value < least || value > most) {
        char message[96];
        std::snprintf(message, sizeof message, kOutOfRange, int(least), int(most));
        refusal.text = message;
        return std::nullopt;
    }
    // On success the refusal is left empty again.
    refusal = platform::MessageRequest();
    return int32_t(value);
}
