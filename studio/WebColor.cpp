/*
 * Writes a colour as six hexadecimal digits for web pages, resolving system colours first.
 */
#include "studio/WebColor.h"

#include "platform/Color.h"

#include <cstdio>

std::string colorToHex(uint32_t color) {
    const uint32_t value = platform::resolveColor(color);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", platform::redOf(value),
                  platform::greenOf(value), platform::blueOf(value));
    return text;
}
