// The text actor's stage icon: placement by alignment, when the renderer takes over, shadows,
// natural width, the contents, font, stretch and wizard commands, and play-time fonts.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/scripts/AttributeKind.h"
#include "document/texts/TextActor.h"
#include "menu/PlatformMenu.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "stage/ActorIcon.h"
#include "stage/TextActorIcon.h"
#include "stage/TextActorIconRenderer.h"
#include "util/TextMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::Rect;
using platform::rgb;

namespace {

// The canvas's background colour for the thumbnail tests, so any pixel that still has this value
// was left unpainted.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlue = rgb(0, 0, 255);
// The shadow test matches this colour exactly, so it finds the shadow only if it is drawn
// unblended with the background.
constexpr uint32_t kGrey = rgb(128, 128, 128);

// Sets the design size without an undo record, and the play-time size with it.
void resize(TextActor *actor, int32_t w, int32_t h) {
    actor->setSize(w, h, 3);
    // Resetting the play state after the design change carries the new size into the play-time
    // values the stage paints. Without it, a test would paint the box at its old size.
    actor->resetPlayState();
}

TextActorIcon *iconOf(TextActor *actor) {
    // dynamic_cast yields nullptr when the group found for the actor is not a TextActorIcon, or
    // when none is found. That is why several tests assert a non-null icon before using it.
    return dynamic_cast<TextActorIcon *>(findActorIconGroup(actor));
}

// The text's natural width at a height, as the text model measures it.
int32_t naturalWidth(const TextActor &actor, const std::string &text, int32_t height) {
    // The current font, not the design one, is copied, so a play-time font change is measured too.
    // Only its height and character set are replaced.
    LogFont reference = actor.getCurrentFont();
    reference.lfHeight = TextActor::referenceHeight;
    reference.lfCharSet = 1;
    std::unique_ptr<platform::Font> font = platform::Font::open(fontSpecOf(reference));
    // The width is measured with the font opened at the reference height and then scaled to the
    // asked height. The result does not depend on the actor's own font height.
    return actor.scaledTextWidth(*font, text, height);
}

} // namespace

