/*
 * Parses typed decimal integers, rejecting any text but blanks around one signed digit run.
 */
#include "util/WholeNumber.h"

#include <cerrno>
#include <cstdlib>

std::optional<int64_t> parseWholeNumber(const std::string &text) {
    const char *begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    const char *digits = begin;
    if (*digits == '-' || *digits == '+')
        ++digits;
    // Demanding a digit here stops strtoll from skipping other whitespace or accepting a bare
    // sign.
    if (*digits < '0' || *digits > '9')
        return std::nullopt;
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(begin, &end, 10);
    if (errno == ERANGE)
        return std::nullopt;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return std::nullopt;
    return int64_t(value);
}
