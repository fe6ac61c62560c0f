/*
 * Checks the SWF tag writers by writing each tag with SwfBitWriter and parsing the bytes back
 * through the swfread test reader. Each check either compares exact bytes or compares the decoded
 * fields. Each test first resets the shared character-id counter, so the first definition made in
 * a test receives id 1. Cases cover both header forms, bitmaps, text, edit fields, fonts, sounds
 * and buttons, and end with one movie holding every tag kind, whose tag codes are checked in
 * order.
 */
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefineBitsJpeg2.h"
#include "exporter/swf/SwfDefineBitsLossless.h"
#include "exporter/swf/SwfDefineButton2.h"
#include "exporter/swf/SwfDefineEditText.h"
#include "exporter/swf/SwfDefineFont2.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfDefineSound.h"
#include "exporter/swf/SwfDefineText2.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfFrameLabel.h"
#include "exporter/swf/SwfMovie.h"
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfRemoveObject2.h"
#include "exporter/swf/SwfSetBackgroundColor.h"
#include "exporter/swf/SwfShowFrame.h"
#include "exporter/swf/SwfSprite.h"
#include "exporter/swf/SwfStartSound.h"
#include "exporter/swf/SwfWarnings.h"

#include "SwfReader.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

class SwfDefinitionTags : public ::testing::Test {
protected:
    // Ids come from a counter shared across tests; without this reset, the expected id 1 in the
    // bitmap test would depend on which tests ran before it.
    void SetUp() override { SwfCharacterIds::reset(); }

    // Writes the whole tag, header included, into a fresh writer and parses the output as exactly
    // one tag, so the header's code and length are checked along with the body.
    static swfread::Tag roundTrip(const SwfTag &tag) {
        SwfBitWriter out;
        tag.write(out);
        return swfread::readSingleTag(out.bytes());
    }
};

// Values are twips, twenty to a pixel, so tw(10000) is 500 pixels.
SwfTwips tw(int32_t value) { return SwfTwips(value); }

