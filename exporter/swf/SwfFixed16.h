#pragma once
// A 16.16 fixed-point number (65536 = 1.0), as matrices hold scale and rotate-skew terms.

#include <cstdint>

class SwfFixed16 {
public:
    static constexpr int32_t kOne = 65536;

    constexpr SwfFixed16() = default;
    static constexpr SwfFixed16 fromRaw(int32_t raw) { return SwfFixed16(raw); }
    // value × 65536 truncated toward zero; beyond the 32-bit range it is clamped and reported.
    static SwfFixed16 fromDouble(double value);

    constexpr int32_t raw() const { return bits; }
    double toDouble() const { return bits / 65536.0; }

    constexpr bool operator==(SwfFixed16 other) const { return bits == other.bits; }
    constexpr bool operator!=(SwfFixed16 other) const { return bits != other.bits; }

private:
    constexpr explicit SwfFixed16(int32_t raw) : bits(raw) {}
    int32_t bits = 0;
};
