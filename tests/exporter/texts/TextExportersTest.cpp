// Text exporters: the static text of a single-line text (widths, offsets, glyph records and
// where the placement puts it for each alignment) and the text field of a multi-line text (its
// fields and the actions that replace its lines).

#include "../shapes/ShapeExportTestSupport.h"

#include "document/elements/ActorContainer.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "exporter/run/ActorContainerExporter.h"
#include "exporter/run/FontManager.h"
#include "exporter/swf/SwfDefineText2.h"
#include "exporter/swf/SwfSprite.h"
#include "exporter/swf/SwfTagCode.h"
#include "exporter/texts/FontGlyphSet.h"
#include "exporter/texts/FontKey.h"
#include "exporter/texts/HFGlyph.h"
#include "exporter/texts/MultiLineTextExporter.h"
#include "exporter/texts/TextExportStrings.h"
#include "exporter/texts/TextExporter.h"

using namespace shapeexport;

namespace {

// The container is freed through SubjectDeleter, not with the default delete.
template <class T> using Owned = std::unique_ptr<T, SubjectDeleter>;

constexpr uint32_t kBlue = 0xFF0000;

// Each test makes actors, seeds the font manager's glyph sets, exports the actor inside a fresh
// container and reads the written tags back through round trips.
class TextExportTest : public ShapeExportTest {
protected:
    // Gives the text's font the glyphs with the metrics (advance, a, c) before anything is
    // defined, as the font walk would.
    void giveGlyph(TextActor &text, uint8_t code, int32_t advance, int32_t a, int32_t c) {
        // Must run before exportInContainer: defining measures the text with the glyphs in the set
        // for its font, and a character with no glyph there is left out.
        session.getFontManager()
            .glyphSetFor(text.getFont())
            ->addGlyph(HFGlyph(0, 0).toShape(), code, advance, a, c);
    }

    // A container holding one text actor, exported; the text's exporter.
    template <class E> E &exportInContainer(Actor *actor) {
        // Each call replaces the container and its exporter, so a reference returned by an earlier
        // call points into the replaced exporter's children and should not be used after the next
        // call.
        container.reset(new ActorContainer(0, 0, 500, 500));
        container->insertChild(actor, 0);
        containerExporter = std::make_unique<ActorContainerExporter>(container.get());
        // Child exporters are built before define; by now the text's glyphs must already be in its
        // glyph set.
        containerExporter->buildChildExporters();
        containerExporter->define(1);
        // Only one child was inserted, so the text's exporter is the first; the cast checks that
        // the factory chose the exporter type the test asked for.
        auto *exporter = dynamic_cast<E *>(containerExporter->getChildExporters()[0].get());
        if (!exporter)
            throw std::runtime_error("the factory made another exporter");
        return *exporter;
    }

    // The control tags of the container's sprite with the given code, decoded.
    std::vector<swfread::Tag> spriteTags(SwfTagCode code) {
        std::vector<swfread::Tag> tags;
        // The sprite is serialized and parsed again, so the tags are those actually written, in
        // sprite order; call it after the frames of interest were captured.
        for (const swfread::Tag &tag : roundTrip(*containerExporter->sprite()).spriteTags)
            if (tag.code == static_cast<uint16_t>(code))
                tags.push_back(tag);
        return tags;
    }

    // Declared before containerExporter so that, members being destroyed in reverse order, the
    // exporter goes before the container it was built from.
    Owned<ActorContainer> container;
    std::unique_ptr<ActorContainerExporter> containerExporter;
};

// Reads the text definition back from its serialized bytes rather than from the exporter's fields.
swfread::Text2 textOf(const ElementExporter &exporter) {
    return swfread::decodeText2(roundTrip(*exporter.definition()));
}

} // namespace

