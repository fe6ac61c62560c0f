/*
 * Builds a 16.16 value from a double. For example, 1.5 scales to 98304, and −0.00001 truncates to
 * 0.
 */
#include "exporter/swf/SwfFixed16.h"

#include "exporter/swf/SwfRange.h"

#include <cmath>

SwfFixed16 SwfFixed16::fromDouble(double value) {
    double scaled = std::trunc(value * kOne);
    return SwfFixed16(SwfRange::clampS32(SwfRange::saturate(scaled), "16.16 fixed value"));
}
