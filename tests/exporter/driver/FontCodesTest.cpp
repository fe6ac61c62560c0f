// Whole exports read back as a player reads them: a single-line text finds each glyph by index
// and the code there is the text's byte; an edit text's text and a string an action pushes are
// Windows-1252, and each of their characters finds a glyph both under its byte and under its
// Unicode code, the same shape and advance under both. Code tables stay ascending, and a font
// without characters of 0x80-0x9F keeps one-byte codes.

#include "DriverTestSupport.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace driver_test {
namespace {

// Tag codes of the movie file format, matched against each collected tag's code: fonts come from
// DefineFont2, single-line texts from DefineText2, fields from DefineEditText, and pushed strings
// from DoAction.
constexpr uint16_t kDoAction = 12;
constexpr uint16_t kDefineFont2 = 48;
constexpr uint16_t kDefineText2 = 33;
constexpr uint16_t kDefineEditText = 37;
// Action codes inside a DoAction body; the scan at the end looks for two pushes followed by a
// SetVariable, which takes the name and the value they pushed.
constexpr uint8_t kPush = 0x96;
constexpr uint8_t kSetVariable = 0x1D;

// Windows-1252 as a player decodes it; the five unassigned bytes stand for themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// Only bytes 0x80-0x9F go through kHigh, indexed from 0x80; every other byte maps to the same
// number. Example: byte 0x41 gives 0x41, and byte 0x85 gives kHigh[5].
uint16_t unicodeOf(uint8_t byte) { return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte; }

// Every tag of the movie, sprites' tags included.
void collect(const std::vector<swfread::Tag> &tags, std::vector<const swfread::Tag *> &out) {
    // Depth first, each tag before its sprite's tags, so the pointers follow the movie's order;
    // they point into the Movie's vectors and stay usable only while that Movie lives.
    for (const swfread::Tag &tag : tags) {
        out.push_back(&tag);
        collect(tag.spriteTags, out);
    }
}

// Every face gets the same height and weight, so the fonts built from these differ only by face
// name.
LogFont faceOf(const char *face) {
    LogFont font;
    font.lfHeight = 20;
    font.lfWeight = 400;
    font.setFaceName(face);
    return font;
}

// All 32 bytes from 0x80 to 0x9F in ascending order; the test cuts it at 16 to spread these bytes
// over the two lines of a field.
std::string high() {
    std::string text;
    for (int code = 0x80; code < 0xA0; ++code)
        text += static_cast<char>(code);
    return text;
}

// The glyph of the code in the font: its index, or -1.
int indexOf(const swfread::Font2 &font, uint16_t code) {
    // Linear search that returns the first match only.
    auto at = std::find(font.codes.begin(), font.codes.end(), code);
    return at == font.codes.end() ? -1 : static_cast<int>(at - font.codes.begin());
}

// Each character of a Windows-1252 text has a glyph under its byte and one under its Unicode
// code, alike in shape and advance.
void expectFoundBothWays(const swfread::Font2 &font, const std::string &text) {
    for (char ch : text) {
        // Line breaks in a field's text have no glyph to compare.
        if (ch == '\n')
            continue;
        const auto byte = static_cast<uint8_t>(ch);
        SCOPED_TRACE(testing::Message() << "byte " << unsigned(byte));
        // When unicodeOf returns the byte itself, as it does for ASCII and for 0xA0-0xFF, both
        // lookups land on the same entry, so the comparison below has force only for 0x80-0x9F.
        const int byByte = indexOf(font, byte);
        const int byUnicode = indexOf(font, unicodeOf(byte));
        ASSERT_GE(byByte, 0);
        ASSERT_GE(byUnicode, 0);
        // The ASSERTs above guarantee that both indices are nonnegative, so the casts stay in
        // range; shapes are compared record by record on their move, delta and anchor fields.
        const auto &a = font.glyphs[static_cast<size_t>(byByte)].records;
        const auto &b = font.glyphs[static_cast<size_t>(byUnicode)].records;
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].moveX, b[i].moveX);
            EXPECT_EQ(a[i].deltaX, b[i].deltaX);
            EXPECT_EQ(a[i].anchorY, b[i].anchorY);
        }
        EXPECT_EQ(font.advances[static_cast<size_t>(byByte)],
                  font.advances[static_cast<size_t>(byUnicode)]);
    }
}

