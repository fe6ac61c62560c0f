/*
 * Does twip arithmetic in 64 bits and narrows each result with clampS32, so an overflow returns
 * the nearest 32-bit bound with a warning.
 */
#include "exporter/swf/SwfTwips.h"

#include "exporter/swf/SwfRange.h"

#include <cmath>

SwfTwips SwfTwips::fromPixels(double pixels) {
    double twips = std::floor(pixels * kPerPixel + 0.5);
    return SwfTwips(SwfRange::clampS32(SwfRange::saturate(twips), "twips"));
}

SwfTwips SwfTwips::operator+(SwfTwips other) const {
    return SwfTwips(SwfRange::clampS32(int64_t{amount} + other.amount, "twips"));
}

SwfTwips SwfTwips::operator-(SwfTwips other) const {
    return SwfTwips(SwfRange::clampS32(int64_t{amount} - other.amount, "twips"));
}

SwfTwips SwfTwips::operator-() const {
    // Example: negating INT32_MIN gives 2147483648 in 64 bits, which clamps to INT32_MAX.
    return SwfTwips(SwfRange::clampS32(-int64_t{amount}, "twips"));
}
