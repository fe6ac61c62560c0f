/*
 * Tests the multi-line text actor, which keeps its text as a list of wrapped lines and owns an
 * inner TextActor whose inner owner is the actor. The tests cover word wrapping and the height it
 * forces, and how play-time values, colour, rotation and edited properties reach the inner text.
 * They also cover the script kinds the actor accepts and its description. The record tests check
 * the bytes written, an old version whose inner trigger moves to the actor, the refusal of a
 * missing or shared inner text, the read tracker's view of ownership, and a full save and reopen.
 * Every test runs under the TextsTest fixture and makes its actors through multiLine.
 */
#include "TextsTestSupport.h"

#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/ReadObjectTracker.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "model/property/ChoiceProperty.h"
#include "model/property/ColorProperty.h"
#include "model/property/FontProperty.h"
#include "model/property/StringProperty.h"
#include "platform/MessageService.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"

#include <gtest/gtest.h>

using namespace elementtest;
using namespace textstest;

namespace {

// This is the colour every actor here is built with; reads and resets are checked against it to
// see that it reached the inner text.
constexpr uint32_t kGreen = 0x00FF00;

// Widths in the default inner font ("Arial" at 10 points, 13 pixels; Liberation Sans stands
// in): "aaa bbb" 46, "aaa bbb ccc" 71, "aaa  bbb" 50; the line height (of "a") is 15.
constexpr int32_t kLineHeight = 15;

using Lines = std::vector<std::string>;

// Every actor sits at (3, 4) in kGreen; only the width and height vary, and the width decides
// where lines break.
Owned<MultiLineTextActor> multiLine(int16_t width, int16_t height) {
    return Owned<MultiLineTextActor>(new MultiLineTextActor(kGreen, 3, 4, width, height));
}

// The inner text record as the current format writes it.
Bytes innerRecord(int16_t width, int16_t height) {
    // The bytes match what the writer produces for a fresh inner text: Arial at 10, an empty text,
    // and 0xFF as the alignment byte, which is left align's -1. Tests splice this record into
    // hand-built outer records.
    Bytes bytes;
    bytes.newRecord(TextActor::classId)
        .append(elementFields())
        .append(actorFields(3, 4, width, height))
        .u32(kGreen)
        .append(storedFont("Arial", 0, 10))
        .str("")
        .u8(0xFF);
    return bytes;
}

} // namespace

using MultiLineTextActorTest = TextsTest;

// Each row wraps a text at the given width, then feeds the lines back through setLines to check
// how getText joins them again.
TEST_F(MultiLineTextActorTest, WrapsAtBlanksAndKeepsParagraphMarks) {
    struct Row {
        const char *name;
        int16_t width; // usable width: 97 % of it
        std::string text;
        Lines lines;
        std::string joined; // what getText gives back
    };
    // At width 60 the usable width is 58 (97 %), so "aaa bbb" (46) fits and "aaa bbb ccc" (71)
    // does not. At 40 (38 usable) one blank stays on the first line. Joining puts one blank
    // between lines unless a line ends in a paragraph mark, so {"aaa ", "bbb"} gives back "aaa
    // bbb" and four one-blank lines give "a" plus six blanks.
    const Row rows[] = {
        {"three words, two fit", 60, "aaa bbb ccc", {"aaa bbb", "ccc"}, "aaa bbb ccc"},
        {"two blanks at the break", 40, "aaa  bbb", {"aaa ", "bbb"}, "aaa  bbb"},
        {"paragraph marks", 1000, "ab\r\ncd", {"ab\r\n", "cd"}, "ab\r\ncd"},
        {"empty paragraph", 1000, "ab\r\n\r\ncd", {"ab\r\n", "\r\n", "cd"}, "ab\r\n\r\ncd"},
        {"leading blanks dropped", 1000, "  ab\r\n  cd", {"ab\r\n", "cd"}, "ab\r\ncd"},
        {"unbreakable word", 20, "abcdefghijklmnop", {"abcdefghijklmnop"}, "abcdefghijklmnop"},
        {"word wider than the line",
         20,
         "ab abcdefghijklmnop",
         {"ab", "abcdefghijklmnop"},
         "ab abcdefghijklmnop"},
        {"empty text", 100, "", {}, ""},
        // Blanks wider than the line still leave the text, one at a time.
        {"trailing blanks in a 1-pixel actor", 1, "a   ", {"a", " ", " ", " "}, "a      "},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Owned<MultiLineTextActor> actor = multiLine(row.width, 1000);
        // The list is seeded with a stale line, so the check proves that wrapText replaces the
        // list rather than appending to it.
        Lines lines{"old"};
        EXPECT_TRUE(actor->wrapText(row.text, lines));
        EXPECT_EQ(row.lines, lines);
        // setLines stores the wrapped lines unchanged, and getText rebuilds a single string from
        // them by the joining rule above.
        actor->setLines(lines);
        EXPECT_EQ(row.joined, actor->getText());
    }
}

