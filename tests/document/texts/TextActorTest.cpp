/*
 * Tests the single-line TextActor. The first tests cover its defaults, the width rule each
 * alignment applies through widthFor and resizing, and text measurement scaled from a reference
 * height. Later tests cover design and play-time font styles, the property list and property
 * edits, the description and script kinds, and clone. The last tests check the records for design,
 * copy and player files and reads from every version with that version's font form. Widths are
 * checked against kHelloAt100, the width "Hello" needs at an actor height of 100.
 */
#include "TextsTestSupport.h"

#include "document/production/ReadObjectTracker.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "model/property/ChoiceProperty.h"
#include "model/property/FontProperty.h"
#include "model/property/StringProperty.h"
#include "platform/TextEngine.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"
#include "util/TextMeasure.h"

#include <gtest/gtest.h>

using namespace elementtest;
using namespace textstest;

namespace {

// Colours keep red in the low byte, as the description test shows by printing 0x0000FF as (255, 0,
// 0), so this value is blue.
constexpr uint32_t kBlue = 0xFF0000;

// "Hello" in "Arial" (Liberation Sans stands in) at the reference height measures 1930 pixels,
// so at an actor height of 100 it needs 193.
constexpr int32_t kHelloAt100 = 193;

// setAlignment may apply the width rule and record a change. Dropping the history afterwards lets
// each test count only its own undo steps.
Owned<TextActor> textActor(const std::string &text, int16_t width, int16_t height,
                           int8_t alignment = TextActor::kCenterAlign) {
    Owned<TextActor> actor(new TextActor(text, kBlue, 5, 6, width, height));
    actor->setAlignment(alignment); // never narrows a box that is wide enough
    ChangeManager::dropHistory();
    return actor;
}

// The font of the reference height, as the caller of scaledTextWidth selects it.
std::shared_ptr<const platform::Font> referenceArial() {
    // The weight, char set and face match a new actor's font; only the height differs, set to
    // TextActor::referenceHeight.
    LogFont font;
    font.lfHeight = TextActor::referenceHeight;
    font.lfWeight = 400;
    font.lfCharSet = 1;
    font.setFaceName("Arial");
    return platform::Font::cached(fontSpecOf(font));
}

} // namespace

using TextActorTest = TextsTest;

TEST_F(TextActorTest, NewActorIsCentredArialAndKeepsTheWidthPassed) {
    // The text is far wider than 20 pixels: the constructor applies no width rule.
    TextActor actor("Hello", kBlue, 1, 2, 20, 100);
    EXPECT_EQ(TextActor::kCenterAlign, actor.getAlignment());
    EXPECT_EQ("Arial", actor.getFont().faceName());
    EXPECT_EQ(400, actor.getFont().lfWeight);
    EXPECT_EQ(10, actor.getFont().lfHeight);
    EXPECT_EQ(1, actor.getFont().lfCharSet);
    int16_t width = 0;
    int16_t height = 0;
    actor.getSize(width, height);
    EXPECT_EQ(20, width);
    EXPECT_EQ("Hello", actor.getCurrentText());
    EXPECT_EQ(actor.getFont(), actor.getCurrentFont());
    // The constructor records no undo step.
    EXPECT_EQ(0u, undoCount());
}

TEST_F(TextActorTest, WidthForFollowsTheAlignmentRule) {
    struct Row {
        int8_t alignment;
        int32_t proposed;
        int32_t expected;
    };
    // Left, centre and right grow a narrow box to the text width and keep a wide one, so 100
    // becomes 193 while 300 stays. Stretch keeps the box as given but never below 1. Auto width
    // always takes the text width, even shrinking 300 to 193, and an unknown alignment keeps the
    // box.
    const Row rows[] = {
        {TextActor::kLeftAlign, 100, kHelloAt100},
        {TextActor::kCenterAlign, 100, kHelloAt100},
        {TextActor::kRightAlign, 100, kHelloAt100},
        {TextActor::kStretch, 100, 100},
        {TextActor::kAutoWidth, 100, kHelloAt100},
        {TextActor::kLeftAlign, 300, 300},
        {TextActor::kCenterAlign, 300, 300},
        {TextActor::kRightAlign, 300, 300},
        {TextActor::kStretch, 300, 300},
        {TextActor::kAutoWidth, 300, kHelloAt100},
        {TextActor::kStretch, 0, 1},
        {TextActor::kStretch, -5, 1},
        {TextActor::kCenterAlign, 0, kHelloAt100},
        {7, 250, 250}, // unknown: the box wins
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "alignment " << int(row.alignment) << ", width " << row.proposed);
        Owned<TextActor> actor = textActor("Hello", 300, 100, row.alignment);
        // The second argument is the actor height of 100 at which the text is measured.
        EXPECT_EQ(row.expected, actor->widthFor(row.proposed, 100));
    }
}

