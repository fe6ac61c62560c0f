/*
 * Checks the SWF value types that the exporter writes: twips converted from pixels, the
 * fixed-point types, and the bit-packed rectangle, matrix and colour transform records. Each
 * record is written through SwfBitWriter and compared with exact bit patterns, or read back with
 * the test-side swfread reader to check the widths chosen. Input out of range is clamped to the
 * nearest value the field holds rather than wrapped, and raises warnings that SwfWarnings::Capture
 * counts.
 */
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfColorTransform.h"
#include "exporter/swf/SwfFixed16.h"
#include "exporter/swf/SwfFixed8.h"
#include "exporter/swf/SwfMatrix.h"
#include "exporter/swf/SwfRect.h"
#include "exporter/swf/SwfTwips.h"
#include "exporter/swf/SwfWarnings.h"

#include "SwfBitReader.h"
#include "SwfReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes one value into a fresh writer and returns the result as whole bytes.
template <class T> Bytes bytesOf(const T &value) {
    SwfBitWriter writer;
    value.write(writer);
    return writer.bytes();
}

TEST(SwfTwips, PixelsBecomeTwentyTwipsRoundedHalfUp) {
    struct Case {
        double pixels;
        int32_t twips;
    };
    // One pixel is 20 twips, and halves round towards plus infinity: 0.125 px is 2.5 twips and
    // becomes 3, while -0.125 px is -2.5 and becomes -2. 107374182.35 px lands on INT32_MAX and
    // needs no clamp.
    const Case cases[] = {{0, 0},          {1, 20},    {-1, -20},
                          {10.5, 210},     {0.125, 3}, {-0.125, -2},
                          {1638.4, 32768}, {-0.0, 0},  {107374182.35, 2147483647}};
    SwfWarnings::Capture warnings;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(SwfTwips::fromPixels(c.pixels).value(), c.twips);
    }
    EXPECT_TRUE(warnings.texts().empty());
}

TEST(SwfTwips, PixelsBeyondTheRangeAreClampedWithAWarning) {
    SwfWarnings::Capture warnings;
    EXPECT_EQ(SwfTwips::fromPixels(1e12).value(), INT32_MAX);
    EXPECT_EQ(SwfTwips::fromPixels(-1e12).value(), INT32_MIN);
    EXPECT_EQ(SwfTwips::fromPixels(std::nan("")).value(), 0);
    // Three conversions give only two warnings, and NaN becomes 0.
    EXPECT_EQ(warnings.texts().size(), 2u);
    // Twip arithmetic saturates too: INT32_MAX + 1 stays at INT32_MAX, and negating INT32_MIN
    // gives INT32_MAX, each with a warning, which takes the count to four.
    EXPECT_EQ((SwfTwips(INT32_MAX) + SwfTwips(1)).value(), INT32_MAX);
    EXPECT_EQ((-SwfTwips(INT32_MIN)).value(), INT32_MAX);
    EXPECT_EQ(warnings.texts().size(), 4u);
}

TEST(SwfFixed, ValuesAreTruncatedTowardZeroAndClampedWithAWarning) {
    struct Case {
        double value;
        int32_t raw;
        bool warns;
    };
    // A raw 16.16 value is value × 65536 truncated towards zero: 0.00001 gives about 0.65 and so
    // 0, and -0.75 gives -49152. 40000 × 65536 exceeds the int32 range and is clamped.
    const Case fixed16[] = {{1.0, 65536, false},        {0.5, 32768, false},
                            {-1.0, -65536, false},      {0.00001, 0, false},
                            {-0.00001, 0, false},       {-0.75, -49152, false},
                            {40000.0, INT32_MAX, true}, {-40000.0, INT32_MIN, true}};
    for (const Case &c : fixed16) {
        SCOPED_TRACE(c.value);
        SwfWarnings::Capture warnings;
        EXPECT_EQ(SwfFixed16::fromDouble(c.value).raw(), c.raw);
        EXPECT_EQ(warnings.texts().size(), c.warns ? 1u : 0u);
    }
    // SwfFixed8 holds raw values 0 to 0xFFFF here: 12.5 × 256 = 3200 = 0x0C80, and 255.999 × 256
    // truncates to 65535 without a warning, but 256 and -1 lie outside the range and are clamped
    // with one.
    const Case fixed8[] = {{25, 0x1900, false},      {12.5, 0x0C80, false}, {0, 0, false},
                           {255.999, 0xFFFF, false}, {256, 0xFFFF, true},   {-1, 0, true}};
    for (const Case &c : fixed8) {
        SCOPED_TRACE(c.value);
        SwfWarnings::Capture warnings;
        EXPECT_EQ(SwfFixed8::fromDouble(c.value).raw(), c.raw);
        EXPECT_EQ(warnings.texts().size(), c.warns ? 1u : 0u);
    }
}

