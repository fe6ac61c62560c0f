#pragma once
// A colour with opacity as the movie stores it: red, green, blue and alpha bytes (255 opaque).

#include <cstdint>

class SwfBitWriter;

struct SwfRgba {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    void write(SwfBitWriter &out) const;
    bool operator==(const SwfRgba &other) const {
        return red == other.red && green == other.green && blue == other.blue &&
               alpha == other.alpha;
    }
    bool operator!=(const SwfRgba &other) const { return !(*this == other); }
};
