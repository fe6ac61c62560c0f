#pragma once
// One picture of the time display: a seven-segment digit (13 x 23 pixels, dark grey segments
// on a light grey face, the unlit segments faintly visible) or the decimal point (3 x 23, a dot
// at the bottom). Drawn in code, so the display needs no picture files.

#include "platform/Geometry.h"

#include <cstdint>

namespace platform {
class Canvas;
}

class LedBitmap {
public:
    static constexpr int32_t kDigitWidth = 13;
    static constexpr int32_t kPointWidth = 3;
    static constexpr int32_t kHeight = 23;
    // The glyph index of the decimal point; 0 to 9 are the digits.
    static constexpr int kPoint = 10;
    static constexpr uint32_t kFace = 0xC0C0C0;  // RGB(192, 192, 192)
    static constexpr uint32_t kLit = 0x404040;   // RGB(64, 64, 64)
    static constexpr uint32_t kUnlit = 0xADADAD; // RGB(173, 173, 173)

    explicit LedBitmap(int glyph) : glyph(glyph) {}

    int getGlyph() const { return glyph; }
    int32_t width() const { return glyph == kPoint ? kPointWidth : kDigitWidth; }
    // Paints the whole picture with its top-left corner at `at`.
    void paint(platform::Canvas &canvas, platform::Point at) const;
    // The segments a digit lights, bit 0 = top, 1 = top right, 2 = bottom right, 3 = bottom,
    // 4 = bottom left, 5 = top left, 6 = middle; 0 for the point.
    static uint8_t segmentsOf(int glyph);
    // Each segment's rectangle within a digit's picture, in the bit order above.
    static platform::Rect segmentRect(int segment);

private:
    int glyph;
};
