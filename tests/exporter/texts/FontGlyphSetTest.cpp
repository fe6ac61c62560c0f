// Fonts of an export: which texts share a font, which characters each font embeds and how, the
// notes about missing faces and characters (no warnings: the movie is delivered with the stand-in
// face or the missing-character glyph), the warnings about values a glyph cannot hold, and the
// DefineFont2 that results.

#include "../shapes/ShapeExportTestSupport.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "exporter/run/FontManager.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefineFont2.h"
#include "exporter/swf/SwfMovie.h"
#include "exporter/swf/SwfWarnings.h"
#include "exporter/texts/FontGlyphSet.h"
#include "exporter/texts/FontKey.h"
#include "exporter/texts/HFGlyph.h"

#include <set>

using namespace shapeexport;

namespace {

// Builds a LogFont that sets only height, weight, italic, character set 1 and the face. Every
// other field keeps its default, so a test that changes underline or character set does it by
// hand.
LogFont fontOf(const char *face, int32_t height, int32_t weight = 400, uint8_t italic = 0) {
    LogFont font;
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfCharSet = 1;
    font.setFaceName(face);
    return font;
}

// Answers every character with an empty glyph whose advance is 500 + the code, and records what
// it was asked for.
class FakeFont : public FontKey {
public:
    explicit FakeFont(const LogFont &key) : FontKey(key) {}
    // Records the code before answering, so asked also lists refused codes. A code in tooLarge
    // returns no shape and leaves metrics untouched. Any other code gets an empty HFGlyph shape
    // with advance 500 plus the code, a = 10 and c = 20; for example, 'b' (98) gives an advance of
    // 598.
    std::optional<SwfShape> glyph(uint8_t code, std::optional<GlyphMetrics> &metrics) override {
        asked.push_back(code);
        if (tooLarge.count(code))
            return std::nullopt;
        metrics = GlyphMetrics{500 + code, 10, 20};
        return HFGlyph(0, 0).toShape();
    }
    Metrics metrics() const override { return {800, 224, 0, 100}; }
    // Only codes placed in missing report as absent, and the tests expect that case to yield a
    // note rather than a warning.
    bool hasCharacter(uint8_t code) const override { return !missing.count(code); }
    // True only when the most recent request was for a tooLarge code, read from the back of asked.
    // An empty asked means nothing was refused.
    bool refusedLastOutline() const override {
        return !asked.empty() && tooLarge.count(asked.back());
    }

    // Every code passed to glyph(), in call order and with repeats, so a test can prove each
    // character is read once.
    std::vector<uint8_t> asked;
    // Codes that hasCharacter() denies.
    std::set<uint8_t> missing;
    // Codes whose outline glyph() refuses.
    std::set<uint8_t> tooLarge;
};

class FakeFontManager : public FontManager {
public:
    // Routes the manager's warning and note callbacks into the fixture's two vectors. The captured
    // pointers must stay valid for the manager's whole life.
    FakeFontManager(std::vector<std::string> *warnings, std::vector<std::string> *notes)
        : FontManager([warnings](const std::string &text) { warnings->push_back(text); },
                      [notes](const std::string &text) { notes->push_back(text); }) {}

protected:
    // Hands each new set a FakeFont built from its key, so no installed face is read and fake()
    // can downcast source().
    std::unique_ptr<FontKey> openFont(const LogFont &key) override {
        return std::make_unique<FakeFont>(key);
    }
};

// A dynamic_cast to a reference throws std::bad_cast when the source is not a FakeFont, so use
// this only with sets from FakeFontManager.
FakeFont &fake(FontGlyphSet *set) { return dynamic_cast<FakeFont &>(set->source()); }

// Copies the glyph codes in the order getGlyphs() holds them, which the tests compare against
// ascending code order.
std::vector<uint8_t> codesOf(const FontGlyphSet &set) {
    std::vector<uint8_t> codes;
    for (const FontGlyphSet::Glyph &glyph : set.getGlyphs())
        codes.push_back(glyph.code);
    return codes;
}

class FontGlyphSetTest : public ::testing::Test {
protected:
    // Resets the shared id counter for each test, so expected ids such as 2 after a single next()
    // hold whatever ran before.
    FontGlyphSetTest() { SwfCharacterIds::reset(); }
    std::vector<std::string> warnings;
    std::vector<std::string> notes;
    // Declared after warnings and notes, so both vectors are constructed before the manager
    // captures their addresses.
    FakeFontManager fonts{&warnings, &notes};
};

} // namespace

