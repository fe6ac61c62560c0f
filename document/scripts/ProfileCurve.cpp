#include "document/scripts/ProfileCurve.h"

#include "util/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr int64_t kFull = 10000;
constexpr int64_t kHalf = 5000;
// The shortest period a diminishing parabola shrinks to (ms).
constexpr int64_t kMinParabolaPeriod = 400;

// Callers may ask for times far outside the span; the reals handed to roundHalfUp then grow
// without bound. Keeping them within +-2e9 cannot change a result that is clamped to 0..10000
// afterwards, and keeps the conversion to int defined.
int64_t roundBounded(double value) {
    value = std::max(-2.0e9, std::min(2.0e9, value));
    return roundHalfUp(value);
}

// Integer progress far outside 0..10000 only matters through its sign and size after the
// shape; bounding it keeps the squares of the parabolas within 64 bits without changing any
// clamped result.
int64_t boundedForSquare(int64_t p) {
    return std::max<int64_t>(-1000000000, std::min<int64_t>(1000000000, p));
}

int64_t exponential(int64_t progress) {
    // Beyond +-5 periods the curve is far outside 0..10000 either way (so the clamped result is
    // the same), while exp must stay finite for the conversion to an integer.
    progress = std::max<int64_t>(-50000, std::min<int64_t>(50000, progress));
    const double p = static_cast<double>(progress) * 0.0001;
    return static_cast<int64_t>(std::trunc(std::exp(6.0 * p - 3.0) * 10000.0 / std::exp(3.0)));
}

} // namespace

std::string curveName(int index) {
    static const char *const names[] = {
        "Linear",
        "Exponential",
        "Log",
        "Sinusoidal",
        "Cosinusoidal",
        "Half Sine",
        "Half Cosine",
        "Square Wave 75%",
        "Square Wave 50%",
        "Square Wave 25%",
        "Always On",
        "Parabola",
        "Half Parabola fast > slow",
        "Half Parabola slow > fast",
    };
    if (index < 0 || index >= curveCount())
        return "??";
    return names[index];
}

int curveCount() { return 14; }

float evaluateCurve(int16_t from, int16_t to, int32_t start, int32_t end, int32_t t,
                    uint8_t profileByte, uint16_t cycleWord) {
    const int curve = profileByte & kProfileCurveMask;
    const int64_t quarters = (profileByte >> kProfileOffsetShift) & kProfileOffsetMask;
    const bool repeating = (profileByte & kProfileRepeatingBit) != 0;
    const int64_t cycle = cycleWord & kCycleLengthMask;
    const bool diminish = (cycleWord & kCycleDiminishBit) != 0;
    float remaining = 1.0f; // share of the span still to run; 1 without repetition

    // All products are 64-bit: t - start reaches 600000 ms and more, times 10000. C++ integer
    // division truncates toward zero and % takes the sign of the dividend, as required.
    int64_t progress;
    const int64_t span = static_cast<int64_t>(end) - start;
    if (span <= 0) {
        progress = kFull;
    } else {
        int64_t x = static_cast<int64_t>(t) - start;
        if (repeating && cycle > 0) {
            remaining = static_cast<float>(static_cast<double>(span - x) / span);
            if (quarters != 0)
                x += (cycle * quarters) / 4;
            int64_t period = cycle;
            if (diminish && curve == static_cast<int>(ProfileCurve::Parabola)) {
                period =
                    roundBounded((cycle - kMinParabolaPeriod) * static_cast<double>(remaining) +
                                 kMinParabolaPeriod);
                if (period < kMinParabolaPeriod)
                    period = kMinParabolaPeriod;
            }
            progress = ((x % period) * kFull) / period;
        } else if (quarters != 0) {
            x += (span * quarters) / 4;
            progress = ((x % span) * kFull) / span;
        } else {
            progress = (x * kFull) / span;
        }
    }

    const double p = static_cast<double>(progress) * 0.0001;
    switch (curve) {
    case 1:
        progress = exponential(progress);
        break;
    case 2:
        progress = kFull - exponential(kFull - progress);
        break;
    case 3:
        progress = roundBounded((std::sin(kTwoPi * p - kPi) + 1.0) * 5000.0);
        break;
    case 4:
        progress = roundBounded((std::cos(kTwoPi * p - kPi) + 1.0) * 5000.0);
        break;
    case 5:
        progress = static_cast<int64_t>(std::trunc((std::sin(kPi * p - kPi) + 1.0) * 5000.0));
        break;
    case 6:
        progress = static_cast<int64_t>(std::trunc((std::cos(kPi * p - kPi) + 1.0) * 5000.0));
        break;
    case 7:
    case 8:
    case 9: {
        const int64_t threshold = (curve - 6) * 2500;
        progress = progress < threshold ? 0 : kFull;
        break;
    }
    case 10:
        progress = kFull;
        break;
    // The parabolas divide the integer progress, truncating: the curve moves in steps of 50
    // (Parabola) or 100 (the half parabolas) progress units.
    case 11: {
        const int64_t d = boundedForSquare(progress) / 50 - 100;
        progress = kFull - d * d;
        break;
    }
    case 12: {
        const int64_t d = boundedForSquare(progress) / 100 - 100;
        progress = kFull - d * d;
        break;
    }
    case 13: {
        const int64_t d = boundedForSquare(progress) / 100;
        progress = d * d;
        break;
    }
    default: // Linear and the unused indices 14-31
        break;
    }

    if (diminish) {
        const double m = remaining;
        if (curve >= 3 && curve <= 6)
            progress = roundBounded(static_cast<double>(progress - kHalf) * m + kHalf);
        else
            progress = roundBounded(static_cast<double>(progress) * m);
    }

    progress = std::max<int64_t>(0, std::min<int64_t>(kFull, progress));
    const double value =
        from + static_cast<double>(progress) * 0.0001 * (static_cast<double>(to) - from);
    return static_cast<float>(value);
}