SwfRect rect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax) {
    return {SwfTwips(xMin), SwfTwips(xMax), SwfTwips(yMin), SwfTwips(yMax)};
}

TEST(SwfRect, WritesTheNarrowestSharedWidth) {
    struct Case {
        const char *name;
        SwfRect value;
        Bytes expected;
    };
    // A rectangle starts with a five-bit width shared by all four fields: 0 when every field is
    // zero, 2 when all values lie within -2..1.
    const Case cases[] = {
        {"all zero", rect(0, 0, 0, 0), {0b00000'000}},
        {"ones", rect(0, 1, 0, 1), {0b00010'00'0, 0b1'00'01'000}},
        {"negative", rect(-1, 0, -2, 1), {0b00010'11'0, 0b0'10'01'000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.value), c.expected);
    }
}

TEST(SwfRect, WidestValuesUseThirtyOneBitsAndLargerOnesAreClamped) {
    SwfWarnings::Capture warnings;
    SwfBitWriter writer;
    // The five-bit width field caps fields at 31 bits, so INT32_MIN and INT32_MAX are clamped to
    // -2^30 and 2^30 - 1 with one warning each; the x values already fit.
    rect(-(1 << 30), (1 << 30) - 1, INT32_MIN, INT32_MAX).write(writer);
    SwfBitReader in(writer.bytes());
    swfread::Rect read = swfread::readRect(in);
    EXPECT_EQ(read.bits, 31);
    EXPECT_EQ(read.xMin, -(1 << 30));
    EXPECT_EQ(read.xMax, (1 << 30) - 1);
    EXPECT_EQ(read.yMin, -(1 << 30));
    EXPECT_EQ(read.yMax, (1 << 30) - 1);
    EXPECT_EQ(warnings.texts().size(), 2u);
}

TEST(SwfMatrix, WritesOnlyThePartsItHas) {
    struct Case {
        const char *name;
        SwfMatrix value;
        Bytes expected;
    };
    // The scale and rotate parts are written only when set, each behind a flag and with its own
    // five-bit width, while the translation width is always present, so identity is two flags and
    // a zero width in one byte.
    const Case cases[] = {
        {"identity is one zero byte", SwfMatrix::identity(), {0b0'0'00000'0}},
        {"negative translation",
         SwfMatrix::translation(SwfTwips(1), SwfTwips(-1)),
         {0b0'0'00010'0, 0b1'11'00000}},
        {"scale without rotation",
         SwfMatrix::identity().setScale(SwfFixed16::fromRaw(1), SwfFixed16::fromRaw(-1)),
         {0b1'00010'01, 0b11'0'00000}},
        {"rotation without scale",
         SwfMatrix::identity().setRotateSkew(SwfFixed16::fromRaw(-2), SwfFixed16::fromRaw(1)),
         {0b0'1'00010'1, 0b0'01'00000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.value), c.expected);
    }
}

TEST(SwfMatrix, EachPartTakesTheWidthOfItsOwnFields) {
    // A quarter turn at scale 1: cos is 0, the skews are -1.0 and 1.0.
    SwfMatrix matrix = SwfMatrix::translation(SwfTwips(-500), SwfTwips(800))
                           .setScale(SwfFixed16::fromRaw(0), SwfFixed16::fromRaw(0))
                           .setRotateSkew(SwfFixed16::fromDouble(-1), SwfFixed16::fromDouble(1));
    Bytes bytes = bytesOf(matrix);
    SwfBitReader in(bytes);
    swfread::Matrix read = swfread::readMatrix(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(read.hasScale);
    // Scale values of 0 still set the flag but need zero bits per field.
    EXPECT_EQ(read.scaleBits, 0);
    EXPECT_EQ(read.scaleX, 0);
    EXPECT_TRUE(read.hasRotate);
    EXPECT_EQ(read.rotateBits, 18); // 65536 needs 18 signed bits, -65536 only 17
    EXPECT_EQ(read.rotateSkew0, -65536);
    EXPECT_EQ(read.rotateSkew1, 65536);
    // 800 needs 11 signed bits, since 512 ≤ 800 < 1024.
    EXPECT_EQ(read.translateBits, 11);
    EXPECT_EQ(read.translateX, -500);
    EXPECT_EQ(read.translateY, 800);
}

TEST(SwfMatrix, WidestValuesAreClampedToThirtyOneBitsWithAWarning) {
    SwfWarnings::Capture warnings;
    SwfMatrix matrix = SwfMatrix::translation(SwfTwips(INT32_MIN), SwfTwips(-(1 << 30)))
                           .setScale(SwfFixed16::fromRaw(INT32_MAX), SwfFixed16::fromRaw(1));
    Bytes bytes = bytesOf(matrix);
    SwfBitReader in(bytes);
    swfread::Matrix read = swfread::readMatrix(in);
    // Only scale X at INT32_MAX and translate X at INT32_MIN lie outside the 31-bit range;
    // translate Y is exactly -2^30 and fits, which gives two warnings.
    EXPECT_EQ(read.scaleBits, 31);
    EXPECT_EQ(read.scaleX, (1 << 30) - 1);
    EXPECT_EQ(read.translateBits, 31);
    EXPECT_EQ(read.translateX, -(1 << 30));
    EXPECT_EQ(read.translateY, -(1 << 30));
    EXPECT_EQ(warnings.texts().size(), 2u);
}

TEST(SwfColorTransform, WritesThePresentTermsAtTheirSharedWidth) {
    struct Case {
        const char *name;
        SwfColorTransform value;
        Bytes expected;
    };
    // The add and multiply terms come behind two flags and one four-bit width shared by every
    // present term; the multiply of 256 needs ten signed bits and sets the width for all four.
    const Case cases[] = {
        {"no terms", SwfColorTransform::identity(), {0b0'0'0000'00}},
        {"multiply only",
         SwfColorTransform::multiply(0, 256, 0, 128),
         {0b0'1'1010'00, 0b00000000, 0b01000000, 0b00'000000, 0b0000'0010, 0b000000'00}},
        {"negative addition",
         SwfColorTransform::identity().setAdd(-1, 0, 0, 0),
         {0b1'0'0001'1'0, 0b0'0'000000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.value), c.expected);
    }
}

TEST(SwfColorTransform, TermsBeyondFifteenBitsAreClampedWithAWarning) {
    SwfWarnings::Capture warnings;
    SwfColorTransform transform =
        SwfColorTransform::multiply(16383, -16384, 20000, -20000).setAdd(0, 0, 0, 255);
    Bytes bytes = bytesOf(transform);
    SwfBitReader in(bytes);
    swfread::ColorTransform read = swfread::readColorTransform(in);
    // The four-bit width caps terms at 15 bits, -16384..16383, so 20000 and -20000 are clamped
    // with one warning each, while 16383 and -16384 pass unchanged.
    EXPECT_EQ(read.bits, 15);
    EXPECT_EQ(read.multiply, (std::array<int32_t, 4>{16383, -16384, 16383, -16384}));
    EXPECT_EQ(read.add, (std::array<int32_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(warnings.texts().size(), 2u);
}

} // namespace
