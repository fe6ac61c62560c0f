/*
 * Checks the PlaceObject2 body byte by byte: the flag byte, then depth, character id and each
 * optional part in a fixed order. It then decodes one placement with a rotated matrix. From the
 * top bit down, the flag bits are clip actions, clip depth, name, ratio, colour transform, matrix,
 * character and move.
 */
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"

#include "SwfReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes only the body, without the tag header, so the expected bytes start at the flag byte.
Bytes bodyOf(const SwfPlaceObject2 &place) {
    SwfBitWriter out;
    place.writeBody(out);
    return out.bytes();
}

TEST(SwfPlaceObject2, FlagsFollowThePartsPresent) {
    struct Case {
        const char *name;
        std::function<std::unique_ptr<SwfPlaceObject2>()> make;
        Bytes expected;
    };
    // In the negative translation case the matrix has no scale or rotate, a translate width of 7
    // (00111), then -20 as 1101100 and -40 as 1011000, padded to a byte. The colour case has only
    // multiply terms, 10 bits each because 256 needs 10 signed bits. An identity matrix and an
    // identity transform each collapse to one zero byte.
    const Case cases[] = {
        {"new character, nothing else",
         [] { return SwfPlaceObject2::place(1, 2); },
         {0b0'0'0'0'0'0'1'0, 1, 0, 2, 0}},
        {"move with a negative translation",
         [] {
             auto p = SwfPlaceObject2::modify(3);
             p->matrix = SwfMatrix::translation(SwfTwips(-20), SwfTwips(-40));
             return p;
         },
         {0b0'0'0'0'0'1'0'1, 3, 0, 0b0'0'00111'1, 0b101100'10, 0b11000'000}},
        {"named new character",
         [] {
             auto p = SwfPlaceObject2::place(2, 7);
             p->name = "s0";
             return p;
         },
         {0b0'0'1'0'0'0'1'0, 2, 0, 7, 0, 's', '0', 0}},
        {"move with a colour transform",
         [] {
             auto p = SwfPlaceObject2::modify(20);
             p->colorTransform = SwfColorTransform::multiply(0, 256, 0, 128);
             return p;
         },
         {0b0'0'0'0'1'0'0'1, 20, 0, 0b0'1'1010'00, 0b00000000, 0b01000000, 0b00'000000, 0b0000'0010,
          0b000000'00}},
        {"identity matrix at the widest depth",
         [] {
             auto p = SwfPlaceObject2::place(65535, 65535);
             p->matrix = SwfMatrix::identity();
             return p;
         },
         {0b0'0'0'0'0'1'1'0, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"every optional part",
         [] {
             auto p = SwfPlaceObject2::place(1, 4);
             p->matrix = SwfMatrix::identity();
             p->colorTransform = SwfColorTransform::identity();
             p->ratio = 0;
             p->name = "";
             p->clipDepth = 0;
             return p;
         },
         {0b0'1'1'1'1'1'1'0, 1, 0, 4, 0, 0x00, 0x00, 0, 0, 0x00, 0, 0}},
        {"replace: move and a character",
         [] {
             auto p = SwfPlaceObject2::modify(5);
             p->characterId = 9;
             return p;
         },
         {0b0'0'0'0'0'0'1'1, 5, 0, 9, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bodyOf(*c.make()), c.expected);
    }
}

TEST(SwfPlaceObject2, RotatedPlacementWithNegativeTranslationReadsBack) {
    // A quarter turn: scale terms 0 (has-scale set), skews -1.0 and 1.0.
    auto place = SwfPlaceObject2::modify(4);
    place->matrix = SwfMatrix::translation(SwfTwips(-500), SwfTwips(-800))
                        .setScale(SwfFixed16::fromRaw(0), SwfFixed16::fromRaw(0))
                        .setRotateSkew(SwfFixed16::fromRaw(-65536), SwfFixed16::fromRaw(65536));
    // The matrix starts with has-scale 1 and scale width 0. Then come has-rotate 1 and width 18,
    // since 65536 needs 17 bits plus a sign, and finally translate width 11 for -800.
    EXPECT_EQ(bodyOf(*place),
              (Bytes{0b0'0'0'0'0'1'0'1, 4, 0, 0b1'00000'1'1, 0b0010'1100, 0b00000000, 0b000000'01,
                     0b00000000, 0b00000000, 0b01011'110, 0b00001100, 0b10011100, 0b000'00000}));

    SwfBitWriter out;
    place->write(out);
    swfread::PlaceObject2 read = swfread::decodePlaceObject2(swfread::readSingleTag(out.bytes()));
    EXPECT_TRUE(read.move);
    EXPECT_FALSE(read.characterId.has_value());
    ASSERT_TRUE(read.matrix.has_value());
    EXPECT_TRUE(read.matrix->hasScale);
    EXPECT_EQ(read.matrix->rotateSkew0, -65536);
    EXPECT_EQ(read.matrix->rotateSkew1, 65536);
    EXPECT_EQ(read.matrix->translateX, -500);
    EXPECT_EQ(read.matrix->translateY, -800);
    EXPECT_FALSE(read.colorTransform.has_value());
}

TEST(SwfPlaceObject2, APlacementWithoutCharacterThatDoesNotMoveIsRefused) {
    // Construction at depth 1 without move or character succeeds, and only writing the body
    // throws.
    SwfPlaceObject2 place(1, false);
    SwfBitWriter out;
    EXPECT_THROW(place.writeBody(out), SwfException);
}

} // namespace