TEST_F(FontGlyphSetTest, TextsShareAFontByFaceWeightAndItalicOnly) {
    FontGlyphSet *arial = fonts.glyphSetFor(fontOf("Arial", 10));
    struct Row {
        const char *what;
        LogFont key;
        bool same;
    };
    // Differs from the reference set in height, underline and character set, none of which the
    // test expects to split a set.
    LogFont underlined = fontOf("Arial", 12);
    underlined.lfUnderline = 1;
    underlined.lfCharSet = 2;
    // Each false row creates a new set and each true row returns the reference set.
    const Row rows[] = {
        {"another height", fontOf("Arial", 40), true},
        {"face in other letter case", fontOf("ARIAL", 10), true},
        {"underline and character set", underlined, true},
        {"italic", fontOf("Arial", 10, 400, 1), false},
        {"bold", fontOf("Arial", 10, 700), false},
        {"weight 401", fontOf("Arial", 10, 401), false},
        {"another face", fontOf("Times New Roman", 10), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(fonts.glyphSetFor(row.key) == arial, row.same);
    }
    // The reference plus the italic, bold, weight-401 and Times New Roman sets make 5.
    EXPECT_EQ(fonts.glyphSets().size(), 5u);
    // A lowercase face at another height, still italic, finds the italic set, which was created
    // second and so sits at index 1.
    EXPECT_EQ(fonts.glyphSetFor(fontOf("arial", 99, 400, 1)), fonts.glyphSets()[1].get())
        << "the first matching set, in creation order";
}

TEST_F(FontGlyphSetTest, EachCharacterIsReadOnceAndKeptInCodeOrder) {
    FontGlyphSet *set = fonts.glyphSetFor(fontOf("Arial", 10));
    // "aba" reads a and b once, and "ab\r\n" reads nothing new, so the line break pair is never
    // asked for.
    set->addText("aba");
    set->addText("ab\r\n");
    // Built with its length so the NUL stays in the string. The test expects c to be read but
    // neither the NUL nor the d after it.
    set->addText(std::string("c\0d", 3));
    EXPECT_EQ(fake(set).asked, (std::vector<uint8_t>{'a', 'b', 'c'}));
    // Space, 'A' and 0xE9 arrive last, yet the codes come out ascending by byte value: 32, 65, 97,
    // 98, 99, 233. So indexOf gives 2 for 'a' and 5 for 0xE9, and -1 for an absent code.
    set->addText("\xE9 A");
    EXPECT_EQ(codesOf(*set), (std::vector<uint8_t>{' ', 'A', 'a', 'b', 'c', 0xE9}));
    EXPECT_EQ(set->indexOf('a'), 2);
    EXPECT_EQ(set->indexOf(0xE9), 5);
    EXPECT_EQ(set->indexOf('z'), -1);
    int32_t a = 0;
    int32_t c = 0;
    // glyphMetrics returns the advance and fills the two references; for 'b' the fake gives 598,
    // then 10 and 20.
    EXPECT_EQ(set->glyphMetrics(set->indexOf('b'), a, c), 500 + 'b');
    EXPECT_EQ(a, 10);
    EXPECT_EQ(c, 20);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FontGlyphSetTest, AddGlyphPutsAnEqualCodeAfterTheOthers) {
    FontGlyphSet *set = fonts.glyphSetFor(fontOf("Arial", 10));
    // A repeated code does not replace the first glyph. Three glyphs remain: 'a' first, then the
    // two 'b' glyphs in insertion order, told apart by advances 1 and 3.
    set->addGlyph(HFGlyph(0, 0).toShape(), 'b', 1, 0, 0);
    set->addGlyph(HFGlyph(0, 0).toShape(), 'a', 2, 0, 0);
    set->addGlyph(HFGlyph(0, 0).toShape(), 'b', 3, 0, 0);
    ASSERT_EQ(set->glyphCount(), 3);
    EXPECT_EQ(set->getGlyphs()[1].advance, 1);
    EXPECT_EQ(set->getGlyphs()[2].advance, 3);
}

TEST_F(FontGlyphSetTest, AMissingCharacterIsNotedATooLargeOneWarnedBothOnceKeepingTheirPlace) {
    FontGlyphSet *set = fonts.glyphSetFor(fontOf("Arial", 10));
    fake(set).missing.insert(0x81);
    fake(set).tooLarge.insert('Q');
    // Both characters appear twice, so a single note and a single warning show that repeats are
    // reported once.
    set->addText("\x81Q\x81Q");
    // 0x81 is denied by hasCharacter(), giving a note that names the code in decimal (129) and as
    // U+0081.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("'Arial' has no glyph for the character 129 (U+0081)"),
              std::string::npos)
        << notes[0];
    // 'Q' is refused by glyph(), giving one warning with code 81 and U+0051.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("character 81 (U+0051) in the font 'Arial' has more points"),
              std::string::npos)
        << warnings[0];
    // Both keep a place in code order: 'Q' (81) before 0x81 (129).
    EXPECT_EQ(codesOf(*set), (std::vector<uint8_t>{'Q', 0x81}));
    // The refused 'Q' holds two records, the same count an empty space glyph has.
    EXPECT_EQ(set->getGlyphs()[0].shape.records().size(), 2u) << "a blank glyph";
}