// The 10-pixel box cannot hold two lines. The height becomes the lines' total plus 5 %, computed
// in integers: 2 * 15 * 105 / 100 = 31.
TEST_F(MultiLineTextActorTest, WrappingRaisesTheHeightOnlyWhenTheLinesNeedIt) {
    Owned<MultiLineTextActor> actor = multiLine(60, 10);
    Lines lines;
    actor->wrapText("aaa bbb ccc", lines);
    int16_t width = 0;
    int16_t height = 0;
    actor->getSize(width, height);
    EXPECT_EQ(60, width);
    EXPECT_EQ(2 * kLineHeight * 105 / 100, height); // 31
    // Raising the height counts as exactly one undoable change.
    EXPECT_EQ(1u, undoCount());

    // One line needs only 15 * 105 / 100 = 15, which is less than 31, so the height stays and no
    // second change is recorded.
    actor->wrapText("aaa", lines);
    actor->getSize(width, height);
    EXPECT_EQ(31, height) << "wrapping never shrinks";
    EXPECT_EQ(1u, undoCount());
    EXPECT_EQ(10, actor->getInnerText()->getFont().lfHeight) << "the points height stays";
}

// A new actor starts with a fixed default text in its single line, while the inner text itself
// stays empty. Building it records no undo step, and clone returns null for this class.
TEST_F(MultiLineTextActorTest, NewActorHoldsTheDefaultTextAsOneLine) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    ASSERT_EQ(1u, actor->getLines().size());
    // A find result of 0 means the line begins with that sentence; the line may hold more after
    // it.
    EXPECT_EQ(0u, actor->getLines()[0].find("Kivo is cool. No Kivo is really cool."));
    EXPECT_EQ(actor->getLines(), actor->getCurrentLines());
    TextActor *inner = actor->getInnerText();
    ASSERT_TRUE(inner);
    EXPECT_EQ("", inner->getText());
    EXPECT_EQ(TextActor::kLeftAlign, actor->getAlignment());
    EXPECT_EQ(kGreen, actor->getColor());
    EXPECT_EQ(actor.get(), inner->getInnerOwner());
    EXPECT_EQ(0u, undoCount());
    EXPECT_EQ(nullptr, actor->clone());
}

// The play-time setters write through to the inner text: attribute 6 becomes the current font
// height, attribute 7 is read back from the inner text, and bold shows as weight 700.
// resetPlayState restores the design lines, a height of 10, 0 for attribute 7, weight 400 and the
// design colour.
TEST_F(MultiLineTextActorTest, PlayTimeValuesGoToTheInnerTextAndResetBack) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    TextActor *inner = actor->getInnerText();
    actor->setCurrentLines({"shown"});
    actor->setCurrentAttribute(6, 24);
    EXPECT_EQ(24, inner->getCurrentFont().lfHeight);
    EXPECT_EQ(24, actor->getCurrentAttribute(6));
    actor->setCurrentAttribute(7, 45);
    EXPECT_EQ(45, actor->getCurrentAttribute(7));
    EXPECT_EQ(45, inner->getCurrentAttribute(7));
    actor->setFontStyle(TextActor::kBoldBit);
    EXPECT_EQ(700, inner->getCurrentFont().lfWeight);
    actor->setCurrentColor(0x123456);
    // With no argument to consult, displayColor returns the play-time colour set just before.
    EXPECT_EQ(0x123456u, actor->displayColor(nullptr));

    actor->resetPlayState();
    EXPECT_EQ(actor->getLines(), actor->getCurrentLines());
    EXPECT_EQ(10, actor->getCurrentAttribute(6));
    EXPECT_EQ(0, actor->getCurrentAttribute(7));
    EXPECT_EQ(400, inner->getCurrentFont().lfWeight);
    EXPECT_EQ(kGreen, actor->getCurrentColor());
}

