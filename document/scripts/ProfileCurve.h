#pragma once
// Profile curves: the shapes an attribute script follows from its start value to its target.
//
// A script's profile is packed into a profile byte and a cycle word:
//   profile byte  bits 0-4  curve index (0-13 used)
//                 bits 5-6  offset in quarters of a period
//                 bit  7    repeating
//   cycle word    bits 0-14 cycle length in ms (the period of a repeating profile)
//                 bit  15   diminish: the swing shrinks to nothing by the script's end

#include <cstdint>
#include <string>

enum class ProfileCurve : uint8_t {
    Linear = 0,
    Exponential = 1,
    Log = 2,
    Sinusoidal = 3,
    Cosinusoidal = 4,
    HalfSine = 5,
    HalfCosine = 6,
    SquareWave75 = 7,
    SquareWave50 = 8,
    SquareWave25 = 9,
    AlwaysOn = 10,
    Parabola = 11,
    HalfParabolaFastSlow = 12,
    HalfParabolaSlowFast = 13,
};

constexpr uint8_t kProfileCurveMask = 0x1F;
constexpr uint8_t kProfileOffsetShift = 5;
constexpr uint8_t kProfileOffsetMask = 0x03;
constexpr uint8_t kProfileRepeatingBit = 0x80;
constexpr uint16_t kCycleLengthMask = 0x7FFF;
constexpr uint16_t kCycleDiminishBit = 0x8000;

// The user-visible name of a curve; "??" for an index without a curve.
std::string curveName(int index);
// The number of curves (14).
int curveCount();

// The value of a profile between from and to at time t (ms) of the span start..end. Times
// outside the span give a progress outside 0..10000 which is clamped only at the end, after
// the shape has been applied. Integer attributes set from the result go through roundHalfUp.
float evaluateCurve(int16_t from, int16_t to, int32_t start, int32_t end, int32_t t,
                    uint8_t profileByte, uint16_t cycleWord);
