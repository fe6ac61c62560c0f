#pragma once
// An opaque colour as the movie stores it: red, green and blue bytes.

#include <cstdint>

class SwfBitWriter;

struct SwfRgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    void write(SwfBitWriter &out) const;
    bool operator==(const SwfRgb &other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};