TEST_F(TextActorTest, MeasuresTextWithoutOverhangs) {
    std::shared_ptr<const platform::Font> font = referenceArial();
    ASSERT_TRUE(font);
    struct Row {
        const char *text;
        platform::Size size;
        platform::Point offset;
    };
    // Sizes are in pixels at the reference height. The empty text still measures 1 pixel wide with
    // an x offset of 1, and "jay" gets a negative x offset.
    const Row rows[] = {
        {"", {1, 20}, {1, 0}},
        {"Hello", {1930, 1000}, {73, 0}},
        {"jay", {1165, 1000}, {-22, 0}}, // a negative A space widens the text
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        platform::Size size;
        platform::Point offset;
        measureTextExtent(*font, row.text, size, &offset);
        EXPECT_EQ(row.size, size);
        EXPECT_EQ(row.offset, offset);
    }
    TextActor actor("Hello", kBlue, 0, 0, 10, 10);
    EXPECT_EQ(kHelloAt100, actor.scaledTextWidth(*font, "Hello", 100));
    // The width scales linearly with the height: 193 at height 100 becomes 38.6 at height 20, and
    // the result rounds up to 39.
    EXPECT_EQ(39, actor.scaledTextWidth(*font, "Hello", 20)) << "38.6 rounds up";
}

// Switching to auto width shrinks the 300-pixel box to 193 as a single undoable change. Undoing it
// then restores 300 without the rule shrinking the box again.
TEST_F(TextActorTest, AutoWidthShrinksTheBoxWithOneUndoableChange) {
    Owned<TextActor> actor = textActor("Hello", 300, 100);
    actor->setAlignment(TextActor::kAutoWidth);
    int16_t width = 0;
    int16_t height = 0;
    actor->getSize(width, height);
    EXPECT_EQ(kHelloAt100, width);
    EXPECT_EQ(1u, undoCount());

    // Undo passes by the rule and brings the old width back.
    ASSERT_GE(ChangeManager::instance()->undo(), 0);
    actor->getSize(width, height);
    EXPECT_EQ(300, width);
}

TEST_F(TextActorTest, EmptyAutoWidthActorKeepsAUsableBox) {
    // An empty text measures one pixel at the reference height, which rounds to 0 at the
    // actor's height.
    Owned<TextActor> actor = textActor("", 300, 100, TextActor::kAutoWidth);
    int16_t width = 0;
    int16_t height = 0;
    actor->getSize(width, height);
    // widthFor never returns less than 1, so the box cannot reach zero width. The later resize to
    // 50 is also pulled back to 1.
    EXPECT_EQ(1, width);
    EXPECT_EQ(1, actor->widthFor(0, 100));
    actor->setSize(50, 100, Actor::kRecordChange);
    actor->getSize(width, height);
    EXPECT_EQ(1, width);
}

TEST_F(TextActorTest, ResizingInModeZeroKeepsAlignedBoxesAroundTheText) {
    Owned<TextActor> actor = textActor("Hello", 300, 100, TextActor::kLeftAlign);
    // In record-change mode the left-align rule applies, growing the 50 asked for to the 193 the
    // text needs. Quiet mode stores the size as given.
    actor->setSize(50, 100, Actor::kRecordChange);
    int16_t width = 0;
    int16_t height = 0;
    actor->getSize(width, height);
    EXPECT_EQ(kHelloAt100, width);
    actor->setSize(50, 100, Actor::kSetQuietly);
    actor->getSize(width, height);
    EXPECT_EQ(50, width) << "only mode 0 applies the rule";
}