TEST_F(FontGlyphSetTest, TheFontDefinitionTakesItsIdWithTheSetAndEntersTheMovieOnce) {
    // Uses id 1, so the sets take ids 2 and 3 in creation order, before any text is added.
    SwfCharacterIds::next(); // a definition made before the fonts
    FontGlyphSet *plain = fonts.glyphSetFor(fontOf("Arial", 10));
    FontGlyphSet *boldItalic = fonts.glyphSetFor(fontOf("Arial", 10, 700, 1));
    EXPECT_EQ(plain->fontId(), 2);
    EXPECT_EQ(boldItalic->fontId(), 3);
    // Only the plain set gets text; the bold-italic set stays empty but is still written.
    plain->addText("ba ");
    SwfMovie movie;
    fonts.addFonts(movie);
    // The second call adds nothing, leaving one tag per set.
    fonts.addFonts(movie);
    ASSERT_EQ(movie.tags().size(), 2u);

    const swfread::Font2 font = swfread::decodeFont2(roundTrip(*movie.tags()[0]));
    EXPECT_EQ(font.id, 2);
    EXPECT_EQ(font.name, "Arial");
    // All three codes lie below 0x80, and the test expects the ANSI flag with one-byte codes and
    // short offsets.
    EXPECT_TRUE(font.ansi);
    EXPECT_FALSE(font.shiftJis);
    EXPECT_FALSE(font.unicode);
    EXPECT_FALSE(font.wideCodes);
    EXPECT_FALSE(font.wideOffsets);
    EXPECT_FALSE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_EQ(font.codes, (std::vector<uint16_t>{' ', 'a', 'b'}));
    ASSERT_TRUE(font.hasLayout);
    // The test expects zero ascent, descent and leading even though the fake's metrics() returns
    // non-zero values.
    EXPECT_EQ(font.ascent, 0);
    EXPECT_EQ(font.descent, 0);
    EXPECT_EQ(font.leading, 0);
    // The fake's advances, in code order: 532, 597 and 598.
    EXPECT_EQ(font.advances, (std::vector<int16_t>{500 + ' ', 500 + 'a', 500 + 'b'}));
    ASSERT_EQ(font.bounds.size(), 3u);
    // Or-ing the four fields checks that each bound is all zero, as expected for the fake's empty
    // glyphs.
    for (const swfread::Rect &bounds : font.bounds)
        EXPECT_EQ(bounds.xMin | bounds.xMax | bounds.yMin | bounds.yMax, 0);
    EXPECT_TRUE(font.kerning.empty());

    const swfread::Font2 second = swfread::decodeFont2(roundTrip(*movie.tags()[1]));
    // Bold and italic follow weight 700 and italic 1. The set with no text still gets a tag, with
    // no codes.
    EXPECT_TRUE(second.bold);
    EXPECT_TRUE(second.italic);
    EXPECT_TRUE(second.codes.empty());
}