// The recorder sees every change the actor reports. The two setters must yield exactly two
// recorded kinds in all, while both values still appear on the actor and, for rotation, on the
// inner text.
TEST_F(MultiLineTextActorTest, ColourAndRotationChangesReachTheInnerText) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    KindRecorder recorder(actor.get());
    actor->setColor(0x0000FF);
    EXPECT_EQ(0x0000FFu, actor->getColor());
    EXPECT_EQ(0x0000FFu, actor->getCurrentColor());
    actor->setInitialRotation(30);
    EXPECT_EQ(30, actor->getInitialRotation());
    EXPECT_EQ(30, actor->getInnerText()->getInitialRotation());
    EXPECT_EQ(2u, recorder.kinds.size());
}

// The multi-line actor takes script kinds 32 to 34 but not 31. The plain text actor's test checks
// the opposite, accepting 31, 33 and 34 but refusing 32.
TEST_F(MultiLineTextActorTest, AcceptsFontHeightAndItsActionsButNotRotationOrSetText) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    EXPECT_TRUE(actor->acceptsScript(true, 6));
    EXPECT_FALSE(actor->acceptsScript(true, 7));
    EXPECT_TRUE(actor->acceptsScript(true, 2)) << "colour";
    for (int kind : {32, 33, 34})
        EXPECT_TRUE(actor->acceptsScript(false, kind)) << kind;
    EXPECT_FALSE(actor->acceptsScript(false, 31));
}

// The last three properties are the actor's text, alignment and font, and the colour property just
// before them carries the inner text's colour. The text property shows the lines joined into one
// string and has flag 1.
TEST_F(MultiLineTextActorTest, PropertiesEditTextAlignmentAndFont) {
    Owned<MultiLineTextActor> actor = multiLine(60, 1000);
    actor->setLines({"aaa\r\n", "bbb"});
    actor->setAlignment(TextActor::kRightAlign);
    actor->setColor(0x0000FF);
    HvVector<AbstractProperty *> list(true);
    actor->getProperties(&list, 0);
    ASSERT_GE(list.size(), 3u);
    auto *text = dynamic_cast<StringProperty *>(list[list.size() - 3]);
    auto *alignment = dynamic_cast<ChoiceProperty *>(list[list.size() - 2]);
    auto *font = dynamic_cast<FontProperty *>(list[list.size() - 1]);
    ASSERT_TRUE(text && alignment && font);
    EXPECT_EQ(1140, text->classId);
    EXPECT_EQ("aaa\r\nbbb", text->value);
    EXPECT_EQ(1, text->flag);
    // Only three choices are offered here, so right align is index 2 and the later edit with index
    // 1 selects centre.
    ASSERT_EQ(3u, alignment->choices.size());
    EXPECT_EQ(2, alignment->selected);
    EXPECT_EQ("Multiline Text Actor font typeface, height and style", font->description);
    auto *colour = dynamic_cast<ColorProperty *>(list[list.size() - 4]);
    ASSERT_TRUE(colour);
    EXPECT_EQ(0x0000FFu, colour->value) << "the inner text's colour";
    EXPECT_EQ(1, font->flag);

    // Property number 1 is the text. Applying it re-wraps the new string at the 60-pixel width (58
    // usable) into two lines.
    StringProperty edited("Text", "", MultiLineTextActor::classId, 1, "aaa bbb ccc", 1);
    actor->applyProperty(&edited);
    EXPECT_EQ((Lines{"aaa bbb", "ccc"}), actor->getLines());

    // A font twice as high re-wraps the same text into more lines.
    LogFont bigger = actor->getInnerText()->getFont();
    bigger.lfHeight = 20;
    // Property number 3 is the font. Applying it stores the new height on the inner text and
    // re-wraps the same text with the larger font.
    FontProperty fontEdit("Font", "", MultiLineTextActor::classId, 3, bigger, 1);
    actor->applyProperty(&fontEdit);
    EXPECT_EQ(20, actor->getInnerText()->getFont().lfHeight);
    EXPECT_EQ((Lines{"aaa", "bbb", "ccc"}), actor->getLines());

    // The alignment property returned by getProperties is reused here with a new selected index.
    alignment->selected = 1;
    actor->applyProperty(alignment);
    EXPECT_EQ(TextActor::kCenterAlign, actor->getAlignment());

    // The actor has no property number 4, so applying it changes nothing and the lines stay as
    // they were.
    StringProperty unknown("Text", "", MultiLineTextActor::classId, 4, "zzz", 1);
    actor->applyProperty(&unknown);
    EXPECT_EQ((Lines{"aaa", "bbb", "ccc"}), actor->getLines());
}