TEST(TextActorIconTest, TheAlignmentPlacesTheNaturalWidthTextInItsBox) {
    const struct {
        const char *name;
        int8_t alignment;
        int32_t offset; // of the text from the box's left edge, in halves of the spare width
    } rows[] = {
        {"left", TextActor::kLeftAlign, 0},
        {"centre", TextActor::kCenterAlign, 1},
        {"right", TextActor::kRightAlign, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage(400, 150);
        TextActor *text = stage.addText("HHH", kBlue, 20, 30, 300, 40);
        text->setAlignment(row.alignment);
        resize(text, 300, 40);
        text->resetPlayState();
        stage.rebuild();
        ASSERT_NE(iconOf(text), nullptr);
        const int32_t natural = naturalWidth(*text, "HHH", 40);
        const Rect ink = inkOf(stage, stage.paint(), kBlue);
        // Offsets 0, 1 and 2 give left, centre and right. For example, with a natural width of 100
        // the spare width is 200, and the text starts at 20, 120 or 220. The integer halving
        // floors, which the 1-pixel tolerance absorbs.
        const int32_t left = 20 + row.offset * ((300 - natural) / 2);
        EXPECT_NEAR(ink.left, left, 1);
        EXPECT_NEAR(ink.right, left + natural, 2);
        // Vertically the ink must stay inside the box, from its top at 30 to 30 + 40 = 70.
        EXPECT_GE(ink.top, 30);
        EXPECT_LE(ink.bottom, 70);
        // A build count of 0 means the plain text path drew the text and the renderer never built
        // a glyph path.
        EXPECT_EQ(iconOf(text)->getRenderer()->getBuildCount(), 0) << "plain text";
    }
}

TEST(TextActorIconTest, TheDrawnTextEndsWhereItsNaturalWidthBoxEnds) {
    // The plain font rounds each glyph's advance at the actor's height; over a text the
    // rounding adds up, and without placing the glyphs at the box's own measure the last
    // character ("\x80" is the euro sign) was cut off by the box's edge.
    const char *const texts[] = {"Caf\xE9 \x80", "Caf\xE9 \x80 na\xEFve", "Auto width",
                                 "\x80\x80\x80\x80\x80\x80", "iiiiiiiiiiiiiiiiiiii"};
    for (const char *value : texts) {
        for (int32_t weight : {400, 700}) {
            // Five texts, two weights and four heights give 40 cases, so glyph-advance rounding is
            // tried at both small and large sizes.
            for (int32_t height : {12, 16, 23, 40}) {
                SCOPED_TRACE(std::string(value) + " weight " + std::to_string(weight) + " at " +
                             std::to_string(height));
                StageFixture stage(600, 150);
                TextActor *text = stage.addText(value, kBlue, 20, 30, 300, height);
                LogFont font = text->getFont();
                font.lfWeight = weight;
                text->setFont(font);
                // Auto width makes the box take the text's natural width at rebuild, which the
                // next assertion checks exactly.
                text->setAlignment(TextActor::kAutoWidth);
                text->resetPlayState();
                stage.rebuild();
                int16_t w = 0, h = 0;
                text->getSize(w, h);
                ASSERT_EQ(w, naturalWidth(*text, value, height));
                const Rect ink = inkOf(stage, stage.paint(), kBlue);
                // The ink has to start at the box's left edge and end within a pixel of its right
                // edge. This way the last glyph is neither cut off nor left short of the box.
                EXPECT_GE(ink.left, 20);
                EXPECT_LE(ink.left, 21);
                EXPECT_LE(ink.right, 20 + w + 1) << "box " << w << " wide";
                EXPECT_GE(ink.right, 20 + w - 1) << "the text fills its box";
                EXPECT_EQ(iconOf(text)->getRenderer()->getBuildCount(), 0) << "plain text";
            }
        }
    }
}

TEST(TextActorIconTest, OnlyAVisibleStretchOrATurnGoesThroughTheRenderer) {
    const struct {
        const char *name;
        double stretch;
        int16_t rotation;
        bool rendered;
    } rows[] = {
        {"natural", 1.0, 0, false},           {"half a percent wider", 1.004, 0, false},
        {"two percent wider", 1.02, 0, true}, {"a full turn", 1.0, 360, false},
        {"one degree", 1.0, 1, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage(500, 150);
        TextActor *text = stage.addText("HHHHHHHHHH", kBlue, 20, 30, 100, 40);
        text->setAlignment(TextActor::kStretch);
        const int32_t natural = naturalWidth(*text, "HHHHHHHHHH", 40);
        // The cast truncates, so a stretch of 1.004 on a natural width under 250 gives the natural
        // width itself. For example, 200 × 1.004 = 200.8 becomes 200. The two-percent row always
        // adds at least one pixel once the natural width reaches 50.
        resize(text, int32_t(natural * row.stretch), 40);
        // A turn of 360 lands on the same angle as 0, and the table expects no renderer for it; a
        // single degree already needs the renderer.
        text->setInitialRotation(row.rotation);
        text->resetPlayState();
        stage.rebuild();
        const platform::Canvas canvas = stage.paint();
        // A shown stretch or turn builds the path exactly once; plain text builds none.
        EXPECT_EQ(iconOf(text)->getRenderer()->getBuildCount(), row.rendered ? 1 : 0);
        EXPECT_NE(inkOf(stage, canvas, kBlue).right, -10000) << "drawn either way";
    }
}

TEST(TextActorIconTest, APlainTextsShadowIsUnblendedGreyMovedByShadowTimesHeight) {
    StageFixture stage(300, 150);
    TextActor *text = stage.addText("HH", kBlue, 20, 30, 100, 20);
    text->setInitialShadow(25); // 25 % of 20 = 5 pixels
    // At 5000 the text's display colour is mixed rather than pure blue. That is why the text is
    // found by displayColor() while the shadow is still looked for as exact grey.
    text->setInitialIntensity(5000);
    text->resetPlayState();
    stage.rebuild();
    const platform::Canvas canvas = stage.paint();
    // The grey search is limited to this area of the stage.
    const Rect grey = inkOf(stage, canvas, kGrey, {10, 10, 200, 100});
    const Rect half = inkOf(stage, canvas, text->displayColor(nullptr));
    ASSERT_NE(grey.right, -10000) << "pure grey, not mixed toward the background";
    EXPECT_NE(text->displayColor(nullptr), kBlue);
    // The shadow lies 5 pixels right and 5 down of the text, which is 25 % of the 20-pixel height
    // on both axes.
    EXPECT_EQ(grey.right, half.right + 5);
    EXPECT_EQ(grey.bottom, half.bottom + 5);
}

TEST(TextActorIconTest, NaturalWidthFitsTheTextAtThePresentHeightAndNeverZero) {
    StageFixture stage(400, 150);
    TextActor *text = stage.addText("HHH", kBlue, 20, 30, 10, 40);
    text->setAlignment(TextActor::kStretch);
    const int32_t natural = naturalWidth(*text, "HHH", 40);
    resize(text, 2 * natural, 40);
    stage.rebuild();
    TextActorIcon *icon = iconOf(text);
    // The box starts at twice the natural width; the command brings it back to the natural width
    // at the present height of 40.
    EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kNaturalWidthId), 1);
    int16_t w = 0, h = 0;
    text->getSize(w, h);
    EXPECT_EQ(w, natural);
    EXPECT_EQ(h, 40);
    // The change goes through the change manager, so it can be undone.
    EXPECT_TRUE(ChangeManager::instance()->canUndo()) << "an undoable size change";

    text->setText("");
    resize(text, 50, 10);
    // With an empty text the natural width is 0, yet the fit gives a width of 2 and never a
    // zero-width box.
    icon->fitWidth(1.0);
    text->getSize(w, h);
    EXPECT_EQ(w, 2) << "a natural width that rounds to 0";
}

