#pragma once
// A whole number typed into an edit of the action properties dialog, checked against its
// field's range. The text is read as the C library reads a long (leading blanks and a sign
// allowed, digits up to the first other character); it counts as a number when that value is
// not 0 or the text is exactly "0", so "12abc" is 12 while "00", " 0" and "" are refused.

#include "platform/MessageService.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class IntegerField {
public:
    // Only this many characters of the edit's text are read.
    static constexpr size_t kReadLength = 18;
    static constexpr const char *kNotANumber = "'%s' is not a valid integer value";
    static constexpr const char *kOutOfRange = "Must enter a value in the range (%d - %d)";
    static constexpr const char *kCaption = "Invalid %s";

    // The name appears in the refusal's caption.
    IntegerField(std::string name, int32_t minimum, int32_t maximum);

    const std::string &name() const { return fieldName; }
    int32_t minimum() const { return least; }
    int32_t maximum() const { return most; }

    // The value of the text when it is a number within the range; otherwise nothing, and
    // `refusal` holds the box to show (caption "Invalid <name>", error icon).
    std::optional<int32_t> check(const std::string &text, platform::MessageRequest &refusal) const;

private:
    std::string fieldName;
    int32_t least;
    int32_t most;
};
