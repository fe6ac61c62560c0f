/*
 * Checks evaluateCurve against a table of exact results, then sweeps extreme inputs and checks the
 * curve names; evaluateCurve takes a time within a start..end span and gives a value between from
 * and to along a chosen curve. The profile byte packs the curve index into its low five bits, a
 * quarter-period offset into bits 5 and 6, and a repeat flag into bit 7, as kRepeat and quarters
 * build it. The cycle word gives the repeat period, with a diminish flag in its top bit. Each row
 * is one call, so rows can be added without new code.
 */
#include "document/scripts/ProfileCurve.h"

#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// One row of the table: the arguments of a single evaluateCurve call in parameter order, the value
// it must give, and a name that labels the row in failure traces.
struct CurveCase {
    const char *name;
    int16_t from;
    int16_t to;
    int32_t start;
    int32_t end;
    int32_t t;
    uint8_t profileByte;
    uint16_t cycleWord;
    float expected;
};

// Sets the repeat flag, so the curve restarts after each period taken from the cycle word. In
// "repeating sinusoidal third period", span 0..4000 with period 1000 puts t = 2750 at 750 into its
// period: the same high point the plain sinusoid reaches at 750 of 1000.
constexpr uint8_t kRepeat = 0x80;
// Places an offset of q quarter periods in bits 5 and 6, so q runs 0..3. quarters(3) | kRepeat is
// 0xE0, which leaves the low five bits for the curve. The offset shifts progress and wraps: with
// quarters(3), a linear curve at t = 250 of 1000 lands at 0.75 + 0.25, wraps to 0, and gives 0.
constexpr uint8_t quarters(int q) { return static_cast<uint8_t>(q << 5); }
// Top bit of the cycle word; the remaining bits still give the period, so 1000 | kDiminish starts
// with a period of 1000. Without kRepeat in the profile byte it has no effect.
constexpr uint16_t kDiminish = 0x8000;

// Times outside the span clamp to its ends. Start equal to end gives the to-value for linear but
// 5000 for the sinusoid. Index 20, past the fourteen named curves, falls back to linear.
// Half-curve and logarithmic rows expect truncated whole numbers such as 1464 and 9976. The last
// two rows guard the arithmetic: 225000 × 10000 is 2.25e9, above INT32_MAX, so a 32-bit product of
// elapsed time and range would wrap there.
const CurveCase kCases[] = {
    {"linear halfway", 10000, 0, 0, 1000, 500, 0, 1000, 5000.0f},
    {"linear at end", 10000, 0, 0, 1000, 1000, 0, 1000, 0.0f},
    {"linear after end is clamped", 10000, 0, 0, 1000, 2000, 0, 1000, 0.0f},
    {"linear before start is clamped", 10000, 0, 0, 1000, -500, 0, 1000, 10000.0f},
    {"linear between negative values", -100, 100, 0, 1000, 500, 0, 1000, 0.0f},
    {"start equals end gives the target", 0, 10000, 500, 500, 0, 0, 1000, 10000.0f},
    {"start equals end, sinusoidal shapes it", 0, 10000, 500, 500, 9999, 3, 1000, 5000.0f},
    {"exponential at p = 0 is 24", 0, 10000, 0, 1000, 0, 1, 1000, 24.0f},
    {"exponential halfway", 0, 10000, 0, 1000, 500, 1, 1000, 497.0f},
    {"log at p = 1 is 9976", 0, 10000, 0, 1000, 1000, 2, 1000, 9976.0f},
    {"sinusoidal at a quarter is the low point", 0, 10000, 0, 1000, 250, 3, 1000, 0.0f},
    {"sinusoidal at three quarters is the high point", 0, 10000, 0, 1000, 750, 3, 1000, 10000.0f},
    {"cosinusoidal at a quarter is the middle", 0, 10000, 0, 1000, 250, 4, 1000, 5000.0f},
    {"half sine truncates", 0, 10000, 0, 1000, 250, 5, 1000, 1464.0f},
    {"half sine halfway is the low point", 0, 10000, 0, 1000, 500, 5, 1000, 0.0f},
    {"half cosine truncates", 0, 10000, 0, 1000, 250, 6, 1000, 1464.0f},
    {"half cosine at the end", 0, 10000, 0, 1000, 1000, 6, 1000, 10000.0f},
    {"square 75% below 2500", 0, 10000, 0, 10000, 2499, 7, 1000, 0.0f},
    {"square 75% from 2500", 0, 10000, 0, 10000, 2500, 7, 1000, 10000.0f},
    {"square 50% at 4999 keeps the from-value", 100, 200, 0, 10000, 4999, 8, 1000, 100.0f},
    {"square 50% at 5000 has the to-value", 100, 200, 0, 10000, 5000, 8, 1000, 200.0f},
    {"square 25% below 7500", 0, 10000, 0, 10000, 7499, 9, 1000, 0.0f},
    {"square 25% from 7500", 0, 10000, 0, 10000, 7500, 9, 1000, 10000.0f},
    {"always on", 100, 200, 0, 1000, 0, 10, 1000, 200.0f},
    {"parabola halfway", 0, 10000, 0, 10000, 5000, 11, 1000, 10000.0f},
    // The parabolas divide the integer progress with truncation: at progress 25 the parabola
    // is still 0 (a real division would give 99.75), at 150 the slow half parabola is 1 (not
    // 2.25), and at 9950 the fast half parabola is 9999 (not 9999.75).
    {"parabola divides the progress as an integer", 0, 10000, 0, 10000, 25, 11, 1000, 0.0f},
    {"half parabola slow>fast divides as an integer", 0, 10000, 0, 10000, 150, 13, 1000, 1.0f},
    {"half parabola fast>slow divides as an integer", 0, 10000, 0, 10000, 9950, 12, 1000, 9999.0f},
    {"unused curve index is linear", 0, 10000, 0, 1000, 300, 20, 1000, 3000.0f},
    {"repeating sinusoidal first period", 0, 10000, 0, 4000, 250, kRepeat | 3, 1000, 0.0f},
    {"repeating sinusoidal third period", 0, 10000, 0, 4000, 2750, kRepeat | 3, 1000, 10000.0f},
    {"repeating with one quarter offset starts at the quarter point", 0, 10000, 0, 4000, 0,
     kRepeat | quarters(1) | 0, 1000, 2500.0f},
    {"repeating sinusoidal with offset", 0, 10000, 0, 4000, 250, kRepeat | quarters(1) | 3, 1000,
     5000.0f},
    {"repeating before start is clamped", 0, 10000, 0, 4000, -250, kRepeat, 1000, 0.0f},
    {"repeating with cycle 0 runs once", 0, 10000, 0, 1000, 400, kRepeat, 0, 4000.0f},
    {"offset of two quarters without repetition ends halfway", 0, 10000, 0, 1000, 1000, quarters(2),
     1000, 5000.0f},
    {"offset wraps within the span", 0, 10000, 0, 1000, 250, quarters(3), 1000, 0.0f},
    {"diminishing sinusoid swings about the middle", 0, 10000, 0, 2000, 1750, kRepeat | 3,
     1000 | kDiminish, 5625.0f},
    {"diminish without repetition changes nothing", 0, 10000, 0, 1000, 500, 0, 1000 | kDiminish,
     5000.0f},
    // Diminishing parabola with cycle 2000 over 0-10000: halfway the period is 1200.
    {"diminishing parabola shrinks its period", 0, 10000, 0, 10000, 5000, kRepeat | 11,
     2000 | kDiminish, 2756.0f},
    // With cycle 200 the shrunk period would be 202 at t = 100; it never goes below 400.
    {"diminishing parabola period is at least 400", 0, 10000, 0, 10000, 100, kRepeat | 11,
     200 | kDiminish, 7425.0f},
    {"long span has no overflow", 0, 10000, 0, 300000, 225000, 0, 1000, 7500.0f},
    {"long repeating span has no overflow", 0, 10000, 0, 2000000, 1999999, kRepeat, 30000, 6666.0f},
};