TEST(TextActorIconTest, NewContentsKeepTheStretchOfThePresentWidth) {
    StageFixture stage(500, 150);
    TextActor *text = stage.addText("HHH", kBlue, 20, 30, 10, 40);
    text->setAlignment(TextActor::kStretch);
    resize(text, 2 * naturalWidth(*text, "HHH", 40), 40);
    stage.rebuild();
    stage.paint(); // the icon makes its font when first painted
    // 250 characters, longer than the prompt's usual buffer, to check that the whole text survives
    // the round trip.
    const std::string longText(250, 'I');
    // The prompt takes its answers from this queue, one per prompt shown.
    stage.prompts.strings = {"HHHHH"};
    TextActorIcon *icon = iconOf(text);
    EXPECT_EQ(icon->editContents(stage.core), 1);
    ASSERT_EQ(stage.prompts.shown.size(), 1u);
    EXPECT_EQ(stage.prompts.shown[0].title, "Edit Text Frame");
    EXPECT_EQ(stage.prompts.shown[0].prompt, "HHH") << "the prompt shows the design text";
    EXPECT_EQ(text->getText(), "HHHHH");
    EXPECT_EQ(text->getCurrentText(), "HHHHH");
    int16_t w = 0, h = 0;
    text->getSize(w, h);
    // Twice the natural width of three H becomes about twice that of five H: the stretch ratio is
    // kept, not the pixel width.
    EXPECT_NEAR(w, 2 * naturalWidth(*text, "HHHHH", 40), 1);

    // The queued answer was used by the first edit, so this prompt is cancelled and the contents
    // stay as they were.
    EXPECT_EQ(icon->editContents(stage.core), 2) << "cancelled";
    EXPECT_EQ(text->getText(), "HHHHH");

    // A text longer than the prompt's usual buffer comes back whole when confirmed unchanged.
    text->setText(longText);
    stage.prompts.strings = {longText};
    EXPECT_EQ(icon->editContents(stage.core), 1);
    EXPECT_EQ(text->getText(), longText);
}

