// The multi-line text actor's stage icon: lines stacked and aligned, shadows, what hides them,
// the thumbnail, re-wrapping on change notices (and its height growth under undo and redo), the
// contents, font, colour, jitter and shadow commands, and the shared text layout operation.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "menu/PlatformMenu.h"
#include "model/ObserverRef.h"
#include "model/UpdateData.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "stage/ActorIcon.h"
#include "stage/MultiLineTextActorIcon.h"
#include "stage/MultiLineTextLayout.h"
#include "util/TextMeasure.h"

#include "../model/ChangeCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using platform::Rect;
using platform::rgb;

namespace {

using Lines = std::vector<std::string>;

// kBlue is the design colour every multi-line actor here is made with, so its pixels are the
// text's ink. kGrey is the colour the shadow is checked against. kRed is a second colour for the
// commands that change colours.
constexpr uint32_t kBlue = rgb(0, 0, 255);
constexpr uint32_t kRed = rgb(255, 0, 0);
constexpr uint32_t kGrey = rgb(128, 128, 128);
// Inside the page's grey frame.
constexpr Rect kInside{1, 1, 299, 149};

// Builds a kBlue actor, gives it its design lines and adds it to the scene. The closing
// resetPlayState makes the play state start from the design, so the current lines equal the lines
// passed in before any icon is built.
MultiLineTextActor *addMultiLine(StageFixture &stage, const Lines &lines, int16_t x, int16_t y,
                                 int16_t w, int16_t h) {
    auto *actor = new MultiLineTextActor(kBlue, x, y, w, h);
    actor->setLines(lines);
    stage.scene->addActor(actor, nullptr);
    actor->resetPlayState();
    return actor;
}

// Yields nullptr when the actor's icon group is missing or is some other kind of icon, so callers
// can assert on it.
MultiLineTextActorIcon *iconOf(Actor *actor) {
    return dynamic_cast<MultiLineTextActorIcon *>(findActorIconGroup(actor));
}

// getSize fills both sizes through references; only the height is kept.
int16_t heightOf(const Actor &actor) {
    int16_t w = 0, h = 0;
    actor.getSize(w, h);
    return h;
}

// Same as heightOf, keeping the width.
int16_t widthOf(const Actor &actor) {
    int16_t w = 0, h = 0;
    actor.getSize(w, h);
    return w;
}

// The inner text's design font as the stage draws it (points made pixels), opened on its own.
std::unique_ptr<platform::Font> drawnFont(const MultiLineTextActor &actor) {
    // Works on a copy, so the actor's stored font keeps its height in points.
    LogFont font = actor.getInnerText()->getFont();
    // Converts points to pixels at 96 per inch, rounding by adding half of 72, and negates the
    // result as a character height. For example, 10 points gives -(960 + 36) / 72 = -13, 20 points
    // gives -27 and 24 points gives -32, the heights the cache tests expect.
    font.lfHeight = -(font.lfHeight * 96 + 36) / 72;
    return platform::Font::open(fontSpecOf(font));
}

// Any box whose left edge lies strictly before its right counts as inked. The thumbnail test's
// inverted starting box fails this until a pixel is found.
bool hasInk(const Rect &box) { return box.left < box.right; }

} // namespace

// Rebuilding the stage lets the icon factory make the icon for the actor, and the cast shows it is
// the multi-line kind.
TEST(MultiLineTextActorIconTest, TheFactoryMakesItAndItsMenuLeadsWithContentsAndFont) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"one"}, 10, 10, 100, 40);
    stage.rebuild();
    MultiLineTextActorIcon *icon = iconOf(actor);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getClassId(), 20033);

    PlatformMenu menu;
    // addMenuItems reports 1 when it has added entries.
    EXPECT_EQ(icon->addMenuItems(menu), 1);
    const std::vector<PlatformMenu::Entry> &entries = menu.entries();
    // Seven entries: the two own commands, a separator and the four coloured-actor entries checked
    // below.
    ASSERT_GE(entries.size(), 7u);
    EXPECT_EQ(entries[0].text, "Contents...");
    EXPECT_EQ(entries[0].id, 23001);
    EXPECT_EQ(entries[1].text, "Font...");
    EXPECT_EQ(entries[1].id, 23002);
    EXPECT_EQ(entries[2].kind, PlatformMenu::Kind::Separator);
    // Then the coloured actors' entries, without the orientation a multi-line text cannot take.
    const int32_t next[] = {23008, 23003, 23004, 23005};
    // Entries 3 to 6 must match `next` in order, right after the separator.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(entries[3 + i].id, next[i]);
    EXPECT_EQ(menu.find(23006), nullptr);
}