TEST_F(TextExportTest, WidthOffsetAndAdvancesFollowTheGlyphMetrics) {
    // A of "A" 10, its advance 600; the advance of "b" 500, its C 20; 30 pixels high.
    auto *text = new TextActor("Ab", kBlue, 0, 0, 200, 30);
    text->setAlignment(TextActor::kAutoWidth);
    giveGlyph(*text, 'A', 600, 10, 0);
    giveGlyph(*text, 'b', 500, 0, 20);
    TextExporter &exporter = exportInContainer<TextExporter>(text);

    // 30 pixels at 20 twips each.
    EXPECT_EQ(exporter.getDesignHeight(), 600);
    // A's advance 600 plus b's 500, less A's left bearing 10 and b's right bearing 20, gives 1070
    // EM units; 1070 × 600 / 1024 = 626.95, rounded to 627.
    EXPECT_EQ(exporter.getTextWidth(), 627) << "1070 EM units at 600 twips";
    const swfread::Text2 definition = textOf(exporter);
    // With auto width the bounds start at the origin and span the measured width and the design
    // height.
    EXPECT_EQ(definition.bounds.xMin, 0);
    EXPECT_EQ(definition.bounds.yMin, 0);
    EXPECT_EQ(definition.bounds.xMax, 627);
    EXPECT_EQ(definition.bounds.yMax, 600);
    ASSERT_EQ(definition.records.size(), 1u);
    const swfread::TextRecord &record = definition.records[0];
    EXPECT_TRUE(record.hasFont && record.hasColor && record.hasXOffset && record.hasYOffset);
    EXPECT_EQ(record.fontId, session.getFontManager().glyphSetFor(text->getFont())->fontId());
    EXPECT_EQ(record.height, 600);
    EXPECT_EQ(record.color, (swfread::Rgba{255, 255, 255, 255}));
    // A's left bearing moves the record left: 10 × 600 / 1024 = 5.86, written as -6.
    EXPECT_EQ(record.xOffset, -6);
    EXPECT_EQ(record.yOffset, 0);
    ASSERT_EQ(record.glyphs.size(), 2u);
    EXPECT_EQ(record.glyphs[0].index, 0u);
    // Each advance keeps only the whole part: 600 × 600 / 1024 = 351.56 gives 351 and 500 × 600 /
    // 1024 = 292.97 gives 292, while the width above is rounded.
    EXPECT_EQ(record.glyphs[0].advance, 351);
    EXPECT_EQ(record.glyphs[1].index, 1u);
    EXPECT_EQ(record.glyphs[1].advance, 292);
}

TEST_F(TextExportTest, CharactersWithoutGlyphsAreLeftOutAndAnEmptyTextIsABlank) {
    auto *text = new TextActor("", kBlue, 0, 0, 200, 20);
    // The blank is put in the set before export, so the empty text has a glyph to fall back on.
    session.getFontManager().glyphSetFor(text->getFont())->addText(" ");
    TextExporter &exporter = exportInContainer<TextExporter>(text);
    const swfread::Text2 definition = textOf(exporter);
    ASSERT_EQ(definition.records.size(), 1u);
    EXPECT_EQ(definition.records[0].glyphs.size(), 1u) << "the blank";
    // The bound only checks that the blank has a real advance at a 400-twip height; its exact
    // value is not fixed here.
    EXPECT_GT(definition.records[0].glyphs[0].advance, 90) << "a blank's advance at 20 px";

    // \x01 has no glyph in the set, so it is left out of the record; this second export replaces
    // the first container.
    auto *unknown = new TextActor("\x01", kBlue, 0, 0, 200, 20);
    TextExporter &none = exportInContainer<TextExporter>(unknown);
    // Nothing measured yields 2, not 0.
    EXPECT_EQ(none.getTextWidth(), 2) << "nothing measured still gets 2 twips";
    EXPECT_TRUE(textOf(none).records[0].glyphs.empty());
}

TEST_F(TextExportTest, LongTextsAtLargeHeightsKeepTheirWidth) {
    auto *text = new TextActor(std::string(500, 'w'), kBlue, 0, 0, 100, 30000);
    // Each w is 1000 EM units wide with no bearings, so 500 of them give 500 000 EM units, and 500
    // 000 × 600 000 / 1024 = 292 968 750 twips.
    giveGlyph(*text, 'w', 1000, 0, 0);
    TextExporter &exporter = exportInContainer<TextExporter>(text);
    // 500 000 EM units at 600 000 twips: the product needs more than 32 bits.
    EXPECT_EQ(exporter.getTextWidth(), 292968750);
}