// OK in the contents or the font dialog with nothing changed leaves the actor's rectangle as it
// was, however often; a real change still fits the width to the new text.
TEST(TextActorIconTest, OkWithoutAChangeKeepsTheRectangleAndARealChangeStillFits) {
    const struct {
        const char *name;
        const char *text;
        int8_t alignment;
        int32_t height;
        double stretch; // of the starting width over the natural width
    } rows[] = {
        {"centred", "Home", TextActor::kCenterAlign, 16, 1.0},
        {"left, wide box", "Hello World", TextActor::kLeftAlign, 21, 1.7},
        {"auto width", "Welcome to my page", TextActor::kAutoWidth, 13, 1.0},
        {"stretched", "Home", TextActor::kStretch, 23, 1.5},
        {"stretched, long", "Products and prices 2024", TextActor::kStretch, 11, 2.3},
        {"accented", "Caf\xE9 \xC0 la carte", TextActor::kCenterAlign, 17, 1.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage(900, 150);
        TextActor *text = stage.addText(row.text, kBlue, 20, 30, 10, int16_t(row.height));
        text->setAlignment(row.alignment);
        const int32_t natural = naturalWidth(*text, row.text, row.height);
        // Adding 0.5 before truncating rounds to the nearest pixel. For example, a natural width
        // of 100 at 1.7 gives 170.5, which becomes 170.
        resize(text, int32_t(natural * row.stretch + 0.5), row.height);
        stage.rebuild();
        stage.paint(); // the icon has its font, as after the first paint in the studio
        TextActorIcon *icon = iconOf(text);
        ASSERT_NE(icon, nullptr);
        int16_t x0 = 0, y0 = 0, w0 = 0, h0 = 0;
        text->getPosition(x0, y0);
        text->getSize(w0, h0);
        LogFont shown = text->getFont();
        // The font dialog shows a positive height (see the font command test), so the queued
        // answer is exactly what an unchanged OK would return.
        shown.lfHeight = std::abs(shown.lfHeight);
        // Ten rounds of contents OK and font OK: any drift from refitting the width would add up
        // and change the rectangle.
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            stage.prompts.strings = {row.text};
            EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kContentsId), 1);
            stage.paint();
            stage.prompts.fonts = {shown};
            EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kFontId), 1);
            stage.paint();
            // Position and size must equal those read before the loop, after every round.
            expectDesignRect(text, x0, y0, w0, h0);
        }
        // A real change keeps the stretch of the present width for the new text.
        const std::string longer = std::string(row.text) + " more";
        // The ratio is taken from the starting width, so the new width must keep the same stretch
        // over the new text's natural width, within 2 pixels.
        const double ratio = double(w0) / natural;
        stage.prompts.strings = {longer};
        EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kContentsId), 1);
        int16_t w = 0, h = 0;
        text->getSize(w, h);
        EXPECT_NEAR(w, ratio * naturalWidth(*text, longer, row.height), 2);
        EXPECT_EQ(h, h0);
    }
}

TEST(TextActorIconTest, TheFontCommandEditsTheDesignFontWithoutItsHeight) {
    StageFixture stage(500, 150);
    TextActor *text = stage.addText("HHH", kBlue, 20, 30, 10, 40);
    LogFont design = text->getFont();
    // The design font height (-16) differs from the box height of 40, which shows that the command
    // leaves the font height alone.
    design.lfHeight = -16;
    text->setFont(design);
    text->setAlignment(TextActor::kStretch);
    text->resetPlayState();
    resize(text, 2 * naturalWidth(*text, "HHH", 40), 40);
    stage.rebuild();
    stage.paint();
    TextActorIcon *icon = iconOf(text);
    const platform::Font *before = icon->getCachedFont();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kFontId), 2) << "cancelled";
    ASSERT_EQ(stage.prompts.fontsShown.size(), 1u);
    // The negative design height is shown as positive, and the flag recorded for the dialog's
    // height is off.
    EXPECT_EQ(stage.prompts.fontsShown[0].lfHeight, 16) << "shown with a positive height";
    EXPECT_FALSE(stage.prompts.fontHeightsShown[0]);

    LogFont bold = design;
    bold.lfHeight = 16;
    bold.lfWeight = 700;
    bold.setFaceName("Courier New");
    stage.prompts.fonts = {bold};
    EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kFontId), 1);
    EXPECT_EQ(text->getFont().faceName(), "Courier New");
    EXPECT_EQ(text->getFont().lfWeight, 700);
    EXPECT_EQ(text->getCurrentFont().faceName(), "Courier New");
    int16_t w = 0, h = 0;
    text->getSize(w, h);
    // The width is refitted to keep twice the natural width, now measured in the new font, because
    // naturalWidth reads the current font.
    EXPECT_NEAR(w, 2 * naturalWidth(*text, "HHH", 40), 1) << "the stretch is kept";
    // A confirmed font change drops the cached font; it is made again at the next paint.
    EXPECT_EQ(icon->getCachedFont(), nullptr) << "made anew at the next paint";
    stage.paint();
    ASSERT_NE(icon->getCachedFont(), nullptr);
    EXPECT_EQ(icon->getCachedFont()->spec().faceName, "Courier New");
}

TEST(TextActorIconTest, APlayTimeFontIsShownAndTheCachedFontFollowsIt) {
    StageFixture stage(500, 150);
    TextActor *text = stage.addText("HHH", kBlue, 20, 30, 200, 40);
    text->setAlignment(TextActor::kStretch);
    stage.rebuild();
    stage.paint();
    TextActorIcon *icon = iconOf(text);
    ASSERT_NE(icon->getCachedFont(), nullptr);
    EXPECT_EQ(icon->getCachedFont()->spec().weight, 400);
    // The count before the play-time changes, so the check below sees exactly one more build.
    const int32_t builds = icon->getRenderer()->getBuildCount();
    // What "Set font style" and "Set text" do while playing: no notice reaches the icon.
    text->setFontStyle(TextActor::kBoldBit);
    text->setCurrentText("III");
    stage.paint();
    // With no change notice, the paint itself notices that the current font differs from the
    // cached one and makes a bold one.
    EXPECT_EQ(icon->getCachedFont()->spec().weight, 700);
    // The new text and font cost one new path build.
    EXPECT_EQ(icon->getRenderer()->getBuildCount(), builds + 1);
}