// Each row gives the alignment and how many halves of the spare width lie left of the text. With a
// text 20 pixels wide, for example, the spare width is 240: centring starts at 20 + 120 = 140, and
// right alignment starts at 20 + 240 = 260, ending at the actor's right edge, 280.
TEST(MultiLineTextActorIconTest, LinesStackByTheCellHeightAndFollowTheAlignment) {
    const struct {
        const char *name;
        int8_t alignment;
        int32_t halves; // of the spare width, left of the text
    } rows[] = {
        {"left", TextActor::kLeftAlign, 0},
        {"centre", TextActor::kCenterAlign, 1},
        {"stretch centres", TextActor::kStretch, 1},
        {"right", TextActor::kRightAlign, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh stage for each row, so no ink from an earlier alignment is left over.
        StageFixture stage(300, 150);
        // The second line ends a paragraph with nothing in it: an empty line. The third lies
        // below the actor's rectangle and is drawn all the same.
        MultiLineTextActor *actor = addMultiLine(stage, {"HH\r\n", "\r\n", "HH"}, 20, 10, 260, 20);
        actor->getInnerText()->setAlignment(row.alignment);
        stage.rebuild();
        const std::unique_ptr<platform::Font> font = drawnFont(*actor);
        ASSERT_NE(font, nullptr);
        // The line height is taken from the same font the stage draws with, so the bands below
        // match the stage's own line spacing.
        const int32_t lh = font->metrics().height;
        const int32_t natural = font->textExtent("HH", 2).cx;
        // The halved spare width is divided as an integer first, so an odd spare width loses its
        // last pixel in both cases.
        const int32_t left = 20 + row.halves * ((260 - natural) / 2);

        const platform::Canvas canvas = stage.paint();
        // Three bands, one line height each, starting at the actor's top of 10. The middle band
        // holds the empty paragraph.
        const Rect first = inkOf(stage, canvas, kBlue, {1, 10, 299, 10 + lh});
        const Rect empty = inkOf(stage, canvas, kBlue, {1, 10 + lh, 299, 10 + 2 * lh});
        const Rect third = inkOf(stage, canvas, kBlue, {1, 10 + 2 * lh, 299, 10 + 3 * lh});
        ASSERT_TRUE(hasInk(first));
        EXPECT_FALSE(hasInk(empty));
        ASSERT_TRUE(hasInk(third)) << "drawn below the actor's rectangle";
        // The edges are compared within two pixels of the measured extent.
        EXPECT_NEAR(first.left, left, 2);
        EXPECT_NEAR(first.right, left + natural, 2);
        // Every line of one actor shares the same alignment, and consecutive lines lie exactly one
        // line height apart.
        EXPECT_EQ(third.left, first.left);
        EXPECT_EQ(third.top - first.top, 2 * lh);
        EXPECT_FALSE(hasInk(inkOf(stage, canvas, kGrey, kInside))) << "no shadow";
    }
}

// A yellow page shows whether the shadow is drawn as plain grey or blended with what lies beneath
// it.
TEST(MultiLineTextActorIconTest, TheShadowIsPlainGreyMovedByItsShareOfTheLineHeight) {
    StageFixture stage(300, 150, rgb(255, 255, 0));
    MultiLineTextActor *actor = addMultiLine(stage, {"HH"}, 20, 20, 200, 60);
    // The shadow is set after addMultiLine has already reset the play state, so the actor is reset
    // again to carry the new shadow into what the stage draws.
    actor->getInnerText()->setInitialShadow(50);
    actor->resetPlayState();
    stage.rebuild();
    // The shadow offset is a percentage of the drawn line height, in integer arithmetic. A
    // 15-pixel line at 50 % would give 7.
    const int32_t d = 50 * drawnFont(*actor)->metrics().height / 100;
    ASSERT_GT(d, 0);
    const platform::Canvas canvas = stage.paint();
    const Rect text = inkOf(stage, canvas, kBlue, kInside);
    const Rect shadow = inkOf(stage, canvas, kGrey, kInside);
    ASSERT_TRUE(hasInk(text));
    ASSERT_TRUE(hasInk(shadow)) << "grey as it is, not mixed toward the yellow background";
    // Only the right and bottom edges are compared: the shadow lies below and to the right of the
    // text, offset by d in each direction.
    EXPECT_EQ(shadow.right, text.right + d);
    EXPECT_EQ(shadow.bottom, text.bottom + d);
}

// The icon's rectangle is the actor's rectangle, so anything drawn outside it has to be added by
// adjustInvalidRect.
TEST(MultiLineTextActorIconTest, TheRepaintedAreaCoversLinesBelowTheActorAndTheShadow) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"a"}, 10, 20, 100, 40);
    stage.rebuild();
    MultiLineTextActorIcon *icon = iconOf(actor);
    const int32_t lh = drawnFont(*actor)->metrics().height;
    const Rect bounds = icon->getRect();

    Rect r = bounds;
    // adjustInvalidRect widens r in place. With one line inside a 40-high actor and no shadow, it
    // leaves r unchanged.
    icon->adjustInvalidRect(r);
    EXPECT_EQ(r.right, bounds.right);
    EXPECT_EQ(r.bottom, bounds.bottom) << "one line fits";

    // Five played lines overflow the 40-pixel height. Only the inner text's play state is reset
    // next, so the shadow of 40 takes effect while the outer actor keeps its five current lines.
    actor->setCurrentLines({"a", "b", "c", "d", "e"});
    actor->getInnerText()->setInitialShadow(40);
    actor->getInnerText()->resetPlayState();
    r = bounds;
    icon->adjustInvalidRect(r);
    const int32_t d = 40 * lh / 100;
    EXPECT_EQ(r.right, bounds.right + d);
    EXPECT_EQ(r.bottom, 20 + 5 * lh + d);
}

