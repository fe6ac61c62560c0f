/*
 * Keeps the stage's whole-number settings as decimal text in the studio's settings, reading back
 * only values that parse cleanly.
 */
#include "studio/StudioStageSettings.h"

#include "studio/StudioSettings.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

bool StudioStageSettings::readInt(const std::string &section, const std::string &key,
                                  int32_t &value) {
    // A missing key and an empty value both read as missing, leaving value untouched.
    const std::string text = settings.read(section, key, std::string());
    if (text.empty())
        return false;
    const char *start = text.c_str();
    char *end = nullptr;
    errno = 0;
    const long long number = std::strtoll(start, &end, 10);
    // Blanks may stand after the number, nothing else.
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // Refused: no digits, other trailing text ("12px"), or a number outside int32_t such as
    // "3000000000"; "12 " with a trailing blank reads as 12.
    if (end == start || !end || *end != '\0' || errno == ERANGE ||
        number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

void StudioStageSettings::writeInt(const std::string &section, const std::string &key,
                                   int32_t value) {
    settings.write(section, key, std::to_string(value));
}