TEST_F(SwfDefinitionTags, ShortControlTagsHaveTheirExactBytes) {
    struct Case {
        const char *name;
        std::unique_ptr<SwfTag> tag;
        Bytes expected;
    };
    // Each short header is one little-endian 16-bit word holding code times 64 plus body length.
    // SetBackgroundColor is 9*64+3 = 0x243, written 0x43 0x02; FrameLabel is 43*64+4 = 0xAC4;
    // RemoveObject2 is 28*64+2 = 0x702, followed by the depth, low byte first.
    Case cases[] = {
        {"ShowFrame", std::make_unique<SwfShowFrame>(), {0x40, 0x00}},
        {"SetBackgroundColor",
         std::make_unique<SwfSetBackgroundColor>(SwfRgb{255, 128, 0}),
         {0x43, 0x02, 255, 128, 0}},
        {"FrameLabel", std::make_unique<SwfFrameLabel>("sf0"), {0xC4, 0x0A, 's', 'f', '0', 0}},
        {"RemoveObject2", std::make_unique<SwfRemoveObject2>(uint16_t{3}), {0x02, 0x07, 3, 0}},
        {"RemoveObject2 widest",
         std::make_unique<SwfRemoveObject2>(uint16_t{65535}),
         {0x02, 0x07, 0xFF, 0xFF}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SwfBitWriter out;
        c.tag->write(out);
        EXPECT_EQ(out.bytes(), c.expected);
    }
}

// The 6-bit length field reserves 63 to announce a following 32-bit length. A label of 61
// characters plus its terminating zero (62 bytes) still fits the short header, while one more
// character forces the long form.
TEST_F(SwfDefinitionTags, BodiesOfSixtyThreeBytesOrMoreTakeTheLongHeader) {
    SwfFrameLabel shortLabel(std::string(61, 'x')); // 62-byte body
    SwfFrameLabel longLabel(std::string(62, 'x'));  // 63-byte body
    swfread::Tag shortTag = roundTrip(shortLabel);
    swfread::Tag longTag = roundTrip(longLabel);
    EXPECT_FALSE(shortTag.longHeader);
    EXPECT_EQ(shortTag.length, 62u);
    EXPECT_TRUE(longTag.longHeader);
    EXPECT_EQ(longTag.length, 63u);
}

// The expected body is the character id 1, the bytes FF D9 FF D8, the file unchanged, and a
// closing FF D9. It reads back with a long header even though the body is only 14 bytes.
TEST_F(SwfDefinitionTags, Jpeg2WrapsTheFileInAnEmptyTableStreamAndAnEndMarker) {
    const Bytes file = {0xFF, 0xD8, 0x12, 0x34, 0xFF, 0xD9};
    SwfDefineBitsJpeg2 jpeg(file);
    swfread::Tag tag = roundTrip(jpeg);
    EXPECT_EQ(tag.code, 21);
    EXPECT_TRUE(tag.longHeader);
    EXPECT_EQ(tag.body, (Bytes{1, 0, 0xFF, 0xD9, 0xFF, 0xD8, 0xFF, 0xD8, 0x12, 0x34, 0xFF, 0xD9,
                               0xFF, 0xD9}));
}

// Format 3 is the colour-mapped form: the colour table, then one index byte per pixel, with each
// row padded to a multiple of four bytes, so a width of 5 becomes 8 bytes per row. The reader
// inflates the compressed data before comparing.
TEST_F(SwfDefinitionTags, LosslessBitmapsHoldTheirTableAndPaddedRowsCompressed) {
    // 5 x 2 pixels: rows pad to 8 bytes.
    const Bytes pixels = {0, 1, 2, 1, 0, 2, 2, 2, 2, 2};
    SwfDefineBitsLossless rgb(5, 2, std::vector<SwfRgb>{{0, 0, 0}, {255, 0, 0}, {1, 2, 3}}, pixels);
    swfread::Lossless read = swfread::decodeLossless(roundTrip(rgb));
    EXPECT_EQ(read.id, 1);
    EXPECT_EQ(read.format, 3);
    EXPECT_EQ(read.width, 5);
    EXPECT_EQ(read.height, 2);
    // Three table entries are recorded as 2.
    EXPECT_EQ(read.tableSizeMinusOne, 2);
    EXPECT_EQ(read.inflated, (Bytes{0, 0, 0, 255, 0, 0, 1, 2, 3, // table
                                    0, 1, 2, 1,   0, 0, 0, 0,    // row 0
                                    2, 2, 2, 2,   2, 0, 0, 0})); // row 1

    // An RGBA table selects tag code 36 and four bytes per entry; the single one-pixel row pads to
    // 4 bytes.
    SwfDefineBitsLossless rgba(1, 1, std::vector<SwfRgba>{{0, 0, 0, 0}, {9, 8, 7, 255}}, Bytes{1});
    swfread::Tag tag = roundTrip(rgba);
    EXPECT_EQ(tag.code, 36);
    read = swfread::decodeLossless(tag);
    EXPECT_EQ(read.inflated, (Bytes{0, 0, 0, 0, 9, 8, 7, 255, 1, 0, 0, 0}));
}

TEST_F(SwfDefinitionTags, LosslessBitmapsRefuseInconsistentInput) {
    const std::vector<SwfRgb> two = {{0, 0, 0}, {1, 1, 1}};
    // Index 2 points past a two-entry table.
    EXPECT_THROW(SwfDefineBitsLossless(2, 1, two, Bytes{0, 2}), SwfException);
    // One index byte for a 2 x 1 image is one too few.
    EXPECT_THROW(SwfDefineBitsLossless(2, 1, two, Bytes{0}), SwfException);
    // An empty table is refused, and so is a table of 257 entries, one more than the
    // size-minus-one byte can record.
    EXPECT_THROW(SwfDefineBitsLossless(1, 1, std::vector<SwfRgb>{}, Bytes{0}), SwfException);
    EXPECT_THROW(SwfDefineBitsLossless(1, 1, std::vector<SwfRgb>(257), Bytes{0}), SwfException);
    // Width 65536 does not fit the 16-bit field, and -1 is negative.
    EXPECT_THROW(SwfDefineBitsLossless(65536, 0, two, Bytes{}), SwfException);
    EXPECT_THROW(SwfDefineBitsLossless(-1, 1, two, Bytes{0}), SwfException);
    // The upper edges are accepted: a 256-entry table and the index 255.
    EXPECT_NO_THROW(SwfDefineBitsLossless(1, 1, std::vector<SwfRgb>(256), Bytes{255}));
}

TEST_F(SwfDefinitionTags, Text2RecordsReadBackWithWidthsFromTheirGlyphs) {
    SwfDefineText2 text(SwfRect{tw(-6), tw(621), tw(0), tw(600)},
                        SwfMatrix::translation(tw(-6), tw(0)));
    SwfDefineText2::Record record;
    record.font = SwfDefineText2::FontUse{5, tw(600)};
    record.color = SwfRgba{255, 255, 255, 255};
    record.xOffset = tw(-6);
    record.yOffset = tw(0);
    record.glyphs = {{0, 351}, {1, 292}};
    text.addRecord(record);

    // Index bits follow the largest glyph index, so 1 needs 1 bit. Advance bits follow the widest
    // signed advance, so 351 needs 9 magnitude bits plus a sign, 10 in all.
    swfread::Text2 read = swfread::decodeText2(roundTrip(text));
    EXPECT_EQ(read.glyphBits, 1);
    EXPECT_EQ(read.advanceBits, 10);
    EXPECT_EQ(read.matrix.translateX, -6);
    ASSERT_EQ(read.records.size(), 1u);
    const swfread::TextRecord &r = read.records[0];
    EXPECT_TRUE(r.hasFont && r.hasColor && r.hasXOffset && r.hasYOffset);
    EXPECT_EQ(r.fontId, 5);
    EXPECT_EQ(r.height, 600);
    EXPECT_EQ(r.xOffset, -6);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(r.glyphs[0].advance, 351);
    EXPECT_EQ(r.glyphs[1].index, 1u);
    EXPECT_EQ(r.glyphs[1].advance, 292);
}

// The 300 glyphs are split 127, 127 and 46, and only the first part carries the font and offset.
// Indices up to 199 need 8 bits, and advances down to -299 need 10 signed bits. The font height
// 70000 is clamped to 65535 and the offset -40000 to -32768.
TEST_F(SwfDefinitionTags, LongTextRecordsContinueInRecordsWithoutStyle) {
    SwfWarnings::Capture warnings;
    SwfDefineText2 text(SwfRect{}, SwfMatrix::identity());
    SwfDefineText2::Record record;
    record.font = SwfDefineText2::FontUse{1, tw(70000)};
    record.xOffset = tw(-40000);
    for (uint32_t i = 0; i < 300; ++i)
        record.glyphs.push_back({i % 200, -static_cast<int32_t>(i)});
    text.addRecord(record);
    // A style-free empty record is still written and reads back as its own record, the fourth.
    text.addRecord(SwfDefineText2::Record{}); // style-free and empty

    swfread::Text2 read = swfread::decodeText2(roundTrip(text));
    EXPECT_EQ(read.glyphBits, 8);
    EXPECT_EQ(read.advanceBits, 10);
    ASSERT_EQ(read.records.size(), 4u);
    EXPECT_EQ(read.records[0].glyphs.size(), 127u);
    EXPECT_EQ(read.records[0].height, 65535);
    EXPECT_EQ(read.records[0].xOffset, -32768);
    EXPECT_FALSE(read.records[1].hasFont || read.records[1].hasXOffset);
    EXPECT_EQ(read.records[1].glyphs.size(), 127u);
    EXPECT_EQ(read.records[2].glyphs.size(), 46u);
    EXPECT_EQ(read.records[2].glyphs.back().advance, -299);
    EXPECT_TRUE(read.records[3].glyphs.empty());
    EXPECT_EQ(warnings.texts().size(), 2u);
}

TEST_F(SwfDefinitionTags, EditTextReadsBackEveryFlagAndField) {
    // The preloader's loading text on a 500 x 260 stage.
    SwfDefineEditText edit(SwfRect{tw(0), tw(10000), tw(2600), tw(5200)});
    edit.readOnly = true;
    edit.multiline = true;
    edit.wordWrap = true;
    edit.noSelect = true;
    edit.font = SwfDefineEditText::FontUse{2, tw(320)};
    edit.textColor = SwfRgba{0, 0, 0, 255};
    edit.layout =
        SwfDefineEditText::Layout{SwfDefineEditText::Align::Center, tw(0), tw(0), tw(0), tw(40)};
    edit.variableName = "_ldMsg123_";
    edit.initialText = "L O A D I N G";

    // Align Center reads back as 2, the bounds keep yMin 2600, and the reserved bit must stay 0.
    swfread::EditText read = swfread::decodeEditText(roundTrip(edit));
    EXPECT_TRUE(read.hasText && read.wordWrap && read.multiline && read.readOnly);
    EXPECT_TRUE(read.hasColor && read.hasFont && read.hasLayout && read.noSelect);
    EXPECT_FALSE(read.password || read.hasMaxLength || read.border || read.html ||
                 read.useOutlines);
    EXPECT_EQ(read.reserved, 0u);
    EXPECT_EQ(read.bounds.yMin, 2600);
    EXPECT_EQ(read.fontId, 2);
    EXPECT_EQ(read.fontHeight, 320);
    EXPECT_EQ(read.align, 2);
    EXPECT_EQ(read.leading, 40);
    EXPECT_EQ(read.variableName, "_ldMsg123_");
    EXPECT_EQ(read.initialText, "L O A D I N G");

    // The second field sets only data-free flags plus maxLength at its 16-bit top, and its
    // variable name reads back empty.
    SwfDefineEditText bare(SwfRect{});
    bare.useOutlines = true;
    bare.border = true;
    bare.password = true;
    bare.html = true;
    bare.maxLength = 65535;
    read = swfread::decodeEditText(roundTrip(bare));
    EXPECT_FALSE(read.hasText || read.hasFont || read.hasLayout || read.hasColor);
    EXPECT_TRUE(read.useOutlines && read.border && read.password && read.html);
    EXPECT_EQ(read.maxLength, 65535);
    EXPECT_EQ(read.variableName, "");
}

// Builds a glyph outline: a style change that moves to (0, -size) and selects fill 1 with no line
// style, then one straight and one curved edge. It reads back as three records with one fill bit
// and no line bits.
SwfShape glyphShape(int32_t size) {
    SwfShape shape;
    SwfShape::StyleChange start;
    start.moves = true;
    start.moveX = tw(0);
    start.moveY = tw(-size);
    start.fillStyle1 = 1;
    start.lineStyle = 0;
    shape.styleChange(start);
    shape.straightEdge(tw(size), tw(0));
    shape.curvedEdge(tw(0), tw(size), tw(-size), tw(0));
    return shape;
}

// With no glyphs, the offset table holds only the code-table offset, so that offset is 2, the
// offset's own narrow size.
TEST_F(SwfDefinitionTags, DeviceFontHasNoGlyphsAndAnEmptyCodeTable) {
    SwfDefineFont2 font("_sans");
    font.bold = true;
    swfread::Font2 read = swfread::decodeFont2(roundTrip(font));
    EXPECT_EQ(read.name, "_sans");
    EXPECT_TRUE(read.ansi && read.bold);
    EXPECT_FALSE(read.hasLayout || read.italic || read.shiftJis || read.unicode ||
                 read.wideOffsets || read.wideCodes);
    EXPECT_TRUE(read.glyphs.empty());
    EXPECT_EQ(read.codeTableOffset, 2u);
}

// Two narrow glyph offsets plus the code-table offset take 6 bytes, hence offsets[0] is 6. The
// advance -40000 is clamped to -32768, which accounts for the one warning expected. The layout
// carries zero-bit bounds rectangles and no kerning.
TEST_F(SwfDefinitionTags, EmbeddedFontReadsBackGlyphsCodesAndLayout) {
    SwfDefineFont2 font("Arial");
    font.italic = true;
    font.layout = SwfDefineFont2::Layout{};
    font.addGlyph(glyphShape(512), 'a', 600);
    font.addGlyph(glyphShape(1024), 'b', -40000);
    SwfWarnings::Capture warnings;
    swfread::Font2 read = swfread::decodeFont2(roundTrip(font));
    EXPECT_TRUE(read.hasLayout && read.ansi && read.italic);
    EXPECT_FALSE(read.bold || read.wideCodes || read.wideOffsets);
    EXPECT_EQ(read.codes, (std::vector<uint16_t>{'a', 'b'}));
    EXPECT_EQ(read.offsets[0], 6u); // two glyph offsets and the code table offset
    EXPECT_EQ(read.advances, (std::vector<int16_t>{600, -32768}));
    ASSERT_EQ(read.glyphs.size(), 2u);
    EXPECT_EQ(read.glyphs[0].fillBits, 1);
    EXPECT_EQ(read.glyphs[0].lineBits, 0);
    ASSERT_EQ(read.glyphs[1].records.size(), 3u);
    EXPECT_EQ(read.glyphs[1].records[0].fill1, 1u);
    EXPECT_EQ(read.glyphs[1].records[2].kind, swfread::ShapeRecord::Kind::CurvedEdge);
    EXPECT_EQ(read.bounds.size(), 2u);
    EXPECT_EQ(read.bounds[0].bits, 0);
    EXPECT_TRUE(read.kerning.empty());
    EXPECT_EQ(warnings.texts().size(), 1u);
}

// 40000 edges of 1000 twips each way push the shape data well past 65535 bytes, so offsets must be
// 32-bit, and the code 0x3042 does not fit one byte. The shape reads back as the move plus 40000
// edges.
TEST_F(SwfDefinitionTags, FontsChooseWideOffsetsAndCodesWhenTheyNeedThem) {
    SwfDefineFont2 font("Big");
    SwfShape big;
    big.moveTo(tw(0), tw(0));
    for (int i = 0; i < 40000; ++i)
        big.straightEdge(tw(1000), tw(-1000));
    font.addGlyph(std::move(big), 0x3042, 1024);
    font.encoding = SwfDefineFont2::Encoding::Unicode;
    swfread::Font2 read = swfread::decodeFont2(roundTrip(font));
    EXPECT_TRUE(read.wideOffsets && read.wideCodes && read.unicode);
    EXPECT_FALSE(read.ansi);
    EXPECT_EQ(read.codes, (std::vector<uint16_t>{0x3042}));
    EXPECT_EQ(read.glyphs[0].records.size(), 40001u);
}

TEST_F(SwfDefinitionTags, SoundAndStartSoundReadBack) {
    SwfDefineSound::Description description;
    description.format = SwfDefineSound::Format::Adpcm;
    description.rate = SwfDefineSound::Rate::Khz22;
    description.sixteenBit = true;
    description.stereo = true;
    description.sampleCount = 123456;
    SwfDefineSound sound(description, Bytes{1, 2, 3});
    swfread::Sound read = swfread::decodeSound(roundTrip(sound));
    // Adpcm and 22 kHz read back as format 1 and rate 2.
    EXPECT_EQ(read.format, 1);
    EXPECT_EQ(read.rate, 2);
    EXPECT_TRUE(read.sixteenBit && read.stereo);
    EXPECT_EQ(read.sampleCount, 123456u);
    EXPECT_EQ(read.data, (Bytes{1, 2, 3}));

    struct Case {
        const char *name;
        SwfStartSound::SoundInfo info;
        Bytes body;
    };
    SwfStartSound::SoundInfo stop;
    stop.syncStop = true;
    SwfStartSound::SoundInfo loop;
    loop.syncNoMultiple = true;
    loop.loopCount = 65535;
    SwfStartSound::SoundInfo once;
    once.syncNoMultiple = true;
    SwfStartSound::SoundInfo everything;
    everything.inPoint = 1;
    everything.outPoint = 2;
    everything.envelope = {{44, 32768, 0}};
    // The flag byte after sound id 7 holds, from the top: two reserved bits, sync stop, sync
    // no-multiple, has envelope, has loops, has out point and has in point. The loop case adds the
    // count 65535 as FF FF. The fullest case writes in point 1 and out point 2 as 32-bit values,
    // then envelope count 1, position 44 as 32 bits, left level 32768 as 00 80, and right level 0.
    const Case cases[] = {
        {"stop", stop, {7, 0, 0b00'1'0'0'0'0'0}},
        {"loop", loop, {7, 0, 0b00'0'1'0'1'0'0, 0xFF, 0xFF}},
        {"play once", once, {7, 0, 0b00'0'1'0'0'0'0}},
        {"in, out and envelope",
         everything,
         {7, 0, 0b00'0'0'1'0'1'1, 1, 0, 0, 0, 2, 0, 0, 0, 1, 44, 0, 0, 0, 0x00, 0x80, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SwfStartSound start(7, c.info);
        swfread::Tag tag = roundTrip(start);
        EXPECT_EQ(tag.body, c.body);
        EXPECT_NO_THROW(swfread::decodeStartSound(tag));
    }
}

// The multiply terms are 8.8 fixed point, so 256 keeps green whole and 128 halves alpha. Codes
// added to one condition merge into a single word: 6 gives 0x08, and 9, 2 and 4 give 0xA1. Each
// condition's size leads to the next, and 0 marks the last.
TEST_F(SwfDefinitionTags, Button2OffsetsLeadToEachCondition) {
    SwfDefineButton2 button;
    SwfDefineButton2::Record hitArea;
    hitArea.hitTest = true;
    hitArea.characterId = 1;
    hitArea.depth = 20;
    hitArea.colorTransform = SwfColorTransform::multiply(0, 256, 0, 128);
    button.addRecord(hitArea);
    SwfButtonCondition &click = button.addCondition().addCode(6);
    click.actions().push("/s0/l1/p1:e0_a2a").gotoFrame2(true);
    SwfButtonCondition &enter = button.addCondition().addCode(9).addCode(2).addCode(4);
    enter.actions().push("/s0/p2:e4_a2b").gotoFrame2(true);

    swfread::Button2 read = swfread::decodeButton2(roundTrip(button));
    EXPECT_FALSE(read.trackAsMenu);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_TRUE(read.records[0].hitTest);
    EXPECT_FALSE(read.records[0].up || read.records[0].over || read.records[0].down);
    EXPECT_EQ(read.records[0].depth, 20);
    EXPECT_EQ(read.records[0].colorTransform.multiply, (std::array<int32_t, 4>{0, 256, 0, 128}));
    EXPECT_FALSE(read.records[0].matrix.hasScale);
    ASSERT_EQ(read.conditions.size(), 2u);
    EXPECT_EQ(read.conditions[0].word, 0x08);
    EXPECT_NE(read.conditions[0].size, 0);
    EXPECT_EQ(read.conditions[0].actions[0].text, "/s0/l1/p1:e0_a2a");
    EXPECT_EQ(read.conditions[1].word, 0xA1);
    EXPECT_EQ(read.conditions[1].size, 0);

    // Passing true sets trackAsMenu, and with no conditions the action offset is 0. A default
    // record, with no state flag set and character 0, is refused.
    SwfDefineButton2 plain(true);
    plain.addRecord(hitArea);
    read = swfread::decodeButton2(roundTrip(plain));
    EXPECT_TRUE(read.trackAsMenu);
    EXPECT_EQ(read.actionOffset, 0);
    EXPECT_THROW(plain.addRecord(SwfDefineButton2::Record{}), SwfException);
}

// Builds a movie with every writer and checks the codes in order: 9 background, 48 font, 32 shape,
// 20 and 21 bitmaps, 33 text, 37 edit text, 14 sound, 34 button, 39 sprite, 43 label, 26 place, 28
// remove, 12 action, 1 show frame. The End tag is not in the reader's list.
TEST_F(SwfDefinitionTags, EveryTagKindReadsBackFromOneMovie) {
    SwfMovie movie;
    movie.add(std::make_unique<SwfSetBackgroundColor>(SwfRgb{255, 255, 255}));
    auto *font = movie.add(std::make_unique<SwfDefineFont2>("_sans"));
    auto *shape = movie.add(std::make_unique<SwfDefineShape3>(SwfRect{}));
    shape->addSolidFill(SwfRgba{});
    auto *bitmap = movie.add(
        std::make_unique<SwfDefineBitsLossless>(1, 1, std::vector<SwfRgb>{{1, 2, 3}}, Bytes{0}));
    movie.add(std::make_unique<SwfDefineBitsJpeg2>(Bytes{0xFF, 0xD8, 0xFF, 0xD9}));
    auto *text = movie.add(std::make_unique<SwfDefineText2>(SwfRect{}, SwfMatrix::identity()));
    text->addRecord({SwfDefineText2::FontUse{font->characterId(), tw(200)}, {}, {}, {}, {}});
    auto *edit = movie.add(std::make_unique<SwfDefineEditText>(SwfRect{}));
    edit->variableName = "a004BC8F0";
    auto *sound =
        movie.add(std::make_unique<SwfDefineSound>(SwfDefineSound::Description{}, Bytes{}));
    auto *button = movie.add(std::make_unique<SwfDefineButton2>());
    button->addRecord({true, false, false, false, shape->characterId(), 20, {}, {}});
    auto *sprite = movie.add(std::make_unique<SwfSprite>(true));
    sprite->add(SwfPlaceObject2::place(1, bitmap->characterId()));
    sprite->add(std::make_unique<SwfStartSound>(sound->characterId(), SwfStartSound::SoundInfo{}));
    sprite->add(std::make_unique<SwfShowFrame>());
    sprite->close();
    movie.add(std::make_unique<SwfFrameLabel>("mainplay"));
    movie.add(SwfPlaceObject2::place(2, sprite->characterId()));
    movie.add(std::make_unique<SwfRemoveObject2>(uint16_t{1}));
    auto *action = movie.add(std::make_unique<SwfDoAction>());
    action->actions().stop();
    movie.add(std::make_unique<SwfShowFrame>());

    // The uncompressed FWS signature and version 5 are expected. The frame count is 1 because only
    // the movie's own ShowFrame counts, not the sprite's.
    swfread::Movie read =
        swfread::readMovie(movie.toBytes(tw(10000), tw(10000), SwfFixed8::fromDouble(25)));
    EXPECT_EQ(read.signature, "FWS");
    EXPECT_EQ(read.version, 5);
    EXPECT_EQ(read.frameCount, 1);
    std::vector<uint16_t> codes;
    for (const swfread::Tag &tag : read.tags)
        codes.push_back(tag.code);
    EXPECT_EQ(codes,
              (std::vector<uint16_t>{9, 48, 32, 20, 21, 33, 37, 14, 34, 39, 43, 26, 28, 12, 1}));
    EXPECT_EQ(swfread::decodeSetBackgroundColor(read.tags[0]), (swfread::Rgba{255, 255, 255}));
    EXPECT_EQ(swfread::decodeFont2(read.tags[1]).name, "_sans");
    EXPECT_EQ(swfread::decodeShape3(read.tags[2]).fills.size(), 1u);
    EXPECT_EQ(swfread::decodeLossless(read.tags[3]).width, 1);
    // Ids are taken from the writer objects, so the checks hold whatever order the definitions
    // were created in.
    EXPECT_EQ(swfread::decodeText2(read.tags[5]).records[0].fontId, font->characterId());
    EXPECT_EQ(swfread::decodeEditText(read.tags[6]).variableName, "a004BC8F0");
    EXPECT_EQ(swfread::decodeSound(read.tags[7]).sampleCount, 0u);
    EXPECT_EQ(swfread::decodeButton2(read.tags[8]).records[0].characterId, shape->characterId());
    const swfread::Tag &spriteTag = read.tags[9];
    EXPECT_EQ(spriteTag.spriteFrameCount, 3);
    ASSERT_EQ(spriteTag.spriteTags.size(), 6u);
    EXPECT_EQ(*swfread::decodePlaceObject2(spriteTag.spriteTags[0]).characterId,
              bitmap->characterId());
    EXPECT_EQ(swfread::decodeStartSound(spriteTag.spriteTags[1]).id, sound->characterId());
    EXPECT_EQ(swfread::decodeFrameLabel(read.tags[10]), "mainplay");
    EXPECT_EQ(swfread::decodePlaceObject2(read.tags[11]).depth, 2);
    EXPECT_EQ(swfread::decodeRemoveObject2(read.tags[12]), 1);
    // 0x07 is the SWF Stop action code.
    EXPECT_EQ(swfread::decodeDoAction(read.tags[13])[0].code, 0x07);
}

} // namespace