// Each row changes the visibility or the intensity alone; the "shown" row is the control that does
// draw.
TEST(MultiLineTextActorIconTest, AHiddenOrTransparentActorDrawsNoLines) {
    const struct {
        const char *name;
        bool shown;
        int16_t intensity;
    } rows[] = {{"hidden", false, 10000}, {"transparent", true, 0}, {"shown", true, 10000}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        MultiLineTextActor *actor = addMultiLine(stage, {"HH"}, 20, 20, 100, 40);
        actor->setInitiallyShown(row.shown);
        actor->setInitialIntensity(row.intensity);
        actor->resetPlayState();
        stage.rebuild();
        const bool drawn = hasInk(inkOf(stage, stage.paint(), kBlue, {0, 0, 200, 150}));
        // Ink appears only when the actor is shown and its intensity is not zero.
        EXPECT_EQ(drawn, row.shown && row.intensity != 0);
    }
}

// The icon keeps a font made from the current font height, built the first time it is needed.
TEST(MultiLineTextActorIconTest, APlayTimeFontHeightMakesTheCachedFontAgain) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"HH"}, 20, 20, 100, 40);
    stage.rebuild();
    MultiLineTextActorIcon *icon = iconOf(actor);
    // Rebuilding the stage makes no font. Only a paint or ensureFont does.
    EXPECT_EQ(icon->getCachedFont(), nullptr) << "made at the first need";
    stage.paint();
    ASSERT_NE(icon->getCachedFont(), nullptr);
    EXPECT_EQ(icon->getCachedFont()->spec().height, -13) << "10 points at 96 dots per inch";

    // A play-time height of 24 points becomes -32 pixels on the next paint, so the cached font is
    // rebuilt rather than reused.
    actor->setCurrentAttribute(AttributeKind::FontHeight, 24);
    stage.paint();
    EXPECT_EQ(icon->getCachedFont()->spec().height, -32);
    // Resetting the play state restores the design height. ensureFont rebuilds the font at -13
    // without a paint.
    actor->resetPlayState();
    EXPECT_EQ(icon->ensureFont()->spec().height, -13);
}