// The design holds a single-line Arial text over all 32 high bytes, a two-line Arial field, a
// start-of-scene action that replaces that field's text, and a Times New Roman field that serves
// as the control for one-byte codes.
TEST(FontCodes, EveryCharacterFindsItsGlyphByIndexByByteAndByUnicodeCode) {
    ScratchFolder folder;
    platform::ScopedRecordingMessages messages;
    SwfProductionManager manager;
    // The CR LF that ends the stored line comes back as a single '\n' in the field's initial text,
    // as the expected field texts below show.
    const std::string stored = high().substr(0, 16) + "\r\n";
    const std::string second = high().substr(16) + " \xE9\xDF\xFC";
    const std::string single = "A" + high() + "\xE9\xA9";
    // Mixes bytes inside 0x80-0x9F with bytes outside it; it reaches the movie only as a string
    // that the action pushes.
    const std::string set = "\x80\x99 \xC4\x9F";
    const std::string design = folder.file("codes.kvd");
    saveDesign(design, [&](Production &production) {
        production.setPlayerSize(400, 300);
        Scene *scene = production.sceneAt(0);
        scene->setDuration(200);
        Layer *layer = scene->getMainLayer();
        // The only single-line text in the design, so exactly one DefineText2 is expected.
        auto *line = new TextActor(single, 0, 10, 10, 300, 30);
        line->setFont(faceOf("Arial"));
        layer->appendChild(line);
        auto *notes = new MultiLineTextActor(0, 10, 60, 380, 120);
        notes->getInnerText()->setFont(faceOf("Arial"));
        notes->setLines({stored, second});
        layer->appendChild(notes);
        // Its lines reach the movie through a DoAction; after the export they are found by the
        // notes field's variable name.
        auto *replace = new ActionScript(ActionKind::SetMultilineText);
        replace->setLines({set});
        replace->setTarget(notes);
        notes->addScript(TriggerEvent::StartOfScene, replace);
        // A different face, so its font is a separate entry in fonts and its wideCodes can be
        // checked apart from the notes font.
        auto *plain = new MultiLineTextActor(0, 10, 200, 380, 60);
        plain->getInnerText()->setFont(faceOf("Times New Roman"));
        plain->setLines({"plain \xE9\xFF\x81"});
        layer->appendChild(plain);
    });
    ASSERT_EQ(exportDesignToSwf(design, folder.file("codes.swf")), 0u);
    const swfread::Movie movie = swfread::readMovie(readFile(folder.file("codes.swf")));
    std::vector<const swfread::Tag *> tags;
    // Flattened, so that each loop below also sees the tags inside sprites.
    collect(movie.tags, tags);

    // Keyed by font id; a later DefineFont2 with the same id would replace the earlier one.
    std::map<uint16_t, swfread::Font2> fonts;
    for (const swfread::Tag *tag : tags) {
        if (tag->code != kDefineFont2)
            continue;
        const swfread::Font2 font = swfread::decodeFont2(*tag);
        // Passed to is_sorted, the comparator a <= b marks a pair as out of order when the later
        // code is not greater than the earlier one, so the table must ascend strictly: for {65,
        // 65}, comp(65, 65) is true and the check fails.
        EXPECT_TRUE(std::is_sorted(font.codes.begin(), font.codes.end(),
                                   [](uint16_t a, uint16_t b) { return a <= b; }))
            << "the code table of font " << font.id << " ascends";
        EXPECT_TRUE(font.ansi);
        fonts[font.id] = font;
    }

    std::vector<std::string> singleTexts;
    for (const swfread::Tag *tag : tags) {
        if (tag->code != kDefineText2)
            continue;
        std::string text;
        uint16_t fontId = 0;
        // fontId starts at 0 and changes only at records that carry a font; a record without one
        // keeps the last font seen.
        for (const swfread::TextRecord &record : swfread::decodeText2(*tag).records) {
            if (record.hasFont)
                fontId = record.fontId;
            ASSERT_TRUE(fonts.count(fontId));
            const swfread::Font2 &font = fonts[fontId];
            for (const swfread::TextRecord::Entry &entry : record.glyphs) {
                ASSERT_LT(entry.index, font.codes.size());
                // The cast keeps only the code's low byte, so for the texts to match, each glyph
                // that single uses must sit under its byte, not under a Unicode code that differs
                // from it.
                text += static_cast<char>(font.codes[entry.index]);
            }
        }
        singleTexts.push_back(text);
    }
    EXPECT_EQ(singleTexts, std::vector<std::string>{single});

    std::vector<std::string> fieldTexts;
    uint16_t notesFont = 0;
    std::string notesVariable;
    for (const swfread::Tag *tag : tags) {
        if (tag->code != kDefineEditText)
            continue;
        const swfread::EditText field = swfread::decodeEditText(*tag);
        // Fields whose font has no glyphs are left out of the checks.
        if (!fonts.count(field.fontId) || fonts[field.fontId].glyphs.empty())
            continue; // the loading text's device font
        fieldTexts.push_back(field.initialText);
        SCOPED_TRACE(field.initialText);
        expectFoundBothWays(fonts[field.fontId], field.initialText);
        // The notes field is told apart by its first byte, 0x80, which its stored first line
        // begins with; the plain field begins with 'p'.
        if (field.initialText[0] == '\x80') {
            notesFont = field.fontId;
            notesVariable = field.variableName;
        } else
            EXPECT_FALSE(fonts[field.fontId].wideCodes) << "no character of 0x80-0x9F";
    }
    // Each line ends in '\n', the last line too, and the fields appear in tag order: notes first,
    // then plain.
    EXPECT_EQ(fieldTexts, (std::vector<std::string>{high().substr(0, 16) + "\n" + second + "\n",
                                                    "plain \xE9\xFF\x81\n"}));
    // A value of 0 would mean no field began with 0x80.
    ASSERT_NE(notesFont, 0);
    EXPECT_TRUE(fonts[notesFont].wideCodes);

    // The value the action pushes after the field's variable, before SetVariable.
    ASSERT_FALSE(notesVariable.empty());
    // A pushed name matches when it ends with the field's variable, so a prefix before the name is
    // allowed. Example: for variable v, the names v and a:v match, and vx does not.
    const auto namesField = [&](const std::string &name) {
        return name.size() >= notesVariable.size() &&
               name.compare(name.size() - notesVariable.size(), notesVariable.size(),
                            notesVariable) == 0;
    };
    std::vector<std::string> setTexts;
    for (const swfread::Tag *tag : tags) {
        if (tag->code != kDoAction)
            continue;
        const std::vector<swfread::Action> actions = swfread::decodeDoAction(*tag);
        // Starting at 2 keeps i - 2 in range, so a body of fewer than three actions adds nothing;
        // each matching triple adds the text of the second push.
        for (size_t i = 2; i < actions.size(); ++i)
            if (actions[i].code == kSetVariable && actions[i - 1].code == kPush &&
                actions[i - 2].code == kPush && namesField(actions[i - 2].text))
                setTexts.push_back(actions[i - 1].text);
    }
    // Exactly one such assignment is expected in the whole movie, and its text gains a trailing
    // '\n' like the field's lines.
    ASSERT_EQ(setTexts, std::vector<std::string>{set + "\n"});
    // The pushed text must also be drawable in the notes font under both codes, the same check
    // that the field's initial text passed.
    expectFoundBothWays(fonts[notesFont], setTexts[0]);
}

} // namespace
} // namespace driver_test
