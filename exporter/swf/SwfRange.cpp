/*
 * Narrows 64-bit values to the range of an SWF field in one of two ways. clamp and its typed
 * wrappers pull an out-of-range value to the nearer bound and pass a message built by describe to
 * SwfWarnings. require and its wrappers throw SwfException with the same message. Every wrapper
 * passes the full bounds of its target type, so its static_cast can only receive a value that
 * fits. saturate turns a double into an int64 first, so that a huge or NaN double can reach a
 * clamp through a defined conversion.
 */
#include "exporter/swf/SwfRange.h"

#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfWarnings.h"

#include <cmath>
#include <string>

namespace {
// Builds the shared part of the message; clamp appends the clamped value, and require appends only
// a full stop.
std::string describe(int64_t value, int64_t low, int64_t high, const char *field) {
    return "The value " + std::to_string(value) + " of the SWF field '" + field +
           "' lies outside " + std::to_string(low) + " to " + std::to_string(high);
}
} // namespace

int64_t SwfRange::clamp(int64_t value, int64_t low, int64_t high, const char *field) {
    if (value >= low && value <= high)
        return value;
    // A value can only fail one bound here, so one comparison picks the bound: clamp(300, 0, 255,
    // f) reports and answers 255, and clamp(-4, 0, 255, f) answers 0.
    int64_t clamped = value < low ? low : high;
    SwfWarnings::report(describe(value, low, high, field) + " and was clamped to " +
                        std::to_string(clamped) + ".");
    return clamped;
}

uint8_t SwfRange::clampU8(int64_t value, const char *field) {
    return static_cast<uint8_t>(clamp(value, 0, UINT8_MAX, field));
}

uint16_t SwfRange::clampU16(int64_t value, const char *field) {
    return static_cast<uint16_t>(clamp(value, 0, UINT16_MAX, field));
}

int16_t SwfRange::clampS16(int64_t value, const char *field) {
    return static_cast<int16_t>(clamp(value, INT16_MIN, INT16_MAX, field));
}

int32_t SwfRange::clampS32(int64_t value, const char *field) {
    return static_cast<int32_t>(clamp(value, INT32_MIN, INT32_MAX, field));
}

int32_t SwfRange::clampSignedBits(int64_t value, int bits, const char *field) {
    // For bits = 5, high = (1 << 4) - 1 = 15, so the range is -16 to 15; for bits = 32 it is the
    // full int32 range.
    int64_t high = (int64_t{1} << (bits - 1)) - 1;
    return static_cast<int32_t>(clamp(value, -high - 1, high, field));
}

int64_t SwfRange::saturate(double wholeNumber) {
    // 4.0e18 is below INT64_MAX (about 9.22e18), so the casts stay defined while still lying far
    // beyond every 32-bit field.
    const double limit = 4.0e18;
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(wholeNumber))
        return 0;
    if (wholeNumber > limit)
        return static_cast<int64_t>(limit);
    if (wholeNumber < -limit)
        return -static_cast<int64_t>(limit);
    return static_cast<int64_t>(wholeNumber);
}

int64_t SwfRange::require(int64_t value, int64_t low, int64_t high, const char *field) {
    if (value < low || value > high)
        throw SwfException(describe(value, low, high, field) + ".");
    return value;
}

uint8_t SwfRange::requireU8(int64_t value, const char *field) {
    return static_cast<uint8_t>(require(value, 0, UINT8_MAX, field));
}

uint16_t SwfRange::requireU16(int64_t value, const char *field) {
    return static_cast<uint16_t>(require(value, 0, UINT16_MAX, field));
}

int16_t SwfRange::requireS16(int64_t value, const char *field) {
    return static_cast<int16_t>(require(value, INT16_MIN, INT16_MAX, field));
}

// UINT32_MAX fits in int64, so the upper bound is exact and the cast cannot drop bits.
uint32_t SwfRange::requireU32(int64_t value, const char *field) {
    return static_cast<uint32_t>(require(value, 0, UINT32_MAX, field));
}