// The design lines differ from the played lines, so the test tells which of the two the thumbnail
// draws.
TEST(MultiLineTextActorIconTest, TheThumbnailShowsTheFirstDesignLineInsideItsCell) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"HHHHHHHHHH\r\n", "second"}, 20, 20, 300, 40);
    actor->setCurrentLines({"other"});
    stage.rebuild();
    // A canvas larger than the 40 × 20 cell, so any ink that escapes the cell would be found.
    platform::Canvas canvas(120, 30);
    iconOf(actor)->drawThumbnail(canvas, {10, 5, 50, 25});
    // The box starts inverted so that the first blue pixel sets every edge. The loops then widen
    // it to the bounding box of all blue pixels.
    Rect box{10000, 10000, -10000, -10000};
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 120; ++x)
            if (canvas.pixelAt(x, y) == kBlue) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    ASSERT_TRUE(hasInk(box)) << "in the design colour";
    EXPECT_GE(box.left, 10);
    // Ten H's are wider than the cell's 40 pixels, so only the characters that fit are drawn.
    EXPECT_LE(box.right, 50) << "the characters that do not fit are left out";
    EXPECT_GE(box.top, 5);
    EXPECT_LE(box.bottom, 25);

    // With no design lines there is nothing to draw, and a point inside the cell stays clear of
    // the design colour.
    actor->setLines({});
    platform::Canvas blank(120, 30);
    iconOf(actor)->drawThumbnail(blank, {10, 5, 50, 25});
    EXPECT_NE(blank.pixelAt(12, 15), kBlue);
}

TEST(MultiLineTextActorIconTest, AChangeNoticeWrapsTheDesignTextToThePresentWidth) {
    // Widths in the default font: "aaa bbb" 46, "aaa bbb ccc" 71; the height of "a" is 15.
    StageFixture stage;
    // The actor is 10 high: far too low for the wrapped lines, so wrapping has to grow it.
    MultiLineTextActor *actor = addMultiLine(stage, {"aaa bbb ccc\r\n", "x"}, 10, 10, 200, 10);
    stage.rebuild();
    // Clearing the history first means the undo count that follows counts only the growth.
    ChangeManager::dropHistory();

    actor->setSize(60, 10, 3); // quietly, but with its notice
    // 97 % of 60 is 58: "aaa bbb" (46) fits, "aaa bbb ccc" (71) does not. The paragraph end "\r\n"
    // stays on the last piece of its paragraph.
    EXPECT_EQ(actor->getLines(), (Lines{"aaa bbb", "ccc\r\n", "x"}));
    // Three lines of 15 with 5 % added: 3 × 15 × 105 / 100 = 4725 / 100 = 47 in integer division.
    EXPECT_EQ(heightOf(*actor), 3 * 15 * 105 / 100) << "grown to the lines";
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 1u) << "the growth can be undone";

    // A second notice wraps again, but 47 already holds the lines, so neither the height nor the
    // history changes.
    actor->changed();
    EXPECT_EQ(heightOf(*actor), 47) << "a second wrap changes nothing";
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 1u);

    // 97 % of 200 is 194, so the 71-wide paragraph fits on one line again and its pieces are
    // joined.
    actor->setSize(200, 47, 3);
    EXPECT_EQ(actor->getLines(), (Lines{"aaa bbb ccc\r\n", "x"})) << "paragraphs join again";
    EXPECT_EQ(heightOf(*actor), 47) << "never shrunk";
}

// Each row sets only the width. The last row, 1 pixel, shows that a word wider than the limit is
// not broken but kept whole on its own line.
TEST(MultiLineTextActorIconTest, ALineFitsWithinNinetySevenPercentOfTheWidth) {
    // "aaa bbb ccc" measures 71: 97 % of 74 is 71 (rounded down), of 73 only 70.
    const struct {
        int16_t width;
        Lines lines;
    } rows[] = {{74, {"aaa bbb ccc"}}, {73, {"aaa bbb", "ccc"}}, {1, {"aaa", "bbb", "ccc"}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.width);
        StageFixture stage;
        MultiLineTextActor *actor = addMultiLine(stage, {"aaa bbb ccc"}, 10, 10, 200, 100);
        stage.rebuild();
        // A height of 100 already holds three lines, so only the wrapping is under test, not
        // growth.
        actor->setSize(row.width, 100, 3);
        EXPECT_EQ(actor->getLines(), row.lines);
    }
}