TEST(TextActorIconTest, TheMenuOffersTheTextCommandsAndStretchableTogglesToCentre) {
    StageFixture stage;
    TextActor *text = stage.addText("Hi", kBlue, 20, 30, 60, 20);
    text->setAlignment(TextActor::kStretch);
    stage.rebuild();
    TextActorIcon *icon = iconOf(text);
    PlatformMenu menu;
    icon->addMenuItems(menu);
    const std::vector<PlatformMenu::Entry> &entries = menu.entries();
    ASSERT_GE(entries.size(), 7u);
    const struct {
        const char *text;
        int32_t id;
    } expected[] = {{"Contents...", 23001},
                    {"Font...", 23002},
                    {"Stretchable", 23015},
                    {"Set to natural width", 23016},
                    {"", 0},
                    {"Mouse Over Text Wizard...", 23013},
                    {"", 0}};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].text, expected[i].text);
        EXPECT_EQ(entries[i].id, expected[i].id);
        // An entry is a separator exactly when its expected id is 0.
        EXPECT_EQ(entries[i].kind == PlatformMenu::Kind::Separator, expected[i].id == 0);
    }
    // Stretchable is checked because the alignment is kStretch.
    EXPECT_TRUE(entries[2].flags & PlatformMenu::kChecked);
    // The text commands come first; the next entry starts the items every actor icon offers.
    EXPECT_EQ(entries[7].id, ActorIcon::kInitialShadowId) << "then the coloured actor's";

    // The toggle sends a stretched text to centre alignment and back; both times the command
    // returns 2.
    EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kStretchableId), 2);
    EXPECT_EQ(text->getAlignment(), TextActor::kCenterAlign);
    PlatformMenu after;
    icon->addMenuItems(after);
    EXPECT_FALSE(after.entries()[2].flags & PlatformMenu::kChecked);
    EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kStretchableId), 2);
    EXPECT_EQ(text->getAlignment(), TextActor::kStretch);
}

TEST(TextActorIconTest, TheTextWizardStylesTheActorOnlyOnOk) {
    StageFixture stage;
    TextActor *text = stage.addText("Hello", kBlue, 20, 30, 60, 20);
    stage.rebuild();
    TextActorIcon *icon = iconOf(text);
    // No wizard colour is queued, so the wizard is cancelled and the colour stays blue.
    EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kTextWizardId), 2);
    EXPECT_EQ(text->getColor(), kBlue);
    ASSERT_EQ(stage.prompts.wizards.size(), 1u);
    EXPECT_EQ(stage.prompts.wizards[0].caption, "Text Wizard");
    EXPECT_EQ(stage.prompts.wizards[0].sampleText, "Hello");
    EXPECT_EQ(stage.prompts.wizards[0].flags, 31u);
    // The queued colour is what the wizard returns on OK and what the actor then takes.
    stage.prompts.wizardColors = {rgb(0, 128, 0)};
    EXPECT_EQ(icon->doCommand(stage.core, TextActorIcon::kTextWizardId), 1);
    EXPECT_EQ(text->getColor(), rgb(0, 128, 0));
}

TEST(TextActorIconTest, ADoubleClickEditsTheContentsAndNotifiesOnlyWhenConfirmed) {
    StageFixture stage;
    TextActor *text = stage.addText("Hi", kBlue, 20, 30, 60, 20);
    stage.rebuild();
    TextActorIcon *icon = iconOf(text);
    stage.paint();
    // Nothing is queued, so this first double click cancels and the text stays "Hi".
    icon->doubleClick(stage.core);
    EXPECT_EQ(text->getText(), "Hi");
    stage.prompts.strings = {"Ho"};
    icon->doubleClick(stage.core);
    EXPECT_EQ(text->getText(), "Ho");
    // Only the confirmed edit sends the change notice that drops the cached font.
    EXPECT_EQ(icon->getCachedFont(), nullptr) << "the change notice drops the cached font";
}

