/*
 * Checks SwfBitWriter against hand-worked bytes: little-endian integers, bit fields packed most
 * significant bit first and zero-padded by align, terminated strings, and signed runs whose count
 * field comes from their widest value. It also checks the width helpers. A writer streaming into a
 * Sink must give the same bytes as one that keeps them, and misuse must end the process.
 */
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Pairs a sequence of writes with the exact bytes it must leave.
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
             // 5 in 3 bits is 101, and align fills the rest of the byte with zeros.
             w.writeUnsignedBits(5, 3);
             w.align();
         },
         {0b101'00000}},
        {"signed -1 in one bit",
         [](SwfBitWriter &w) {
             // -1 fits a single signed bit as 1.
             w.writeSignedBits(-1, 1);
             w.align();
         },
         {0b1'0000000}},
        {"fields share a byte",
         [](SwfBitWriter &w) {
             // -2 in 2 bits is 10, followed by 111 and three zero padding bits.
             w.writeSignedBits(-2, 2);
             w.writeUnsignedBits(0b111, 3);
             w.align();
         },
         {0b10'111'000}},
        {"field across bytes",
         [](SwfBitWriter &w) {
             // Nine ones fill one byte and the top bit of the next.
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
             // The run writes a 5-bit count and then each field in that many bits. All zeros need
             // width 0, so only the five count bits appear.
             w.writeSignedRun(5, fields, "test");
             w.align();
         },
         {0b00000'000}},
        {"signed run width from its widest field",
         [](SwfBitWriter &w) {
             int32_t fields[] = {-1, 1};
             // -1 and 1 both fit 2 signed bits, so the bits are count 00010, then 11 and 01, then
             // padding.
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
    // 20000 is clamped to 16383. The bits are count 1111 followed by 011111111111111, then five
    // padding bits.
    int32_t fields[] = {20000}; // a 4-bit count allows 15 bits: -16384 to 16383
    writer.writeSignedRun(4, fields, "colour transform term");
    writer.align();
    EXPECT_EQ(writer.bytes(), (Bytes{0b1111'0111, 0b11111111, 0b111'00000}));
    ASSERT_EQ(warnings.texts().size(), 1u);
    // The warning must name both the field and the value before clamping.
    EXPECT_NE(warnings.texts()[0].find("colour transform term"), std::string::npos);
    EXPECT_NE(warnings.texts()[0].find("20000"), std::string::npos);
}

TEST(SwfBitWriter, FieldWidthsAreTheSmallestThatHoldTheValue) {
    struct Case {
        int32_t value;
        int signedBits;
    };
    // Signed width includes the sign bit: 1 needs 2 bits (01), -1 needs 1, and 0 needs none.
    const Case signedCases[] = {{0, 0},          {1, 2},         {-1, 1},      {2, 3},
                                {-2, 2},         {16383, 15},    {-16384, 15}, {16384, 16},
                                {INT32_MAX, 32}, {INT32_MIN, 32}};
    for (const Case &c : signedCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SwfBitWriter::signedWidth(c.value), c.signedBits);
    }
    // Unsigned width is the plain bit length, for example 255 needs 8 and 256 needs 9.
    EXPECT_EQ(SwfBitWriter::unsignedWidth(0), 0);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(1), 1);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(255), 8);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(256), 9);
    EXPECT_EQ(SwfBitWriter::unsignedWidth(UINT32_MAX), 32);
}

TEST(SwfBitWriter, RefusesAStringWithAZeroInside) {
    SwfBitWriter writer;
    // A reader stops a string at its first zero byte, so an embedded zero would cut it short.
    EXPECT_THROW(writer.writeString(std::string("a\0b", 3)), SwfException);
}

// A record inside a record, with a body of 70 bytes (long header).
void writeNestedRecord(SwfBitWriter &out, int seed) {
    // beginRecord returns a mark, and endRecord writes the header for tag 39 around the bytes
    // since it. The 70-byte body is past what the six-bit short length holds.
    const size_t mark = out.beginRecord();
    for (int i = 0; i < 70; ++i)
        out.writeU8(static_cast<uint8_t>(seed + i));
    out.endRecord(mark, 39, false);
}

// Collects what a streaming writer hands on, and the most it ever held back.
class CollectingSink : public SwfBitWriter::Sink {
public:
    // Appends each piece in order and counts the calls.
    void take(const uint8_t *data, size_t size) override {
        bytes.insert(bytes.end(), data, data + size);
        ++pieces;
    }
    Bytes bytes;
    int pieces = 0;
};

// The same tags, bit runs and blocks give the same bytes whether the writer keeps them or
// streams them; the streaming one hands them on in pieces and holds back no whole movie.
TEST(SwfBitWriter, AStreamingWriterGivesTheBytesOfAKeepingOne) {
    // A block longer than kStreamBlock makes a single write span more than one stream block.
    const Bytes block(SwfBitWriter::kStreamBlock + 5, 0x5A);
    auto write = [&](SwfBitWriter &out, size_t &mostHeld) {
        mostHeld = 0;
        for (int i = 0; i < 20000; ++i) {
            const size_t mark = out.beginRecord();
            out.writeFlag(i % 2 == 1);
            const int32_t run[] = {i, -i, 3};
            out.writeSignedRun(5, run, "test run");
            out.align();
            if (i % 100 == 0) // a nested record and a body past the short header's reach
                writeNestedRecord(out, i);
            out.endRecord(mark, 26, false);
            // Records the most bytes the writer holds at any record end.
            mostHeld = std::max(mostHeld, out.bytes().size());
        }
        out.writeBytes(block);
        out.writeU16(uint16_t{0});
    };
    SwfBitWriter keeping;
    size_t keptMost = 0;
    write(keeping, keptMost);

    CollectingSink sink;
    SwfBitWriter streaming(sink);
    size_t streamedMost = 0;
    write(streaming, streamedMost);
    // size counts bytes already handed to the sink, so it matches the keeping writer before the
    // flush.
    EXPECT_EQ(streaming.size(), keeping.size());
    // The flush hands on what is still held, after which the sink has the whole output.
    streaming.flush();
    EXPECT_TRUE(sink.bytes == keeping.bytes());
    // More than three pieces shows the output left in stages rather than in one piece at the end.
    EXPECT_GT(sink.pieces, 3);
    // Held bytes never exceed one stream block by more than about one record.
    EXPECT_LT(streamedMost, SwfBitWriter::kStreamBlock + 200);
}

TEST(SwfBitWriterDeathTest, StopsOnAByteWriteInsideABitRun) {
    // A byte write while a bit run is open must end the process with a message about the byte
    // boundary.
    EXPECT_DEATH(
        {
            SwfBitWriter writer;
            writer.writeFlag(true);
            writer.writeU8(uint8_t{1});
        },
        "byte boundary");
}

TEST(SwfBitWriterDeathTest, StopsOnAValueWiderThanItsField) {
    // 2 needs 3 signed bits, so writing it in 2 bits must end the process.
    EXPECT_DEATH(
        {
            SwfBitWriter writer;
            writer.writeSignedBits(2, 2);
        },
        "fits its signed bit field");
}

} // namespace
