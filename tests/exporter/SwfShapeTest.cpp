/*
 * Checks the shape records and DefineShape3 tags that the exporter writes, either against exact
 * bit patterns or by reading the bytes back through the test-side swfread decoder. Each case
 * builds an SwfShape through moveTo, styleChange and edge calls. writeRecords then serialises it,
 * and the fill and line style counts passed to it fix the width of the style indices.
 * SwfDefineShape3 holds such a shape, reached through shape(). It collects fills and line styles
 * whose 1-based indices the records refer to, and write emits the whole tag. Tag tests call
 * SwfCharacterIds::reset first so the first shape gets id 1, and SwfWarnings::Capture counts the
 * warnings raised by clamping.
 */
#include "exporter/swf/SwfShape.h"
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfWarnings.h"

#include "SwfBitReader.h"
#include "SwfReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;
using Kind = swfread::ShapeRecord::Kind;

// Wraps a raw twip count, so the cases below read as exact integers with no pixel conversion.
SwfTwips tw(int32_t value) { return SwfTwips(value); }

TEST(SwfShape, RecordsEncodeWithTheirNarrowestWidths) {
    struct Case {
        const char *name;
        std::function<void(SwfShape &)> build;
        uint32_t fills;
        uint32_t lines;
        Bytes expected;
    };
    // Every expected pattern ends with the six zero bits of the end record, padded with zeros to a
    // whole byte; writeRecords adds that end record itself, which is why the empty build gives one
    // zero byte. Edge deltas take the fewest signed bits that hold them, but never fewer than two,
    // so a zero-length edge and a one-twip edge both use two-bit fields.
    const Case cases[] = {
        {"only the end record", [](SwfShape &) {}, 0, 0, {0b000000'00}},
        {"zero-length edge",
         [](SwfShape &s) { s.straightEdge(tw(0), tw(0)); },
         0,
         0,
         {0b1'1'0000'0'0, 0b00'000000}},
        {"vertical edge upwards",
         [](SwfShape &s) { s.straightEdge(tw(0), tw(-1)); },
         0,
         0,
         {0b1'1'0000'0'1, 0b11'000000}},
        {"horizontal edge",
         [](SwfShape &s) { s.straightEdge(tw(1), tw(0)); },
         0,
         0,
         {0b1'1'0000'0'0, 0b01'000000}},
        {"general edge",
         [](SwfShape &s) { s.straightEdge(tw(3), tw(-2)); },
         0,
         0,
         {0b1'1'0001'1'0, 0b11'110'000, 0b000'00000}},
        {"curved edge",
         [](SwfShape &s) { s.curvedEdge(tw(1), tw(-1), tw(0), tw(2)); },
         0,
         0,
         {0b1'0'0001'00, 0b1'111'000'0, 0b10'000000}},
        {"move to the origin",
         [](SwfShape &s) { s.moveTo(tw(0), tw(0)); },
         0,
         0,
         {0b0'0'0'0'0'1'00, 0b000'00000, 0b0'0000000}},
        {"fill style 1 on the right",
         [](SwfShape &s) {
             // With one fill style the index needs one bit, so fill style 1 is the single bit 1.
             SwfShape::StyleChange change;
             change.fillStyle1 = 1;
             s.styleChange(change);
         },
         1,
         0,
         {0b0'0'0'1'0'0'1'0, 0b00000'000}},
        {"move with fill and line",
         [](SwfShape &s) {
             // Moving to (2, -3) needs three signed bits, since -3 is 101, so the move width is
             // three; with one fill and one line style each index takes a single bit, and a
             // lineStyle of 0 is still written with its flag set because the field was assigned.
             SwfShape::StyleChange change;
             change.moves = true;
             change.moveX = tw(2);
             change.moveY = tw(-3);
             change.fillStyle1 = 1;
             change.lineStyle = 0;
             s.styleChange(change);
         },
         1,
         1,
         {0b0'0'1'1'0'1'00, 0b011'010'10, 0b1'1'0'00000, 0b0'0000000}},
        {"an explicit end is written once",
         [](SwfShape &s) {
             // Calling end before writeRecords must not add a second end record; the bytes match
             // the plain horizontal edge case.
             s.straightEdge(tw(1), tw(0));
             s.end();
         },
         0,
         0,
         {0b1'1'0000'0'0, 0b01'000000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SwfShape shape;
        c.build(shape);
        SwfBitWriter out;
        shape.writeRecords(out, c.fills, c.lines);
        EXPECT_EQ(out.bytes(), c.expected);
    }
}

TEST(SwfShape, EdgesTooLongForOneRecordAreSplitWithoutLosingTheEndPoint) {
    SwfWarnings::Capture warnings;
    SwfShape shape;
    shape.straightEdge(tw(200000), tw(0));
    shape.straightEdge(tw(-200000), tw(70000));
    shape.curvedEdge(tw(100000), tw(0), tw(0), tw(-100000));
    // The last curve's deltas sit at the int32 extremes, far beyond what the 17-bit fields of one
    // record can hold, so the encoder has to cut it into several records.
    shape.curvedEdge(tw(-3), tw(INT32_MAX), tw(7), tw(INT32_MIN));

    SwfBitWriter out;
    shape.writeRecords(out, 0, 0);
    SwfBitReader in(out.bytes());
    std::vector<swfread::ShapeRecord> records = swfread::readShapeRecords(in, 0, 0);
    EXPECT_TRUE(in.atEnd());

    // The sums are kept in int64 because adding the pieces of INT32_MAX and INT32_MIN in int32
    // would overflow; each record adds its delta and anchor, which together give the point it ends
    // at.
    int64_t x = 0, y = 0;
    for (const swfread::ShapeRecord &record : records) {
        // numBits is the stored width field, the bit count minus two, so 15 is the widest a record
        // can declare.
        EXPECT_LE(record.numBits, 15);
        x += record.deltaX + record.anchorX;
        y += record.deltaY + record.anchorY;
    }
    EXPECT_EQ(x, 200000 - 200000 + 100000 - 3 + 7);
    EXPECT_EQ(y, 70000 - 100000 + int64_t{INT32_MAX} + INT32_MIN);
    // More than four records and no warning show that the long edges were split rather than
    // clamped.
    EXPECT_GT(records.size(), 4u);
    EXPECT_TRUE(warnings.texts().empty());
}

TEST(SwfShape, RefusesMeaninglessOrInconsistentRecords) {
    SwfShape shape;
    // A style change with no field set means nothing and is refused as soon as it is added.
    EXPECT_THROW(shape.styleChange(SwfShape::StyleChange{}), SwfException);

    SwfShape selects;
    SwfShape::StyleChange change;
    change.fillStyle0 = 2;
    selects.styleChange(change);
    SwfBitWriter out;
    // Fill index 2 is accepted by styleChange but refused by writeRecords, where the fill count of
    // 1 is first known.
    EXPECT_THROW(selects.writeRecords(out, 1, 0), SwfException);

    SwfShape ended;
    ended.end();
    // After end, the shape takes no more edges.
    EXPECT_THROW(ended.straightEdge(tw(1), tw(1)), SwfException);
}

TEST(SwfDefineShape3, StageRectangleReadsBackWithItsStyleAndEdges) {
    SwfCharacterIds::reset();
    SwfDefineShape3 shape(SwfRect{tw(-5000), tw(5000), tw(-5000), tw(5000)});
    uint32_t fill = shape.addSolidFill(SwfRgba{255, 255, 255, 255});
    // Fill indices are 1-based, since 0 in a style change means no fill.
    EXPECT_EQ(fill, 1u);
    SwfShape::StyleChange start;
    start.moves = true;
    start.moveX = tw(5000);
    start.moveY = tw(-5000);
    start.fillStyle1 = fill;
    shape.shape().styleChange(start);
    shape.shape().straightEdge(tw(0), tw(10000));
    shape.shape().straightEdge(tw(-10000), tw(0));
    shape.shape().straightEdge(tw(0), tw(-10000));
    shape.shape().straightEdge(tw(10000), tw(0));
    shape.shape().end();

    SwfBitWriter out;
    shape.write(out);
    swfread::Shape3 read = swfread::decodeShape3(swfread::readSingleTag(out.bytes()));
    EXPECT_EQ(read.id, 1);
    EXPECT_EQ(read.bounds.xMin, -5000);
    EXPECT_EQ(read.bounds.yMax, 5000);
    ASSERT_EQ(read.fills.size(), 1u);
    EXPECT_EQ(read.fills[0].type, 0x00);
    EXPECT_EQ(read.fills[0].color, (swfread::Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(read.lines.empty());
    EXPECT_EQ(read.fillBits, 1);
    EXPECT_EQ(read.lineBits, 0);
    // Five records: the style change and four edges; the reader leaves out the end record.
    ASSERT_EQ(read.records.size(), 5u);
    EXPECT_TRUE(read.records[0].moveTo);
    EXPECT_TRUE(read.records[0].fill1Flag);
    EXPECT_EQ(read.records[0].fill1, 1u);
    EXPECT_EQ(read.records[0].moveX, 5000);
    EXPECT_EQ(read.records[0].moveY, -5000);
    EXPECT_TRUE(read.records[1].vertical);
    EXPECT_EQ(read.records[1].deltaY, 10000);
    // 10000 needs 15 signed bits, stored as 15 - 2 = 13.
    EXPECT_EQ(read.records[1].numBits, 13);
    EXPECT_FALSE(read.records[2].vertical);
    EXPECT_EQ(read.records[2].deltaX, -10000);
}

TEST(SwfDefineShape3, LineStylesAndBitmapFillsReadBack) {
    SwfCharacterIds::reset();
    SwfWarnings::Capture warnings;
    SwfDefineShape3 shape(SwfRect{tw(-1000), tw(1000), tw(-500), tw(500)});
    shape.addLineStyle(tw(60), SwfRgba{255, 255, 255, 255});
    // 70000 twips exceeds the 16-bit width field and is clamped to 65535; this is the one warning
    // counted at the end.
    shape.addLineStyle(tw(70000), SwfRgba{1, 2, 3, 0});
    SwfMatrix fit = SwfMatrix::translation(tw(-1000), tw(-500))
                        .setScale(SwfFixed16::fromRaw(655360), SwfFixed16::fromRaw(655360));
    EXPECT_EQ(shape.addBitmapFill(SwfDefineShape3::BitmapFill::Clipped, 9, fit), 1u);
    SwfShape::StyleChange start;
    start.moves = true;
    start.moveX = tw(1000);
    start.moveY = tw(-500);
    start.fillStyle0 = 1;
    start.lineStyle = 2;
    shape.shape().styleChange(start);
    shape.shape().straightEdge(tw(-2000), tw(0));

    SwfBitWriter out;
    shape.write(out);
    swfread::Shape3 read = swfread::decodeShape3(swfread::readSingleTag(out.bytes()));
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].width, 60);
    EXPECT_EQ(read.lines[1].width, 65535);
    EXPECT_EQ(read.lines[1].color, (swfread::Rgba{1, 2, 3, 0}));
    ASSERT_EQ(read.fills.size(), 1u);
    EXPECT_EQ(read.fills[0].type, 0x41);
    EXPECT_EQ(read.fills[0].bitmapId, 9);
    EXPECT_EQ(read.fills[0].matrix.scaleX, 655360);
    EXPECT_EQ(read.fills[0].matrix.translateY, -500);
    // Two line styles make index 2 the largest, which needs two bits.
    EXPECT_EQ(read.lineBits, 2);
    EXPECT_EQ(read.records[0].line, 2u);
    EXPECT_EQ(read.records[0].fill0, 1u);
    EXPECT_EQ(warnings.texts().size(), 1u);
}

TEST(SwfDefineShape3, ManyStylesUseTheExtendedCount) {
    SwfCharacterIds::reset();
    SwfDefineShape3 shape(SwfRect{});
    // 300 fills exceed 255, so the style count is written in its extended form.
    for (int i = 0; i < 300; ++i)
        shape.addSolidFill(SwfRgba{});
    SwfShape::StyleChange change;
    change.fillStyle0 = 300;
    shape.shape().styleChange(change);
    SwfBitWriter out;
    shape.write(out);
    swfread::Tag tag = swfread::readSingleTag(out.bytes());
    // 300 solid fills of five bytes each make the body far larger than a short tag header can
    // state, so the long header is used.
    EXPECT_TRUE(tag.longHeader);
    swfread::Shape3 read = swfread::decodeShape3(tag);
    EXPECT_EQ(read.fills.size(), 300u);
    // Index 300 lies below 512 and needs nine bits.
    EXPECT_EQ(read.fillBits, 9);
    EXPECT_EQ(read.records[0].fill0, 300u);
}

} // namespace