TEST_F(TextActorTest, FontStyleChangesOnlyThePlayTimeFont) {
    TextActor actor("Hello", kBlue, 0, 0, 300, 100);
    actor.setFontStyle(TextActor::kBoldBit | TextActor::kUnderlineBit); // 65
    // Only the play-time font and style change. The design style from getFontStyle stays 0 and the
    // design weight stays 400.
    EXPECT_EQ(700, actor.getCurrentFont().lfWeight);
    EXPECT_EQ(1, actor.getCurrentFont().lfUnderline);
    EXPECT_EQ(0, actor.getCurrentFont().lfItalic);
    EXPECT_EQ(65, actor.getCurrentStyle());
    EXPECT_EQ(0, actor.getFontStyle());
    EXPECT_EQ(400, actor.getFont().lfWeight);

    actor.setCurrentText("Bye");
    // resetPlayState restores the design text and font and clears the play-time style.
    actor.resetPlayState();
    EXPECT_EQ(actor.getFont(), actor.getCurrentFont());
    EXPECT_EQ(0, actor.getCurrentStyle());
    EXPECT_EQ("Hello", actor.getCurrentText());
}

TEST_F(TextActorTest, DesignStyleBitsComeFromTheFont) {
    struct Row {
        int32_t weight;
        uint8_t italic, underline, strikeOut;
        uint8_t expected;
    };
    // Any weight above 400 counts as bold (0x01). Italic is 0x02, underline 0x40 and strike-out
    // 0x80, so all four together give 0xC3.
    const Row rows[] = {
        {400, 0, 0, 0, 0x00}, {401, 0, 0, 0, 0x01}, {600, 0, 0, 0, 0x01},
        {400, 1, 0, 0, 0x02}, {400, 0, 1, 0, 0x40}, {700, 1, 1, 1, 0xC3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.weight);
        TextActor actor("x", kBlue, 0, 0, 10, 10);
        LogFont font = actor.getFont();
        font.lfWeight = row.weight;
        font.lfItalic = row.italic;
        font.lfUnderline = row.underline;
        font.lfStrikeOut = row.strikeOut;
        actor.setFont(font);
        EXPECT_EQ(row.expected, actor.getFontStyle());
    }
}

TEST_F(TextActorTest, PropertiesListTextAlignmentAndFont) {
    TextActor actor("Hello", kBlue, 0, 0, 300, 100);
    actor.setAlignment(TextActor::kStretch);
    HvVector<AbstractProperty *> list(true);
    actor.getProperties(&list, 0);
    ASSERT_GE(list.size(), 3u);
    auto *text = dynamic_cast<StringProperty *>(list[list.size() - 3]);
    auto *alignment = dynamic_cast<ChoiceProperty *>(list[list.size() - 2]);
    auto *font = dynamic_cast<FontProperty *>(list[list.size() - 1]);
    ASSERT_TRUE(text && alignment && font);
    EXPECT_EQ("Text", text->name);
    EXPECT_EQ("Contents of the text actor", text->description);
    EXPECT_EQ(1102, text->classId);
    EXPECT_EQ(1, text->number);
    EXPECT_EQ("Hello", text->value);
    EXPECT_EQ(0, text->flag);
    EXPECT_EQ("Alignment", alignment->name);
    EXPECT_EQ(2, alignment->number);
    std::vector<std::pair<int, std::string>> choices;
    for (Choice *choice : alignment->choices)
        choices.emplace_back(choice->value, choice->label);
    // The choice values -1, 0, 1, 100 and 101 are the same numbers stored in the record's
    // alignment byte, so left align is written 0xFF and auto width 101. Stretch is the fourth
    // choice, so selected is 3.
    const std::vector<std::pair<int, std::string>> expected = {{-1, "Left align"},
                                                               {0, "Center align"},
                                                               {1, "Right align"},
                                                               {100, "Stretch"},
                                                               {101, "Auto width"}};
    EXPECT_EQ(expected, choices);
    EXPECT_EQ(3, alignment->selected);
    EXPECT_EQ("Font", font->name);
    EXPECT_EQ("Actor's font typeface and style", font->description);
    EXPECT_EQ(3, font->number);
    EXPECT_EQ(actor.getFont(), font->value);
    EXPECT_EQ(0, font->flag);
}