// The narrowing and the growth it causes must be undone and redone as one step.
TEST(MultiLineTextActorIconTest, UndoAndRedoOfANarrowingRestoreTheSizesExactly) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"aaa bbb ccc"}, 10, 10, 200, 10);
    stage.rebuild();
    ChangeManager::dropHistory();
    ChangeManager *changes = ChangeManager::instance();

    // A resize of the selection: one group, which the growth joins.
    changes->beginGroup();
    // The wrap's height growth is recorded inside the open group, so endGroup leaves a single undo
    // entry.
    actor->setSize(60, 10, 0);
    changes->endGroup();
    ASSERT_EQ(changes->getUndoCount(), 1u);
    // Two lines: 2 × 15 × 105 / 100 = 3150 / 100 = 31.
    EXPECT_EQ(heightOf(*actor), 31);

    // Two rounds show that a redo leaves the history in a state that can be undone and redone
    // again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_GE(changes->undo(), 0);
        EXPECT_EQ(widthOf(*actor), 200);
        EXPECT_EQ(heightOf(*actor), 10) << "the growth is undone with the narrowing";
        EXPECT_EQ(actor->getLines(), Lines{"aaa bbb ccc"});
        // One redo entry covers both the width and the height.
        EXPECT_EQ(changes->getRedoCount(), 1u);
        ASSERT_GE(changes->redo(), 0);
        EXPECT_EQ(widthOf(*actor), 60);
        EXPECT_EQ(heightOf(*actor), 31);
        EXPECT_EQ(actor->getLines(), (Lines{"aaa bbb", "ccc"}));
        EXPECT_EQ(changes->getUndoCount(), 1u);
    }
}

TEST(MultiLineTextActorIconTest, ContentsAreEditedJoinedAndWrappedOnOk) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"aaa bbb", "ccc\r\n", "x"}, 10, 10, 60, 100);
    stage.rebuild();
    MultiLineTextActorIcon *icon = iconOf(actor);
    // ChangeCounter counts the change notices the actor sends out.
    ChangeCounter counter(actor);

    // Cancelled: nothing changes and no notice goes out.
    EXPECT_EQ(icon->doCommand(stage.core, MultiLineTextActorIcon::kContentsId),
              Icon::kCommandNotHandled);
    ASSERT_EQ(stage.prompts.multiLineTextsShown.size(), 1u);
    // The soft-wrapped lines "aaa bbb" and "ccc" are joined by a space. The paragraph ends stay as
    // "\r\n", and the last line has none.
    EXPECT_EQ(stage.prompts.multiLineTextsShown[0], "aaa bbb ccc\r\nx") << "a paragraph a line";
    EXPECT_EQ(actor->getLines(), (Lines{"aaa bbb", "ccc\r\n", "x"}));
    EXPECT_EQ(counter.changes, 0);

    // Played lines that differ from the design, so the reset checked at 335 can be seen.
    actor->setCurrentLines({"played"});
    // Scripted answer: two paragraphs, an empty paragraph between them, and "yy".
    stage.prompts.multiLineTexts = {"ccc aaa bbb\r\n\r\nyy"};
    EXPECT_EQ(icon->doCommand(stage.core, MultiLineTextActorIcon::kContentsId),
              Icon::kCommandChanged);
    // At the actor's 60 width (58 after the 97 % limit) "ccc aaa bbb" wraps after "ccc aaa". The
    // empty paragraph survives as its own "\r\n" line.
    EXPECT_EQ(actor->getLines(), (Lines{"ccc aaa", "bbb\r\n", "\r\n", "yy"}));
    EXPECT_EQ(actor->getCurrentLines(), actor->getLines()) << "the play state is reset";
    EXPECT_GE(counter.changes, 2) << "the edit's notice and the command's";

    // A double click opens the same dialog.
    stage.prompts.multiLineTexts = {"z"};
    // The double click reuses the contents dialog, which shows the design lines joined back into
    // paragraphs.
    icon->doubleClick(stage.core);
    EXPECT_EQ(stage.prompts.multiLineTextsShown.back(), "ccc aaa bbb\r\n\r\nyy");
    EXPECT_EQ(actor->getLines(), Lines{"z"});
    // With the scripted texts used up, the next dialog is cancelled.
    const int before = counter.changes;
    icon->doubleClick(stage.core);
    EXPECT_EQ(counter.changes, before) << "cancelled";
}