TEST_F(FontGlyphSetTest, TheWalkCollectsTextsLinesAndTheLinesActionsSet) {
    Production *production = new Production();
    Scene *scene = new Scene(production);
    production->insertScene(scene, -1);
    Layer *layer = scene->getMainLayer();

    // The test later finds this text's set through an Arial key of height 1 and expects it to hold
    // only a space.
    auto *empty = new TextActor("", 0, 0, 0, 10, 10);
    layer->appendChild(empty);
    auto *italic = new TextActor("xy", 0, 0, 0, 10, 10);
    italic->setFont(fontOf("Arial", 10, 400, 1));
    // Placed on the foreground layer rather than the scene's, so the walk must cover that layer
    // too.
    production->getForegroundLayer()->appendChild(italic);

    auto *notes = new MultiLineTextActor(0, 0, 0, 100, 100);
    LogFont serif = fontOf("Times New Roman", 12);
    notes->getInnerText()->setFont(serif);
    // The line break pair is not embedded, just as in the read-once test.
    notes->setLines({"ab\r\n", "c"});
    layer->appendChild(notes);
    // Targets the multi-line text, so the action's lines d and e join that text's Times New Roman
    // set after a, b and c.
    auto *replace = new ActionScript(ActionKind::SetMultilineText);
    replace->setLines({"d", "e"});
    replace->setTarget(notes);
    ASSERT_TRUE(notes->addScript(TriggerEvent::StartOfScene, replace));
    // An action without a target adds nothing and stops nothing.
    auto *stray = new ActionScript(ActionKind::SetMultilineText);
    stray->setLines({"z"});
    ASSERT_TRUE(empty->addScript(TriggerEvent::MouseClicked, stray));

    fonts.collectFonts(production);
    // Three sets: the empty text's Arial, the italic Arial and Times New Roman. The stray action's
    // z reaches none of them.
    ASSERT_EQ(fonts.glyphSets().size(), 3u);
    EXPECT_EQ(codesOf(*fonts.glyphSetFor(fontOf("Arial", 1))), (std::vector<uint8_t>{' '}));
    EXPECT_EQ(codesOf(*fonts.glyphSetFor(serif)), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e'}));
    EXPECT_EQ(codesOf(*fonts.glyphSetFor(italic->getFont())), (std::vector<uint8_t>{'x', 'y'}));
    production->destroy();
}

TEST(FontManagerFaces, AFaceThatIsNotInstalledFallsBackAndTheNoteNamesBoth) {
    SwfCharacterIds::reset();
    std::vector<std::string> warnings;
    std::vector<std::string> notes;
    // A real FontManager, so faces are looked up among the installed fonts.
    FontManager fonts([&warnings](const std::string &text) { warnings.push_back(text); },
                      [&notes](const std::string &text) { notes.push_back(text); });
    // An installed face produces no note.
    fonts.glyphSetFor(fontOf("Arial", 10));
    EXPECT_TRUE(notes.empty());
    FontGlyphSet *missing = fonts.glyphSetFor(fontOf("No Such Face 9", 10));
    // The same face in another letter case and height shares the set, so no second note is
    // written.
    fonts.glyphSetFor(fontOf("no such face 9", 30));
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "The font 'No Such Face 9' is not installed; its texts use the font "
                        "'Liberation Sans' in the exported .swf movie.\n");
    missing->addText("Ok");
    // "Ok" gives two glyphs, taken from the fallback face.
    EXPECT_EQ(missing->glyphCount(), 2);
    // More than the two records of an empty glyph, so real outlines were read.
    EXPECT_GT(missing->getGlyphs()[0].shape.records().size(), 3u) << "a real outline";
}

TEST(FontManagerFaces, ACharacterTheFaceLacksGetsItsMissingGlyphAndOneNote) {
    SwfCharacterIds::reset();
    std::vector<std::string> warnings;
    std::vector<std::string> notes;
    FontManager fonts([&warnings](const std::string &text) { warnings.push_back(text); },
                      [&notes](const std::string &text) { notes.push_back(text); });
    FontGlyphSet *set = fonts.glyphSetFor(fontOf("Arial", 10));
    // 0x80 is the euro sign and 0xE9 e acute in the Western code page: the face has both.
    set->addText("\x81\x81\xE9\x80");
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "The font 'Arial' has no glyph for the character 129 (U+0081); the "
                        "exported .swf movie shows the font's missing-character glyph in its "
                        "place.\n");
    // The codes sort to 0x80, 0x81, 0xE9, so index 1 is 0x81, which holds the missing-character
    // box rather than an empty shape.
    ASSERT_EQ(set->glyphCount(), 3);
    EXPECT_GT(set->getGlyphs()[1].shape.records().size(), 3u) << "the missing-character box";
}

TEST_F(FontGlyphSetTest, AnAdvanceBeyondItsFieldIsClampedWithAWarning) {
    FontGlyphSet *set = fonts.glyphSetFor(fontOf("Arial", 10));
    // Both advances overflow the signed 16-bit field; the tag is expected to hold 32767 and
    // -32768.
    set->addGlyph(HFGlyph(0, 0).toShape(), 'a', 40000, 0, 0);
    set->addGlyph(HFGlyph(0, 0).toShape(), 'b', -40000, 0, 0);
    SwfMovie movie;
    fonts.addFonts(movie);
    // Made after addFonts and before roundTrip, and the test expects it to catch two warnings, one
    // per clamped advance.
    SwfWarnings::Capture kit;
    const swfread::Font2 font = swfread::decodeFont2(roundTrip(*movie.tags()[0]));
    EXPECT_EQ(font.advances, (std::vector<int16_t>{32767, -32768}));
    EXPECT_EQ(kit.texts().size(), 2u);
}