// Fixture with no state of its own; each instance receives one CurveCase.
class EvaluateCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EvaluateCurveTest, GivesTheTableValue) {
    const CurveCase &c = GetParam();
    SCOPED_TRACE(c.name);
    // EXPECT_FLOAT_EQ allows only a few units in the last place, so the table values, all whole
    // numbers, must match the truncated results almost exactly.
    EXPECT_FLOAT_EQ(c.expected,
                    evaluateCurve(c.from, c.to, c.start, c.end, c.t, c.profileByte, c.cycleWord));
}

// Expands kCases into one test per row, each named through test_names::ByName.
INSTANTIATE_TEST_SUITE_P(Table, EvaluateCurveTest, ::testing::ValuesIn(kCases),
                         test_names::ByName());

// Every curve index from 0 to 31 must keep its value inside from..to, even at the int32 limits.
// Each index runs with no flags, with repeat, and with repeat plus a three-quarter offset. Span
// lo..lo+1 is one unit wide, while lo..hi is 2^32 − 1 wide, a length int32 cannot hold.
TEST(EvaluateCurve, ExtremeTimesStayDefinedAndClamped) {
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    for (uint8_t curve = 0; curve < 32; ++curve) {
        SCOPED_TRACE(static_cast<int>(curve));
        for (uint8_t extra : {uint8_t(0), kRepeat, uint8_t(kRepeat | quarters(3))}) {
            // 0xFFFF sets the diminish flag together with the largest period the word can carry.
            for (uint16_t cycle : {uint16_t(1), uint16_t(100 | kDiminish), uint16_t(0xFFFF)}) {
                // lo and hi sit beyond both ends of the spans, and −1 lies after the one-unit span
                // but inside the wide one.
                for (int32_t t : {lo, -1, hi}) {
                    // Uses the full int16 range, so the bounds checked are the widest that from
                    // and to allow.
                    const float v = evaluateCurve(-32768, 32767, lo, lo + 1, t,
                                                  static_cast<uint8_t>(curve | extra), cycle);
                    EXPECT_GE(v, -32768.0f);
                    EXPECT_LE(v, 32767.0f);
                    const float w = evaluateCurve(0, 10000, lo, hi, t,
                                                  static_cast<uint8_t>(curve | extra), cycle);
                    EXPECT_GE(w, 0.0f);
                    EXPECT_LE(w, 10000.0f);
                }
            }
        }
    }
}

TEST(CurveNames, ListFourteenCurvesAndMarkOthers) {
    EXPECT_EQ(14, curveCount());
    EXPECT_EQ("Linear", curveName(0));
    EXPECT_EQ("Square Wave 75%", curveName(7));
    EXPECT_EQ("Half Parabola fast > slow", curveName(12));
    EXPECT_EQ("Half Parabola slow > fast", curveName(13));
    EXPECT_EQ("??", curveName(14));
    EXPECT_EQ("??", curveName(-1));
}

} // namespace
