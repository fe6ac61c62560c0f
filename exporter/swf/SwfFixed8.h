#pragma once
// An unsigned 8.8 fixed-point number (256 = 1.0), the form of the movie's frame rate.

#include <cstdint>

class SwfFixed8 {
public:
    constexpr SwfFixed8() = default;
    static constexpr SwfFixed8 fromRaw(uint16_t raw) { return SwfFixed8(raw); }
    // value × 256 truncated toward zero; outside 0 to 255.996 it is clamped and reported.
    static SwfFixed8 fromDouble(double value);

    constexpr uint16_t raw() const { return bits; }

    constexpr bool operator==(SwfFixed8 other) const { return bits == other.bits; }

private:
    constexpr explicit SwfFixed8(uint16_t raw) : bits(raw) {}
    uint16_t bits = 0;
};