TEST(TextActorIconTest, AStretchedTextShakenWhilePlayingKeepsNoOffsetOnceStopped) {
    StageFixture stage(500, 150);
    TextActor *text = stage.addText("HHH", kBlue, 40, 40, 10, 40);
    text->setAlignment(TextActor::kStretch);
    resize(text, 2 * naturalWidth(*text, "HHH", 40), 40);
    // The jitter makes each paint during play draw the text at a different offset.
    text->setInitialJitter(50);
    text->resetPlayState();
    stage.rebuild();
    // The path is first built while the text shakes.
    stage.manager.setPlaying(true);
    std::vector<Rect> shaken;
    for (int i = 0; i < 5; ++i)
        shaken.push_back(inkOf(stage, stage.paint(), kBlue));
    // Five shaken paints build the path once, so the shake moves the cached path and is never
    // built into it.
    EXPECT_EQ(iconOf(text)->getRenderer()->getBuildCount(), 1) << "a shake only moves the path";
    stage.manager.setPlaying(false);
    const Rect stopped = inkOf(stage, stage.paint(), kBlue);
    // The same text with a path built at rest.
    text->changed();
    const Rect still = inkOf(stage, stage.paint(), kBlue);
    EXPECT_EQ(iconOf(text)->getRenderer()->getBuildCount(), 2);
    // The path built while shaking, drawn after stopping, lands where a path built at rest does,
    // so no shake offset was kept in it.
    EXPECT_EQ(stopped, still);
    // At least one shaken paint differed from the rest position, which shows the jitter took
    // effect.
    EXPECT_NE(std::count(shaken.begin(), shaken.end(), still), 5) << "it did shake";
}

// The sequencer's rows put the actor's name right beside its thumbnail box: a text longer than
// the box is cut at its edges, and drawn from the box's top.
TEST(TextActorIconTest, ALongTextsThumbnailStaysInsideItsBoxFromTheTop) {
    StageFixture stage;
    TextActor *text = stage.addText("Welcome to my home page", kBlue, 20, 30, 160, 20);
    stage.rebuild();
    platform::Canvas canvas(100, 60, kWhite);
    // 30 wide and 16 high, much narrower than the 160-pixel actor's text.
    const Rect box{35, 20, 65, 36}; // 30 x 16
    iconOf(text)->drawThumbnail(canvas, box);
    int inside = 0, outside = 0;
    int32_t top = 1000;
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 100; ++x) {
            if (canvas.pixelAt(x, y) != kBlue)
                continue;
            // Pixels are counted as inside or outside the half-open box, and the topmost blue row
            // is kept.
            const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            (in ? inside : outside) += 1;
            top = std::min(top, y);
        }
    EXPECT_GT(inside, 20);
    // Not one blue pixel may fall outside the box: the long text is clipped at its edges.
    EXPECT_EQ(outside, 0);
    // The character height is the box's height: from the top, the capitals' tops lie within the
    // font's internal leading of it, and their feet reach the lower half.
    EXPECT_LE(top - box.top, 5);
}

TEST(TextActorIconTest, TheThumbnailShowsTheDesignTextCentredInTheDesignColour) {
    StageFixture stage;
    TextActor *text = stage.addText("HH", kBlue, 20, 30, 60, 20);
    stage.rebuild();
    // A play-time text and colour are set, but the thumbnail must ignore both.
    text->setCurrentText("IIIIIII");
    text->setCurrentColor(rgb(0, 128, 0));
    platform::Canvas canvas(120, 40, kWhite);
    iconOf(text)->drawThumbnail(canvas, {10, 5, 110, 35});
    // The box starts inverted, so the first blue pixel sets every edge and an empty result fails
    // the next assertion.
    Rect ink{1000, 1000, -1000, -1000};
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 120; ++x)
            if (canvas.pixelAt(x, y) == kBlue) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    ASSERT_LT(ink.left, ink.right) << "the design colour, not the play-time one";
    // The gaps left and right of the ink within the 100-pixel-wide box differ by at most 3.
    EXPECT_NEAR(ink.left - 10, 110 - ink.right, 3) << "centred across";
    EXPECT_NEAR(ink.top - 5, 35 - ink.bottom, 4) << "centred down";
    // Two H at a 30-pixel character height span more than 20 and less than 60 pixels, which rules
    // out the seven play-time I.
    EXPECT_GT(ink.right - ink.left, 20) << "two H at a 30-pixel character height";
    EXPECT_LT(ink.right - ink.left, 60);
}