TEST(MultiLineTextActorIconTest, TheFontIsChosenInPointsAndTheTextWrapsAgain) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"aaa bbb ccc"}, 10, 10, 60, 200);
    stage.rebuild();
    MultiLineTextActorIcon *icon = iconOf(actor);
    // A paint makes the cached font, so the test can see whether a font change drops it.
    stage.paint();
    ASSERT_NE(icon->getCachedFont(), nullptr);

    // No scripted font, so the dialog is cancelled: nothing changes and the cache stays.
    EXPECT_EQ(icon->doCommand(stage.core, MultiLineTextActorIcon::kFontId),
              Icon::kCommandNotHandled);
    ASSERT_EQ(stage.prompts.fontsShown.size(), 1u);
    // The dialog gets the stored height in points, 10, and not the -13 pixels the stage draws
    // with.
    EXPECT_EQ(stage.prompts.fontsShown[0].lfHeight, 10) << "points, as stored";
    EXPECT_TRUE(stage.prompts.fontHeightsShown[0]);
    EXPECT_NE(icon->getCachedFont(), nullptr);

    LogFont bigger = actor->getInnerText()->getFont();
    bigger.lfHeight = 20;
    stage.prompts.fonts = {bigger};
    // A played colour that differs from the design, so the test shows that a font change resets
    // the play state.
    actor->getInnerText()->setCurrentColor(kRed);
    EXPECT_EQ(icon->doCommand(stage.core, MultiLineTextActorIcon::kFontId), Icon::kCommandChanged);
    EXPECT_EQ(actor->getInnerText()->getFont().lfHeight, 20);
    // The cache is dropped so the next paint builds the font at the new height.
    EXPECT_EQ(icon->getCachedFont(), nullptr);
    EXPECT_EQ(actor->getInnerText()->getCurrentColor(), kBlue) << "played again";
    // At 27 pixels no two words fit in 58.
    EXPECT_EQ(actor->getLines(), (Lines{"aaa", "bbb", "ccc"}));
}

// The stage draws the current lines: once the design text is wrapped anew (a bigger font, a
// narrower box) they must follow, or the old, longer lines run past the box.
TEST(MultiLineTextActorIconTest, TheShownLinesFollowANewWrapping) {
    StageFixture stage(300, 250);
    // Width 80 leaves 77 after the 97 % limit. At 27 pixels each word alone fits, but no two words
    // do.
    MultiLineTextActor *actor = addMultiLine(stage, {"aaa bbb ccc"}, 10, 10, 80, 200);
    stage.rebuild();
    MultiLineTextActorIcon *icon = iconOf(actor);
    LogFont bigger = actor->getInnerText()->getFont();
    bigger.lfHeight = 20;
    stage.prompts.fonts = {bigger};
    ASSERT_EQ(icon->doCommand(stage.core, MultiLineTextActorIcon::kFontId), Icon::kCommandChanged);
    ASSERT_EQ(actor->getLines(), (Lines{"aaa", "bbb", "ccc"}));
    EXPECT_EQ(actor->getCurrentLines(), actor->getLines());
    // The ink is looked for over the whole page, so a line that ran past the box would be caught.
    const Rect ink = inkOf(stage, stage.paint(), kBlue, Rect{0, 0, 300, 250});
    ASSERT_TRUE(hasInk(ink));
    EXPECT_LE(ink.right, 10 + 80) << "no line runs past the box";

    // Narrowed: the design lines and the shown ones wrap again.
    actor->setLines({"aaa bbb ccc"});
    actor->resetPlayState();
    actor->getInnerText()->setFont(bigger);
    // Widening to 200 fits the whole line again before the narrowing below.
    actor->setSize(200, 200, 3);
    ASSERT_EQ(actor->getLines(), (Lines{"aaa bbb ccc"}));
    // The narrowing rewraps the design lines, and the current lines must be replaced with them.
    actor->setSize(60, 200, 3);
    EXPECT_EQ(actor->getCurrentLines(), actor->getLines());
}

