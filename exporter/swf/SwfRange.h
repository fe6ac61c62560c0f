#pragma once
// Narrowing a computed value to the width of its SWF field. Quantities that only change how a
// movie looks (coordinates, scales, colour terms, heights, frame counts) are clamped to the field's
// range and reported through SwfWarnings; quantities that change its structure (ids, counts,
// lengths, indices) are refused with SwfException. Nothing is ever cut to its low bits.

#include <cstdint>

class SwfRange {
public:
    // Clamps to [low, high]; a clamped value is reported naming the field.
    static int64_t clamp(int64_t value, int64_t low, int64_t high, const char *field);
    static uint8_t clampU8(int64_t value, const char *field);
    static uint16_t clampU16(int64_t value, const char *field);
    static int16_t clampS16(int64_t value, const char *field);
    static int32_t clampS32(int64_t value, const char *field);
    // Clamps into the range of a signed bit field of the given width (1 to 32).
    static int32_t clampSignedBits(int64_t value, int bits, const char *field);

    // A whole-numbered double as a 64-bit integer, saturating far beyond every field's range so
    // that the clamp that follows reports it; NaN gives 0.
    static int64_t saturate(double wholeNumber);

    // Refuses a value outside [low, high] with SwfException naming the field.
    static int64_t require(int64_t value, int64_t low, int64_t high, const char *field);
    static uint8_t requireU8(int64_t value, const char *field);
    static uint16_t requireU16(int64_t value, const char *field);
    static int16_t requireS16(int64_t value, const char *field);
    static uint32_t requireU32(int64_t value, const char *field);
};