TEST_F(TextExportTest, AlignmentPlacesTheTextInItsBox) {
    struct Row {
        const char *what;
        int8_t alignment;
        int32_t boundsX; // twips
        int32_t boundsY;
        int32_t translateX; // twips, of the first placement
    };
    // The text is 1024 EM units wide at 30 pixels: n = 30 pixels, in a box 200 pixels wide at
    // (10, 20).
    const Row rows[] = {
        {"left", TextActor::kLeftAlign, -2000, -300, 200 + 2000},
        {"centre", TextActor::kCenterAlign, -300, -300, 200 + 1700 + 300},
        {"right", TextActor::kRightAlign, (100 - 30) * 20, -300, 200 + 3400 - 1400},
        {"auto width", TextActor::kAutoWidth, 0, 0, 200},
    };
    // Each row builds and exports its own text, replacing the container of the row before.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The box at (10, 20) starts at x = 200 twips and is 4000 twips wide; the text is 1024 ×
        // 600 / 1024 = 600 twips wide and 600 high.
        auto *text = new TextActor("M", kBlue, 10, 20, 200, 30);
        text->setAlignment(row.alignment);
        // Set quietly: the width rule measures the real font, not these glyph metrics.
        text->setSize(200, 30, 3);
        text->resetPlayState();
        giveGlyph(*text, 'M', 1024, 0, 0);
        TextExporter &exporter = exportInContainer<TextExporter>(text);
        EXPECT_EQ(exporter.getTextWidth(), 600);
        const swfread::Text2 definition = textOf(exporter);
        EXPECT_EQ(definition.bounds.xMin, row.boundsX);
        EXPECT_EQ(definition.bounds.yMin, row.boundsY);
        // The definition's matrix translation equals its top-left bound in every row.
        EXPECT_EQ(definition.matrix.translateX, row.boundsX);
        EXPECT_EQ(definition.matrix.translateY, row.boundsY);
        const std::vector<swfread::Tag> places = spriteTags(SwfTagCode::PlaceObject2);
        ASSERT_FALSE(places.empty());
        const swfread::PlaceObject2 place = swfread::decodePlaceObject2(places[0]);
        ASSERT_TRUE(place.matrix);
        // Except with auto width, the placement sits at the box's horizontal centre (200 + 2000 =
        // 2200) and the bounds carry the offset: left from -2000, centre from -300 (half the
        // text), right from 2000 - 600 = 1400, all with -300 vertically; auto width places at the
        // box's corner with bounds at 0.
        EXPECT_EQ(place.matrix->translateX, row.translateX);
        // The text's left edge: translation plus the definition's left bound.
        EXPECT_EQ(place.matrix->translateX + row.boundsX,
                  row.alignment == TextActor::kCenterAlign  ? 200 + 1700
                  : row.alignment == TextActor::kRightAlign ? 200 + 3400
                                                            : 200);
    }
}

TEST_F(TextExportTest, StretchedTextScalesToTheBoxOthersKeepTheirProportions) {
    struct Row {
        const char *what;
        int8_t alignment;
        int32_t scaleX; // 16.16, of the placement after the resize
    };
    const Row rows[] = {
        {"stretch", TextActor::kStretch, 4 * 65536},
        {"left", TextActor::kLeftAlign, 2 * 65536},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The text is 30 pixels wide at 30 pixels; the box 120 x 60 after the resize.
        auto *text = new TextActor("M", kBlue, 0, 0, 30, 30);
        text->setSize(30, 30, 3);
        giveGlyph(*text, 'M', 1024, 0, 0);
        text->setAlignment(row.alignment);
        text->setSize(30, 30, 3);
        text->resetPlayState();
        TextExporter &exporter = exportInContainer<TextExporter>(text);
        // Only the current size changes after define; the captured frame then writes a second
        // placement with the new scale.
        text->setCurrentSize(120, 60);
        containerExporter->captureFrame();
        const std::vector<swfread::Tag> places = spriteTags(SwfTagCode::PlaceObject2);
        // One placement from define, one from the captured frame.
        ASSERT_EQ(places.size(), 2u);
        const swfread::PlaceObject2 moved = swfread::decodePlaceObject2(places[1]);
        ASSERT_TRUE(moved.matrix);
        // Stretch scales each axis to the box, 120 / 30 = 4 and 60 / 30 = 2; left alignment uses
        // the height's factor 2 on both axes, keeping the glyphs' proportions.
        EXPECT_EQ(moved.matrix->scaleX, row.scaleX);
        EXPECT_EQ(moved.matrix->scaleY, 2 * 65536);
        (void)exporter;
    }
}