// A player reads an edit text's text as Windows-1252 and looks its characters up by Unicode
// code; a single-line text names glyphs by index. Each glyph of 0x80-0x9F whose byte is not its
// Unicode code is listed again under that code, after the byte glyphs.
TEST_F(FontGlyphSetTest, TheGlyphsOf0x80To0x9FAlsoAnswerTheirUnicodeCodes) {
    FontGlyphSet *set = fonts.glyphSetFor(fontOf("Arial", 10));
    // Each glyph starts at its own point, so a copy shows whose shape it holds.
    for (const int code : std::initializer_list<int>{0x9F, 'b', 0x80, 0xE9, 0x81, 0x92, 'a'})
        set->addGlyph(HFGlyph(code, 0).toShape(), static_cast<uint8_t>(code), 500 + code, 0, 0);
    SwfMovie movie;
    fonts.addFonts(movie);
    const swfread::Font2 font = swfread::decodeFont2(roundTrip(*movie.tags()[0]));

    // Wide codes are needed because the copied codes 0x0178, 0x2019 and 0x20AC exceed one byte;
    // the ANSI flag stays set.
    EXPECT_TRUE(font.wideCodes);
    EXPECT_TRUE(font.ansi);
    EXPECT_FALSE(font.unicode);
    // The bytes first, at the indices the set gives them; then the Unicode codes of 0x9F (Y
    // with diaeresis), 0x92 (right single quotation mark) and 0x80 (euro sign), ascending. The
    // unassigned 0x81 stands for U+0081 already.
    EXPECT_EQ(font.codes, (std::vector<uint16_t>{'a', 'b', 0x80, 0x81, 0x92, 0x9F, 0xE9, 0x0178,
                                                 0x2019, 0x20AC}));
    ASSERT_EQ(set->glyphCount(), 7);
    // The first seven tag codes match the set's glyphs index for index, so the indices a
    // single-line text uses stay valid.
    for (int32_t i = 0; i < set->glyphCount(); ++i)
        EXPECT_EQ(font.codes[static_cast<size_t>(i)],
                  set->getGlyphs()[static_cast<size_t>(i)].code);
    // Seven byte glyphs plus three copies make 10 entries in glyphs, advances and bounds.
    ASSERT_EQ(font.glyphs.size(), 10u);
    ASSERT_EQ(font.advances.size(), 10u);
    ASSERT_EQ(font.bounds.size(), 10u);
    const struct {
        size_t copy;
        uint8_t byte;
    } copies[] = {{7, 0x9F}, {8, 0x92}, {9, 0x80}};
    for (const auto &row : copies) {
        SCOPED_TRACE(row.copy);
        // The set's index is the original's index in the tag, as the loop above confirms.
        const size_t original = static_cast<size_t>(set->indexOf(row.byte));
        EXPECT_EQ(font.advances[row.copy], 500 + row.byte);
        ASSERT_FALSE(font.glyphs[row.copy].records.empty());
        // A first move equal to the byte, with the same record count as the original, shows the
        // copy holds that byte's shape.
        EXPECT_EQ(font.glyphs[row.copy].records[0].moveX, row.byte);
        EXPECT_EQ(font.glyphs[row.copy].records.size(), font.glyphs[original].records.size());
    }
}

TEST_F(FontGlyphSetTest, AFontWithout0x80To0x9FKeepsItsOneByteCodes) {
    FontGlyphSet *set = fonts.glyphSetFor(fontOf("Arial", 10));
    // The test expects no byte here to get a copy. The codes stay one byte each, in ascending
    // order, and wideCodes stays off.
    set->addText("a\xA0\xE9\xFF\x81\x8D\x8F\x90\x9D");
    SwfMovie movie;
    fonts.addFonts(movie);
    const swfread::Font2 font = swfread::decodeFont2(roundTrip(*movie.tags()[0]));
    EXPECT_FALSE(font.wideCodes);
    EXPECT_EQ(font.codes,
              (std::vector<uint16_t>{'a', 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xE9, 0xFF}));
}