// A longer text grows the 100-pixel left-aligned box to 193 with one undo step. A shorter text
// keeps the box and adds no step, and a font property replaces the design font.
TEST_F(TextActorTest, ApplyingTextGrowsButNeverShrinksAnAlignedBox) {
    Owned<TextActor> actor = textActor("Hi", 100, 100, TextActor::kLeftAlign);
    StringProperty longer("Text", "", TextActor::classId, TextActor::kTextProperty, "Hello", 0);
    actor->applyProperty(&longer);
    int16_t width = 0;
    int16_t height = 0;
    actor->getSize(width, height);
    EXPECT_EQ(kHelloAt100, width);
    EXPECT_EQ(1u, undoCount());

    StringProperty shorter("Text", "", TextActor::classId, TextActor::kTextProperty, "H", 0);
    actor->applyProperty(&shorter);
    actor->getSize(width, height);
    EXPECT_EQ(kHelloAt100, width);
    EXPECT_EQ(1u, undoCount());
    EXPECT_EQ("H", actor->getText());

    LogFont bold = actor->getFont();
    bold.lfWeight = 700;
    FontProperty font("Font", "", TextActor::classId, TextActor::kFontProperty, bold, 0);
    actor->applyProperty(&font);
    EXPECT_EQ(bold, actor->getFont());
}

TEST_F(TextActorTest, DescriptionAndScriptKinds) {
    TextActor actor("Hello", 0x0000FF, 1, 2, 30, 40);
    actor.setName("title");
    // Two blanks separate the height from the colour, which prints red first for 0x0000FF, and the
    // text is quoted at the end.
    EXPECT_EQ("Text Actor 'title' x: 1 y: 2 w: 30 h: 40  color: (255, 0, 0): \"Hello\"",
              actor.getDescription());
    for (int kind : {31, 33, 34})
        EXPECT_TRUE(actor.acceptsScript(false, kind)) << kind;
    EXPECT_FALSE(actor.acceptsScript(false, 32));
    EXPECT_TRUE(actor.acceptsScript(true, 2)) << "colour, as a coloured actor";
}