// Each stored line from the shared case table is written to a player file and read back. It is
// then compared with the case's player form, which drops paragraph marks.
TEST_F(MultiLineTextActorTest, PlayerFilesHoldTheLinesWithoutParagraphMarks) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    Lines stored;
    for (const document_test::PlayerLineCase &row : document_test::playerLineCases())
        stored.push_back(row.stored);
    actor->setLines(stored);
    const std::vector<uint8_t> player = writeRecord(actor.get(), kPlayerFileId, kPlayerFileVersion);
    Owned<MultiLineTextActor> read(readFirst<MultiLineTextActor>(player, kPlayerFileId));
    ASSERT_TRUE(read);
    ASSERT_EQ(stored.size(), read->getLines().size());
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(document_test::playerLineCases()[i].name);
        EXPECT_EQ(document_test::playerLineCases()[i].player, read->getLines()[i]);
    }
}

TEST_F(MultiLineTextActorTest, DescriptionNamesTheKind) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    actor->setName("notes");
    EXPECT_EQ("Multi-Line Text  'notes' x: 3 y: 4 w: 200 h: 100", actor->getDescription());
}

// The record holds the element part, the actor part, the whole inner text record, and then a
// 16-bit line count with each line as a string. A trailing \r\n, a lone \r and an empty line are
// all kept as written.
TEST_F(MultiLineTextActorTest, RecordHoldsTheActorPartInnerTextAndLines) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    actor->setLines({"one\r\n", "a\rb two", ""});
    Bytes design;
    design.newRecord(MultiLineTextActor::classId)
        .append(elementFields())
        .append(actorFields(3, 4, 200, 100))
        .append(innerRecord(200, 100))
        .u16(3)
        .str("one\r\n")
        .str("a\rb two")
        .str("");
    EXPECT_EQ(document_test::hex(design.data()),
              document_test::hex(recordBody(writeRecord(actor.get()))));
    // Copy files get the same record bytes as design files.
    EXPECT_EQ(document_test::hex(design.data()),
              document_test::hex(recordBody(writeRecord(actor.get(), kCopyFileId))));

    Owned<MultiLineTextActor> again(
        readFirst<MultiLineTextActor>(writeRecord(actor.get()), kDesignFileId));
    ASSERT_TRUE(again && again->getInnerText());
    EXPECT_EQ(actor->getLines(), again->getLines());
    // The read links the new inner text back to its new actor, not to the actor that was written.
    EXPECT_EQ(again.get(), again->getInnerText()->getInnerOwner());
    EXPECT_EQ(TextActor::kLeftAlign, again->getAlignment());
    EXPECT_EQ(kGreen, again->getColor());
}

