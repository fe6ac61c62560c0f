#pragma once
// Colours as web pages write them.

#include <cstdint>
#include <string>

// Six upper-case hexadecimal digits, red first ("FF0000" for pure red), of a colour value
// (platform/Color.h: red in bits 0-7); a system colour is resolved to its RGB value first.
std::string colorToHex(uint32_t color);