TEST_F(TextActorTest, CloneCopiesTextsFontsAndAlignment) {
    TextActor actor("Hello", kBlue, 1, 2, 300, 40);
    actor.setAlignment(TextActor::kRightAlign);
    actor.setFontStyle(TextActor::kItalicBit);
    // The clone carries the play-time font and style as well as the design values. It has no inner
    // owner.
    Owned<TextActor> copy(dynamic_cast<TextActor *>(actor.clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ("Hello", copy->getText());
    EXPECT_EQ(TextActor::kRightAlign, copy->getAlignment());
    EXPECT_EQ(actor.getCurrentFont(), copy->getCurrentFont());
    EXPECT_EQ(TextActor::kItalicBit, copy->getCurrentStyle());
    EXPECT_EQ(nullptr, copy->getInnerOwner());
}

TEST_F(TextActorTest, RecordHoldsFontTextAndAlignmentAfterTheColour) {
    TextActor actor("Hi", 0x0000FF, 1, 2, 30, 40);
    actor.setAlignment(TextActor::kLeftAlign);
    ChangeManager::dropHistory();
    Bytes record;
    // After the colour the record stores the face, the style byte, the height in points, the text,
    // and 0xFF for left align's -1.
    record.newRecord(TextActor::classId)
        .append(elementFields())
        .append(actorFields(1, 2, 30, 40))
        .u32(0x0000FF)
        .append(storedFont("Arial", 0, 10))
        .str("Hi")
        .u8(0xFF);
    EXPECT_EQ(document_test::hex(record.data()),
              document_test::hex(recordBody(writeRecord(&actor))));

    // The player file names the Java typeface and stores the height in pixels.
    Bytes player;
    player.newRecord(TextActor::classId)
        .elementPart(kPlayerFileVersion, true, "")
        .actorPart(kPlayerFileVersion, 1, 2, 30, 40)
        .u32(0x0000FF)
        .append(storedFont("Helvetica", 0, 13))
        .str("Hi")
        .u8(0xFF);
    EXPECT_EQ(
        document_test::hex(player.data()),
        document_test::hex(recordBody(writeRecord(&actor, kPlayerFileId, kPlayerFileVersion))));

    // Design and copy files must both read back the same text, alignment, font and colour.
    for (int32_t fileId : {kDesignFileId, kCopyFileId}) {
        SCOPED_TRACE(fileId);
        Owned<TextActor> read(readFirst<TextActor>(writeRecord(&actor, fileId), fileId));
        ASSERT_TRUE(read);
        EXPECT_EQ("Hi", read->getText());
        EXPECT_EQ(TextActor::kLeftAlign, read->getAlignment());
        EXPECT_EQ(actor.getFont(), read->getFont());
        EXPECT_EQ(0x0000FFu, read->getColor());
    }
}

TEST_F(TextActorTest, ReadsEveryVersionWithTheFontFormOfThatVersion) {
    struct Row {
        uint16_t version;
        const char *storedFace;
        int32_t height; // read back from a stored 24
    };
    // Below 81 faces are Java names and heights points; below 65 in an older unit.
    const Row rows[] = {{47, "Helvetica", 30}, {49, "Helvetica", 30}, {50, "Helvetica", 30},
                        {64, "Helvetica", 30}, {65, "Helvetica", 18}, {80, "Helvetica", 18},
                        {81, "Arial", 24},     {96, "Arial", 24}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.version);
        Bytes stream;
        stream.header(kDesignFileId, row.version)
            .newRecord(TextActor::classId)
            .elementPart(row.version, false, "t")
            .actorPart(row.version, 1, 2, 30, 40)
            .u32(0x00FF00)
            .str(row.storedFace);
        // Below version 50 the style is a 32-bit word and from 50 on a single byte. In either form
        // bit 0x01 reads as bold, weight 700.
        if (row.version < 50)
            stream.u32(0x00000001); // the old style word: bold
        else
            stream.u8(0x01);
        // The final 101 is auto width, which each version must read back as kAutoWidth.
        stream.u32(24).str("Hi").u8(101);
        Owned<TextActor> read(readFirst<TextActor>(stream.data(), kDesignFileId));
        ASSERT_TRUE(read);
        EXPECT_EQ("Arial", read->getFont().faceName());
        EXPECT_EQ(700, read->getFont().lfWeight);
        EXPECT_EQ(row.height, read->getFont().lfHeight);
        EXPECT_EQ(1, read->getFont().lfCharSet);
        EXPECT_EQ("Hi", read->getText());
        EXPECT_EQ(TextActor::kAutoWidth, read->getAlignment());
        EXPECT_EQ(0x00FF00u, read->getColor());
        read->resetPlayState();
        EXPECT_EQ("Hi", read->getCurrentText());
        EXPECT_EQ(TextActor::kBoldBit, read->getCurrentStyle());
    }
}

TEST_F(TextActorTest, ReadRejectsATruncatedText) {
    Bytes stream;
    stream.header(kDesignFileId, kDesignFileVersion)
        .newRecord(TextActor::classId)
        .append(elementFields())
        .append(actorFields(1, 2, 30, 40))
        .u32(0)
        .append(storedFont("Arial", 0, 10))
        .u8(20) // a 20-character text with two characters left
        .u8('H')
        .u8('i');
    // The tracker holds whatever the failed read made, and disposeAll ends it after the exception.
    ReadObjectTracker made;
    ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
    EXPECT_THROW(in.readObject(), TrovException);
    made.disposeAll();
}
