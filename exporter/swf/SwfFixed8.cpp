/*
 * Builds an 8.8 value from a double. For example, 24 frames per second scales to 6144, and
 * negative values clamp to 0.
 */
#include "exporter/swf/SwfFixed8.h"

#include "exporter/swf/SwfRange.h"

#include <cmath>

SwfFixed8 SwfFixed8::fromDouble(double value) {
    double scaled = std::trunc(value * 256);
    return SwfFixed8(SwfRange::clampU16(SwfRange::saturate(scaled), "8.8 fixed value"));
}
