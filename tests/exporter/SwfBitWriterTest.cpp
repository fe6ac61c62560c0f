#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfWarnings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct WriteCase {
    const char *name;
    std::function<void(SwfBitWriter &)> write;
    Bytes expected;
};

TEST(SwfBitWriter, WritesIntegersAndBitFieldsAsTheFormatLaysThemOut) {
    const WriteCase cases[] = {
        {"u16 little-endian", [](SwfBitWriter &w) { w.writeU16(uint16_t{0x1234}); }, {0x34, 0x12}},
        {"s16 negative", [](SwfBitWriter &w) { w.writeS16(int16_t{-2}); }, {0xFE, 0xFF}},
        {"u32 little-endian",
         [](SwfBitWriter &w) { w.writeU32(uint32_t{0x01020304}); },
         {0x04, 0x03, 0x02, 0x01}},
        {"u32 widest", [](SwfBitWriter &w) { w.writeU32(UINT32_MAX); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"unsigned field padded",
         [](SwfBitWriter &w) {
             w.writeUnsignedBits(5, 3);
             w.align();
         },
         {0b101'00000}},
        {"signed -1 in one bit",
         [](SwfBitWriter &w) {
             w.writeSignedBits(-1, 1);
             w.align();
         },
         {0b1'0000000}},
        {"fields share a byte",
         [](SwfBitWriter &w) {
             w.writeSignedBits(-2, 2);
             w.writeUnsignedBits(0b111, 3);
             w.align();
         },
         {0b10'111'000}},
        {"field across bytes",
         [](SwfBitWriter &w) {
             w.writeUnsignedBits(0x1FF, 9);
             w.align();
         },
         {0b11111111, 0b1'0000000}},
        {"zero-width field writes nothing",
         [](SwfBitWriter &w) {
             w.writeUnsignedBits(0, 0);
             w.align();
         },
         {}},
        {"unsigned 32 bits",
         [](SwfBitWriter &w) { w.writeUnsignedBits(UINT32_MAX, 32); },
         {0xFF, 0xFF, 0xFF, 0xFF}},
        {"signed 32 bits at its lowest",
         [](SwfBitWriter &w) { w.writeSignedBits(INT32_MIN, 32); },
         {0x80, 0x00, 0x00, 0x00}},
        {"string with terminator", [](SwfBitWriter &w) { w.writeString("ab"); }, {'a', 'b', 0x00}},
        {"empty string", [](SwfBitWriter &w) { w.writeString(""); }, {0x00}},
        {"signed run at zero",
         [](SwfBitWriter &w) {
             int32_t fields[] = {0, 0};
             w.writeSignedRun(5, fields, "test");
             w.align();
         },
         {0b00000'000}},
        {"signed run width from its widest field",
         [](SwfBitWriter &w) {
             int32_t fields[] = {-1, 1};
             w.writeSignedRun(5, fields, "test");
             w.align();
         },
         {0b00010'11'0, 0b1'0000000}},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        SwfBitWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.bytes(), c.expected);
    }
}

TEST(SwfBitWriter, SignedRunClampsAValueWiderThanItsCountFieldAndReportsIt) {
    SwfWarnings::Capture warnings;
    SwfBitWriter writer;
    int32_t fields[] = {20000}; // a 4-bit count allows 15 bits: -16384 to 16383
    writer.writeSignedRun(4, fields, "colour transform term");
    writer.align();
    EXPECT_EQ(writer.bytes(), (Bytes{0b1111'0111, 0b11111111, 0b111'00000}));
    ASSERT_EQ(warnings.texts().size(), 1u);
    EXPECT_NE(warnings.texts()[0].find("colour transform term"), std::string::npos);
    EXPECT_NE(warnings.texts()[0].find("20000"), std::string::npos);
}

TEST(SwfBitWriter, FieldWidthsAreTheSmallestThatHoldTheValue) {
    struct Case {
        int32_t value;
        int signedBits;
    };
    const Case signedCases[] = {{0, 0},          {1, 2},         {-1, 1},      {2, 3},
                                {-2, 2},         {16383, 15},    {-16384, 15}, {16384, 16},
                                {INT32_MAX, 32}, {INT32_MIN, 32}};
    for (const Case &c : signedCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SwfBitWriter::signedWidth(c.value), c.signedBits);
    }
    EXPECT_EQ(SwfBitWriter::unsignedWidth(0), 0);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(1), 1);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(255), 8);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(256), 9);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(UINT32_MAX), 32);
}

TEST(SwfBitWriter, RefusesAStringWithAZeroInside) {
    SwfBitWriter writer;
    EXPECT_THROW(writer.writeString(std::string("a\0b", 3)), SwfException);
}

TEST(SwfBitWriterDeathTest, StopsOnAByteWriteInsideABitRun) {
    EXPECT_DEATH(
        {
            SwfBitWriter writer;
            writer.writeFlag(true);
            writer.writeU8(uint8_t{1});
        },
        "byte boundary");
}

TEST(SwfBitWriterDeathTest, StopsOnAValueWiderThanItsField) {
    EXPECT_DEATH(
        {
            SwfBitWriter writer;
            writer.writeSignedBits(2, 2);
        },
        "fits its signed bit field");
}

} // namespace