TEST_F(TextExportTest, AMultiLineTextIsAReadOnlyFieldWithItsLines) {
    auto *notes = new MultiLineTextActor(kBlue, 10, 20, 201, 101);
    LogFont font = notes->getInnerText()->getFont();
    font.lfHeight = 12;
    notes->getInnerText()->setFont(font);
    notes->setLines({"First line,\r\n", "second", "third"});
    // The set is filled from the lines' characters before export; the line breaks are not among
    // them.
    session.getFontManager().glyphSetFor(font)->addText("First line,secondthird");
    MultiLineTextExporter &exporter = exportInContainer<MultiLineTextExporter>(notes);

    const swfread::EditText field = swfread::decodeEditText(roundTrip(*exporter.definition()));
    // The bounds are centred on the field's origin: 201 × 20 / 2 = 2010 and 101 × 20 / 2 = 1010.
    EXPECT_EQ(field.bounds.xMin, -2010);
    EXPECT_EQ(field.bounds.xMax, 2010);
    EXPECT_EQ(field.bounds.yMin, -1010);
    EXPECT_EQ(field.bounds.yMax, 1010);
    EXPECT_TRUE(field.hasText);
    EXPECT_FALSE(field.wordWrap);
    EXPECT_TRUE(field.multiline);
    EXPECT_FALSE(field.password);
    EXPECT_TRUE(field.readOnly);
    EXPECT_TRUE(field.hasColor);
    EXPECT_FALSE(field.hasMaxLength);
    EXPECT_TRUE(field.hasFont);
    EXPECT_TRUE(field.hasLayout);
    EXPECT_TRUE(field.noSelect);
    EXPECT_FALSE(field.border);
    EXPECT_FALSE(field.html);
    EXPECT_TRUE(field.useOutlines);
    FontGlyphSet *set = session.getFontManager().glyphSetFor(font);
    EXPECT_EQ(field.fontId, set->fontId());
    const FontKey::Metrics metrics = set->source().metrics();
    // The expected height comes from the set's font source, so it follows that font's metrics
    // rather than a fixed number.
    const int32_t height = MultiLineTextExporter::fontHeightFor(12, metrics.ascent, metrics.descent,
                                                                metrics.internalLeading);
    EXPECT_EQ(field.fontHeight, height);
    // 12 points × 20 × 96 / 72 = 320 twips; the cell's leading adds about a tenth, near 352, and
    // 20 twips of slack absorb the font's own metrics.
    EXPECT_NEAR(height, 12 * 20 * 96 / 72 * 1.1, 20) << "the point size with the cell's leading";
    EXPECT_EQ(field.leading, height);
    EXPECT_EQ(field.color, (swfread::Rgba{255, 255, 255, 255}));
    EXPECT_EQ(field.align, 0) << "left";
    EXPECT_EQ(field.leftMargin | field.rightMargin | field.indent, 0);
    // The field is bound to a variable named from the actor; the actions written for changed lines
    // set that same variable.
    EXPECT_EQ(field.variableName, exporter.variableNameFor(notes));
    EXPECT_EQ(field.variableName.size(), 9u);
    // Each line ends in one \n: the first loses its \r\n for it, and the others, without a break,
    // get one too.
    EXPECT_EQ(field.initialText, "First line,\nsecond\nthird\n");
}