TEST_F(MultiLineTextActorTest, ReadTakesTheJitterOfTheInnerText) {
    Bytes inner = innerRecord(200, 100);
    Bytes stream;
    stream.header(kDesignFileId, kDesignFileVersion)
        .newRecord(MultiLineTextActor::classId)
        .append(elementFields())
        .append(actorFields(3, 4, 200, 100))
        .append(inner)
        .u16(0);
    std::vector<uint8_t> bytes = stream.data();
    // The inner text's jitter byte: after its header (3), element part and the 11 bytes of
    // shown, intensity and rectangle.
    const size_t innerStart =
        10 + 3 + elementFields().data().size() + actorFields(0, 0, 0, 0).data().size();
    // innerStart counts the 10 leading bytes, then the outer record's 3-byte header, element part
    // and actor part. The byte patched here is the inner text's jitter, which the actor must take
    // over on read.
    const size_t jitter = innerStart + 3 + elementFields().data().size() + 11;
    bytes[jitter] = 25;
    Owned<MultiLineTextActor> read(readFirst<MultiLineTextActor>(bytes, kDesignFileId));
    ASSERT_TRUE(read);
    EXPECT_EQ(25, read->getInitialJitter());
    // The line count of 0 gives an empty list rather than the default text of a new actor.
    EXPECT_TRUE(read->getLines().empty());
}

TEST_F(MultiLineTextActorTest, OldRecordMovesTheInnerTextsFirstTriggerToTheActor) {
    // The factory adds ProbeScript so the old record's script can be rebuilt; every other id goes
    // to the model factory.
    ScopedModelObjectFactory probes([](int16_t id, ObjInputStream &in) -> Pobject * {
        if (id == ProbeScript::classId)
            return new ProbeScript(in);
        return ModelClassFactory::create(id, in);
    });
    // Version 47: no names, 32-bit geometry, one script reference after each trigger.
    Bytes stream;
    // Inside the inner text come a trigger count of 1, the trigger's event byte and a ProbeScript
    // whose only field is a start time of 500. Then follow the inner actor part, the colour, the
    // face, a 32-bit style word, the height, an empty text and 0xFF for left align, and finally
    // the outer actor's single line.
    stream.header(kDesignFileId, 47)
        .newRecord(MultiLineTextActor::classId)
        .elementPart(47, false, "")
        .actorPart(47, 3, 4, 200, 100)
        .newRecord(TextActor::classId)
        .u16(1)
        .newRecord(ScriptTrigger::classId)
        .u8(static_cast<uint8_t>(TriggerEvent::StartOfScene))
        .newRecord(ProbeScript::classId)
        .u32(500)
        .actorPart(47, 3, 4, 200, 100)
        .u32(kGreen)
        .str("Helvetica")
        .u32(0)
        .u32(10)
        .str("")
        .u8(0xFF)
        .u16(1)
        .str("old line");
    Owned<MultiLineTextActor> read(readFirst<MultiLineTextActor>(stream.data(), kDesignFileId));
    ASSERT_TRUE(read);
    // After the read the trigger has moved from the inner text to the actor, which becomes the
    // trigger's owner and its script's target.
    EXPECT_TRUE(read->getInnerText()->getTriggers().empty());
    ASSERT_EQ(1u, read->getTriggers().size());
    EXPECT_EQ(read.get(), read->getTriggers()[0]->getOwner());
    AbstractScript *script = read->firstScript(TriggerEvent::StartOfScene);
    ASSERT_TRUE(script);
    EXPECT_EQ(500, script->getStartTime());
    EXPECT_EQ(read.get(), script->getTarget()) << "the inner text is never played";
    EXPECT_EQ((Lines{"old line"}), read->getLines());
}