TEST(MultiLineTextActorIconTest, ColourJitterAndShadowGoToTheInnerText) {
    StageFixture stage;
    MultiLineTextActor *actor = addMultiLine(stage, {"x"}, 10, 10, 100, 40);
    stage.rebuild();
    MultiLineTextActorIcon *icon = iconOf(actor);
    TextActor *inner = actor->getInnerText();
    ChangeCounter counter(actor);

    // Scripted colour choice, consumed by the initial colour command.
    stage.manager.chosenColors = {kRed};
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialColorId), Icon::kCommandChanged);
    EXPECT_EQ(inner->getColor(), kRed);
    // The colour command writes the inner text's colour, and the outer actor's display colour
    // reports it.
    EXPECT_EQ(actor->displayColor(nullptr), kRed);

    // No scripted number, so the jitter prompt is cancelled; its title shows which prompt was
    // asked.
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialJitterId), Icon::kCommandNotHandled);
    EXPECT_EQ(stage.prompts.shown.back().title, "Jitter");
    stage.prompts.numbers = {30};
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialJitterId), Icon::kCommandChanged);
    EXPECT_EQ(inner->getInitialJitter(), 30);
    EXPECT_EQ(actor->getInitialJitter(), 30) << "the outer actor follows";

    stage.prompts.numbers = {40};
    // The shadow command answers kCommandDone rather than kCommandChanged. It sets both the inner
    // text's initial value and its current value at once, and leaves the outer actor's shadow at
    // 0.
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialShadowId), Icon::kCommandDone);
    EXPECT_EQ(inner->getInitialShadow(), 40);
    EXPECT_EQ(inner->getCurrentAttribute(AttributeKind::Shadow), 40);
    EXPECT_EQ(actor->getInitialShadow(), 0);
    // With no scripted number left, the prompt is cancelled and the command answers
    // kCommandCancelled.
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialShadowId),
              ColoredActorIcon::kCommandCancelled);

    // The intensity is the outer actor's, through the actor icon's own prompt.
    stage.prompts.numbers = {50};
    const int before = counter.changes;
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialIntensityId), Icon::kCommandDone);
    EXPECT_EQ(stage.prompts.shown.back().title, "Start Intensity");
    // The prompt's 50 is stored as 5000, a hundredfold scale.
    EXPECT_EQ(actor->getInitialIntensity(), 5000);
    EXPECT_GT(counter.changes, before);
}

TEST(MultiLineTextActorIconTest, LayoutFillsAForeignListAtTheTargetsWidthAndResetsIt) {
    StageFixture stage;
    // The target is 60 wide, which gives the width the layout wraps to, and 10 high, so it has to
    // grow.
    MultiLineTextActor *target = addMultiLine(stage, {"own"}, 10, 10, 60, 10);
    target->setCurrentLines({"played"});
    // Clearing the history makes the target's growth the only recorded change.
    ChangeManager::dropHistory();

    Lines lines{"stale"};
    // The result replaces the list's old contents entirely; "stale" is gone.
    EXPECT_TRUE(layoutMultiLineText("aaa bbb ccc", lines, target));
    EXPECT_EQ(lines, (Lines{"aaa bbb", "ccc"}));
    EXPECT_EQ(heightOf(*target), 31) << "the target grows to the lines";
    // The wrapped lines go only into the given list. The target's design lines are not touched,
    // though its played lines are reset to them.
    EXPECT_EQ(target->getLines(), Lines{"own"});
    EXPECT_EQ(target->getCurrentLines(), Lines{"own"}) << "its play state is reset";

    // The text may be one of the lines being rewritten.
    lines = {"aaa bbb ccc aaa"};
    // The text passed in is an element of the list being rewritten. The expected result shows all
    // four words are read even though that list is rewritten.
    EXPECT_TRUE(layoutMultiLineText(lines[0], lines, target));
    EXPECT_EQ(lines, (Lines{"aaa bbb", "ccc aaa"}));

    // With no target the call still answers true but leaves the list exactly as it was.
    EXPECT_TRUE(layoutMultiLineText("x", lines, nullptr));
    EXPECT_EQ(lines, (Lines{"aaa bbb", "ccc aaa"}));
}