TEST_F(TextExportTest, ChangedLinesAreSetOnceInTheFrameThatShowsThem) {
    auto *notes = new MultiLineTextActor(kBlue, 0, 0, 100, 100);
    notes->setLines({"one"});
    notes->resetPlayState();
    MultiLineTextExporter &exporter = exportInContainer<MultiLineTextExporter>(notes);
    // A frame whose lines are unchanged since the reset writes no action.
    containerExporter->captureFrame();
    EXPECT_TRUE(spriteTags(SwfTagCode::DoAction).empty()) << "unchanged lines set nothing";

    notes->setCurrentLines({"two\r\n", "lines"});
    containerExporter->captureFrame();
    // The second capture shows the same lines again and adds nothing, so the change is set once.
    containerExporter->captureFrame();
    std::vector<swfread::Tag> actions = spriteTags(SwfTagCode::DoAction);
    ASSERT_EQ(actions.size(), 1u);
    const std::vector<swfread::Action> records = swfread::decodeDoAction(actions[0]);
    // The first two records carry the variable's name and the joined text, in that order; the
    // third carries no text checked here.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].code, 0x96);
    EXPECT_EQ(records[0].text, exporter.variableNameFor(notes));
    EXPECT_EQ(records[1].code, 0x96);
    EXPECT_EQ(records[1].text, "two\nlines\n");
    EXPECT_EQ(records[2].code, 0x1D);
    EXPECT_EQ(exporter.getLastText(), "two\nlines\n");

    // Going back to the first lines still writes an action, since they differ from the last text
    // set, not from the start.
    notes->setCurrentLines({"one"});
    containerExporter->captureFrame();
    EXPECT_EQ(spriteTags(SwfTagCode::DoAction).size(), 2u);
}

TEST_F(TextExportTest, InnerAlignmentGivesTheFieldAlignment) {
    struct Row {
        int8_t alignment;
        uint8_t align;
    };
    // Left 0, right 1, centre 2; stretch and auto width share 3.
    const Row rows[] = {{TextActor::kLeftAlign, 0},
                        {TextActor::kCenterAlign, 2},
                        {TextActor::kRightAlign, 1},
                        {TextActor::kStretch, 3},
                        {TextActor::kAutoWidth, 3}};
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.alignment));
        auto *notes = new MultiLineTextActor(kBlue, 0, 0, 100, 100);
        notes->getInnerText()->setAlignment(row.alignment);
        // Each row replaces the container, so each field is defined alone.
        MultiLineTextExporter &exporter = exportInContainer<MultiLineTextExporter>(notes);
        EXPECT_EQ(swfread::decodeEditText(roundTrip(*exporter.definition())).align, row.align);
    }
}

TEST(MultiLineTextExporter, FontHeightFormula) {
    struct Row {
        int32_t points, ascent, descent, internalLeading, twips;
    };
    // Height = points × 20 × 96 / 72 × (ascent + descent + internalLeading) / 1024, rounded to
    // nearest: 800 + 224 + 100 = 1124 gives 351.25 → 351; 1024 leaves the point size, 266.67 →
    // 267; a zero cell keeps the point size; -10 points give -292.7 → -293.
    const Row rows[] = {
        {12, 800, 224, 100, 351}, // 240 x 1124 x 96 / (1024 x 72) = 351.25
        {10, 512, 512, 0, 267},   // 200 x 96 / 72 = 266.67
        {10, 0, 0, 0, 267},       // no cell height: the point size alone
        {-10, 800, 224, 100, -293},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.points);
        EXPECT_EQ(MultiLineTextExporter::fontHeightFor(row.points, row.ascent, row.descent,
                                                       row.internalLeading),
                  row.twips);
    }
}

TEST(TextExportStrings, JoinGivesOneFieldLinePerDisplayLine) {
    struct Row {
        const char *what;
        std::vector<std::string> lines;
        std::string text;
    };
    // Each line loses only its first \r with the \n after it, then ends in \n: "a\r\nb\r\n" keeps
    // b\r\n and becomes "ab\r\n\n"; a trailing lone \r also goes; no lines give an empty string.
    const Row rows[] = {
        {"paragraph end and wrapped line", {"ab\r\n", "cd"}, "ab\ncd\n"},
        {"no lines", {}, ""},
        {"empty paragraph", {"\r\n"}, "\n"},
        {"only the first return and what follows it go", {"a\r\nb\r\n"}, "ab\r\n\n"},
        {"a return at the end", {"a\r"}, "a\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(joinTextLines(row.lines), row.text);
    }
    // makeFString stops at the first NUL, so the four bytes "ab\0c" yield "ab".
    EXPECT_EQ(makeFString(std::string("ab\0c", 4)), "ab");
}