TEST_F(MultiLineTextActorTest, ReadRejectsAMissingOrSharedInnerText) {
    struct Row {
        const char *name;
        Bytes inner;
    };
    // Both rows must make the read throw: a null where the inner text belongs, and a record of a
    // class other than TextActor.
    const Row rows[] = {{"null", Bytes().null()},
                        {"another class", Bytes()
                                              .newRecord(Actor::classId)
                                              .append(elementFields())
                                              .append(actorFields(0, 0, 1, 1))}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Bytes stream;
        stream.header(kDesignFileId, kDesignFileVersion)
            .newRecord(MultiLineTextActor::classId)
            .append(elementFields())
            .append(actorFields(3, 4, 200, 100))
            .append(row.inner)
            .u16(0);
        ReadObjectTracker made;
        // The stream is read through ObjInputStream directly rather than readFirst, so the
        // exception can be checked. disposeAll then ends whatever the failed read had built.
        ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
        EXPECT_THROW(in.readObject(), TrovException);
        made.disposeAll();
    }

    // Two actors naming one inner text: the second is refused.
    Bytes twice;
    // The second actor refers back by reference instead of carrying its own inner record, which
    // makes it a second claimant for the first actor's inner text.
    twice.header(kDesignFileId, kDesignFileVersion)
        .newRecord(MultiLineTextActor::classId)
        .append(elementFields())
        .append(actorFields(3, 4, 200, 100))
        .append(innerRecord(200, 100))
        .u16(0)
        .newRecord(MultiLineTextActor::classId)
        .append(elementFields())
        .append(actorFields(3, 4, 200, 100))
        .ref(2)
        .u16(0);
    ReadObjectTracker made;
    ObjInputStream in(new MemoryInputStream(twice.data()), kDesignFileId);
    // The first actor reads normally; only the second read throws.
    ASSERT_TRUE(in.readObject());
    EXPECT_THROW(in.readObject(), TrovException);
    made.disposeAll();
}

TEST_F(MultiLineTextActorTest, ReadTrackerCountsTheInnerTextAsOwnedByItsActor) {
    Owned<MultiLineTextActor> actor = multiLine(200, 100);
    const std::vector<uint8_t> bytes = writeRecord(actor.get());
    ReadObjectTracker made;
    // The tracker records the read, so it can tell whether the inner text belongs to a living
    // object.
    Owned<MultiLineTextActor> read(readFirst<MultiLineTextActor>(bytes, kDesignFileId));
    ASSERT_TRUE(read);
    EXPECT_TRUE(made.isOwnedByLiving(read->getInnerText()));
    // Disposing ends the actor once and its inner text with it, once.
    read.release();
    // The Owned handle releases the actor before disposeAll, so the tracker alone ends the actor
    // and its inner text.
    made.disposeAll();
}

TEST_F(MultiLineTextActorTest, SavedDesignOpensWithItsInnerTextKept) {
    // The recorder collects whatever the manager would show, so an empty list after the read means
    // nothing was reported.
    platform::ScopedRecordingMessages messages;
    document_test::TempFolder folder;
    ProductionManager manager;
    manager.setProduction(manager.newProduction());
    Layer *layer = manager.getProduction()->sceneAt(0)->getMainLayer();
    auto *actor = new MultiLineTextActor(kGreen, 3, 4, 200, 100);
    actor->setLines({"first\r\n", "second"});
    layer->appendChild(actor);
    manager.setFilePath(folder.file("notes.kvd"));
    // The actor was appended to the main layer of the first scene, which is where the reopened
    // production is searched.
    ASSERT_TRUE(manager.save(false));

    ASSERT_TRUE(manager.readFile(folder.file("notes"), kDesignFileId, true));
    EXPECT_TRUE(messages->shown().empty());
    Layer *read = manager.getProduction()->sceneAt(0)->getMainLayer();
    ASSERT_EQ(1u, read->getChildren().size());
    auto *opened = dynamic_cast<MultiLineTextActor *>(read->getChildren()[0]);
    ASSERT_TRUE(opened && opened->getInnerText());
    EXPECT_EQ((Lines{"first\r\n", "second"}), opened->getLines());
    opened->resetPlayState(); // the inner text is alive: the read did not end it as a stray
    EXPECT_EQ(kGreen, opened->getCurrentColor());
}
