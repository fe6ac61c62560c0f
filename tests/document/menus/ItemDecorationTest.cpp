/*
 * Tests the four menu item decorations: highlight, bullet, border and text. Each writes a fixed
 * default record that reads back to the same bytes. Fields missing from older records read as
 * defaults, and out-of-range values read as stored. build turns an ItemLayout into the actor that
 * draws the decoration, placed in the item's coordinates. Highlight and text also add mouse enter
 * and exit scripts to the item's group or to the text actor. Tests whose scripts target actors the
 * group does not hold therefore delete those scripts before the group goes away.
 */
#include "../elements/ElementTestSupport.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/ColorScript.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/shapes/StockShapeLibrary.h"
#include "document/texts/TextActor.h"
#include "trov/ClassFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace elementtest;

namespace {

// The ModelFactory lives only while readFirst runs, so the decoration classes can be created; the
// unique_ptr then owns the result.
template <class T> std::unique_ptr<T> readBack(const std::vector<uint8_t> &bytes) {
    ModelFactory factory;
    return std::unique_ptr<T>(readFirst<T>(bytes, kDesignFileId));
}

// Counts the script groups on the element's trigger for the event, treating an element without
// that trigger as zero; the tests count each group as one track.
size_t trackCount(DesignElement *element, TriggerEvent event) {
    ScriptTrigger *trigger = element->findTrigger(event);
    return trigger ? trigger->getGroups().size() : 0;
}

// The stored font form of "Arial" 14 points at weight 400.
Bytes arial14() { return Bytes().str("Arial").u8(0).u32(14); }

// One decoration to build, and the body bytes its default record must hold.
struct GoldenCase {
    const char *name;
    std::function<ItemDecoration *()> make;
    Bytes body; // after the record header
};

// A default highlight stores two colours, 0x5B5B5B and then 0xBE6341. A bullet stores side, colour
// and shape index; a border stores colour, width 2 and sides 255. A text decoration stores normal
// colour 0, hover colour 0xFFFFFF, the Arial font and its bold-on-hover byte. Each record, read
// and written again, must give identical bytes.
TEST(ItemDecorationTest, DefaultsWriteTheirGoldenRecordsAndReadBackTheSame) {
    const std::vector<GoldenCase> cases = {
        {"highlight", [] { return new HighlightDecoration(); },
         Bytes().u32(0x5B5B5B).u32(0xBE6341)},
        {"bullet", [] { return new BulletDecoration(); }, Bytes().u8(0).u32(0xFFFFFF).u16(0)},
        {"bullet right, triangle",
         [] {
             // A right-side bullet with the triangle stores side byte 1 and shape index 2.
             auto *bullet = new BulletDecoration(0x0080FF, BulletDecoration::kRight);
             bullet->shapeIndex = StockShapeLibrary::kTriangleRight;
             return bullet;
         },
         Bytes().u8(1).u32(0x0080FF).u16(2)},
        {"border", [] { return new BorderDecoration(); }, Bytes().u32(0).u32(2).u8(255)},
        {"text", [] { return new TextDecoration(); },
         Bytes().u32(0).u32(0xFFFFFF).append(arial14()).u8(0)},
        {"text bold on hover",
         [] {
             auto *text = new TextDecoration();
             text->boldOnHover = true;
             return text;
         },
         Bytes().u32(0).u32(0xFFFFFF).append(arial14()).u8(1)},
    };
    for (const GoldenCase &row : cases) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<ItemDecoration> decoration(row.make());
        Bytes expected;
        // Records are written at the current design version under the class id the decoration
        // reports.
        expected.header(kDesignFileId, kDesignFileVersion)
            .newRecord(decoration->getClassId())
            .append(row.body);
        const std::vector<uint8_t> bytes = writeRecord(decoration.get());
        EXPECT_EQ(bytes, expected.data());
        std::unique_ptr<ItemDecoration> read = readBack<ItemDecoration>(bytes);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getClassId(), decoration->getClassId());
        EXPECT_EQ(writeRecord(read.get()), bytes);
    }
}

// A record to read at the given version and class id, and a check of the fields it must produce.
struct ReadCase {
    const char *name;
    uint16_t version;
    int16_t classId;
    Bytes body;
    std::function<void(ItemDecoration *)> check;
};

// Fields an older record lacks read with their defaults; values out of range are kept as stored
// (saving writes them back unchanged) and drawing holds them within what it can draw.
TEST(ItemDecorationTest, OldFieldsReadWithTheirDefaultsAndOutOfRangeOnesAsStored) {
    // A version 82 bullet ends after its colour and reads shape index 0. A version 81 border ends
    // after its width and reads sides 255, the default in which every side is drawn.
    const std::vector<ReadCase> cases = {
        {"bullet before the shape index", 82, BulletDecoration::classId,
         Bytes().u8(1).u32(0x123456),
         [](ItemDecoration *d) {
             auto *bullet = dynamic_cast<BulletDecoration *>(d);
             EXPECT_EQ(bullet->side, BulletDecoration::kRight);
             EXPECT_EQ(bullet->color, 0x123456u);
             EXPECT_EQ(bullet->shapeIndex, 0);
         }},
        {"bullet naming no stock shape", 96, BulletDecoration::classId, Bytes().u8(0).u32(0).u16(7),
         [](ItemDecoration *d) { EXPECT_EQ(dynamic_cast<BulletDecoration *>(d)->shapeIndex, 7); }},
        {"bullet of a negative shape", 96, BulletDecoration::classId,
         Bytes().u8(0).u32(0).u16(0xFFFF),
         [](ItemDecoration *d) { EXPECT_EQ(dynamic_cast<BulletDecoration *>(d)->shapeIndex, -1); }},
        {"bullet on no side", 96, BulletDecoration::classId, Bytes().u8(9).u32(0).u16(6),
         [](ItemDecoration *d) {
             // Side 9 is kept as stored, and drawnSide maps it to the left.
             auto *bullet = dynamic_cast<BulletDecoration *>(d);
             EXPECT_EQ(bullet->side, 9);
             EXPECT_EQ(bullet->drawnSide(), BulletDecoration::kLeft);
             EXPECT_EQ(bullet->shapeIndex, 6);
         }},
        {"border before the sides", 81, BorderDecoration::classId, Bytes().u32(0xFF).u32(4),
         [](ItemDecoration *d) {
             auto *border = dynamic_cast<BorderDecoration *>(d);
             EXPECT_EQ(border->color, 0xFFu);
             EXPECT_EQ(border->width, 4);
             EXPECT_EQ(border->sides, 255);
         }},
        {"border of a negative width", 96, BorderDecoration::classId,
         Bytes().u32(0).u32(0xFFFFFFF0).u8(5),
         [](ItemDecoration *d) {
             // Width bytes 0xFFFFFFF0 read as -16, which drawnWidth holds at 0.
             auto *border = dynamic_cast<BorderDecoration *>(d);
             EXPECT_EQ(border->width, -16);
             EXPECT_EQ(border->drawnWidth(), 0);
             EXPECT_EQ(border->sides, 5);
         }},
        {"text of font height 0", 96, TextDecoration::classId,
         Bytes().u32(1).u32(2).str("Arial").u8(1).u32(0).u8(1),
         [](ItemDecoration *d) {
             // The byte after the face is 0 for weight 400 in arial14; here it is 1 and reads as
             // weight 700. The stored height 0 reads as 10.
             auto *text = dynamic_cast<TextDecoration *>(d);
             EXPECT_EQ(text->font.lfHeight, 10);
             EXPECT_EQ(text->font.lfWeight, 700);
             EXPECT_EQ(text->normalColor, 1u);
             EXPECT_EQ(text->hoverColor, 2u);
             EXPECT_TRUE(text->boldOnHover);
         }},
    };
    for (const ReadCase &row : cases) {
        SCOPED_TRACE(row.name);
        Bytes bytes;
        bytes.header(kDesignFileId, row.version).newRecord(row.classId).append(row.body);
        std::unique_ptr<ItemDecoration> read = readBack<ItemDecoration>(bytes.data());
        ASSERT_NE(read, nullptr);
        row.check(read.get());
    }
}

// Fourteen points are 19 pixels, and a bullet for that caption font is 6 pixels. It asks for 16
// pixels of space only at its own side's index, 0 for a left bullet and 2 for a right one.
// Highlight and border ask for no space anywhere.
TEST(ItemDecorationTest, ABulletOfFourteenPointCaptionsIsSixPixelsAndNeedsSixteenOnItsSide) {
    ItemLayout item;
    item.captionFont = TextDecoration().font;
    EXPECT_EQ(pointsToPixels(14), 19);
    EXPECT_EQ(BulletDecoration::bulletSize(item.captionFont), 6);
    BulletDecoration left;
    BulletDecoration right(0, BulletDecoration::kRight);
    const int expectedLeft[] = {16, 0, 0};
    const int expectedRight[] = {0, 0, 16};
    for (int side = 0; side < 3; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(left.space(item, side), expectedLeft[side]);
        EXPECT_EQ(right.space(item, side), expectedRight[side]);
        EXPECT_EQ(HighlightDecoration().space(item, side), 0);
        EXPECT_EQ(BorderDecoration().space(item, side), 0);
    }
}

// build clones the stock shape the bullet names, keeps its name, colours the clone and places it,
// leaving the stock shape where it was. The 6-pixel square sits at y 8; a left bullet starts at x
// 12 and a right one at textRight, 80.
TEST(ItemDecorationTest, ABulletIsAPlacedColouredCloneOfItsStockShape) {
    ProductionManager manager;
    Actor *stock = manager.getStockShapes()->getShape(StockShapeLibrary::kTriangleRight);
    const std::vector<int> stockRect = rectOf(stock);
    ItemLayout item;
    item.captionFont = TextDecoration().font;
    item.bx = 2;
    item.by = 2;
    item.itemHeight = 18;
    item.textRight = 80;
    for (uint8_t side : {BulletDecoration::kLeft, BulletDecoration::kRight}) {
        SCOPED_TRACE(int(side));
        BulletDecoration decoration(0x0080FF, side);
        decoration.shapeIndex = StockShapeLibrary::kTriangleRight;
        Owned<Actor> bullet(decoration.build(item));
        ASSERT_NE(bullet, nullptr);
        EXPECT_NE(bullet.get(), stock);
        EXPECT_EQ(bullet->getName(), stock->getName());
        // top = 2 + 18 / 2 - 6 / 2
        EXPECT_EQ(rectOf(bullet.get()),
                  (std::vector<int>{side == BulletDecoration::kLeft ? 12 : 80, 8, 6, 6}));
        EXPECT_EQ(dynamic_cast<ColoredActor *>(bullet.get())->getColor(), 0x0080FFu);
        EXPECT_EQ(rectOf(stock), stockRect);
    }
}

// The highlight is a rectangle filling the item box at the normal colour. It adds one colour
// script to the group for mouse enter, going to 0xBE6341, and one for mouse exit, going back to
// 0x5B5B5B; each runs from 0 to 250 and targets the rectangle.
TEST(ItemDecorationTest, AHighlightIsARectangleThatChangesColourUnderTheMouse) {
    Owned<ActorGroup> group(new ActorGroup(0, 0, 100, 22));
    ItemLayout item;
    item.group = group.get();
    item.bx = 2;
    item.by = 2;
    item.width = 96;
    item.height = 18;
    HighlightDecoration decoration;
    Owned<Actor> rectangle(decoration.build(item));
    ASSERT_NE(dynamic_cast<RectangleActor *>(rectangle.get()), nullptr);
    EXPECT_EQ(rectOf(rectangle.get()), (std::vector<int>{2, 2, 96, 18}));
    EXPECT_EQ(dynamic_cast<ColoredActor *>(rectangle.get())->getColor(), 0x5B5B5Bu);
    const struct {
        TriggerEvent event;
        uint32_t color;
    } expected[] = {{TriggerEvent::MouseEnter, 0xBE6341}, {TriggerEvent::MouseExit, 0x5B5B5B}};
    for (const auto &row : expected) {
        SCOPED_TRACE(int(row.event));
        const std::vector<AbstractScript *> scripts = scriptsOf(group.get(), row.event);
        ASSERT_EQ(scripts.size(), 1u);
        auto *color = dynamic_cast<ColorScript *>(scripts[0]);
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(color->getTargetColor(), row.color);
        EXPECT_EQ(color->getTarget(), rectangle.get());
        EXPECT_EQ(color->getStartTime(), 0);
        EXPECT_EQ(color->getEndTime(), 250);
    }
    // The scripts act on the rectangle, which the group does not hold here: end them first.
    group->deleteAllScripts();
}

struct BorderCase {
    const char *name;
    uint8_t sides;
    std::vector<std::vector<int>> bars; // of a group, in order, in the item's coordinates
};

// With every side set, as by default, the border is one rectangle outlined at the border width,
// around the item box grown by that width on each side: box 2, 2, 96, 18 gives 0, 0, 100, 22. Any
// other sides value gives a group of unoutlined bars, possibly empty, listed top, left, right.
// Each bar's length depends on which other sides are set.
TEST(ItemDecorationTest, ABorderIsAFrameOrAGroupOfTheSidesSet) {
    ItemLayout item;
    item.bx = 2;
    item.by = 2;
    item.width = 96;
    item.height = 18;
    BorderDecoration frame;
    frame.color = 0x112233;
    Owned<Actor> outline(frame.build(item));
    auto *rectangle = dynamic_cast<RectangleActor *>(outline.get());
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectOf(rectangle), (std::vector<int>{0, 0, 100, 22}));
    EXPECT_EQ(rectangle->getOutlineWidth(), 2);
    EXPECT_EQ(rectangle->getColor(), 0x112233u);

    const std::vector<BorderCase> cases = {
        {"no side", 0, {}},
        {"left, right and top",
         BorderDecoration::kLeftBit | BorderDecoration::kRightBit | BorderDecoration::kTopBit,
         {{0, 0, 100, 2}, {0, 0, 2, 20}, {98, 0, 2, 20}}},
        {"bottom only", BorderDecoration::kBottomBit, {{0, 20, 96, 2}}},
    };
    for (const BorderCase &row : cases) {
        SCOPED_TRACE(row.name);
        BorderDecoration border;
        border.sides = row.sides;
        Owned<Actor> built(border.build(item));
        auto *group = dynamic_cast<ActorGroup *>(built.get());
        ASSERT_NE(group, nullptr);
        std::vector<std::vector<int>> bars;
        for (Actor *child : group->getChildren()) {
            ASSERT_NE(dynamic_cast<RectangleActor *>(child), nullptr);
            EXPECT_EQ(dynamic_cast<RectangleActor *>(child)->getOutlineWidth(), 0);
            // The group's bounds follow its bars: add its origin back.
            std::vector<int> bar = rectOf(child);
            bar[0] += rectOf(group)[0];
            bar[1] += rectOf(group)[1];
            bars.push_back(bar);
        }
        EXPECT_EQ(bars, row.bars);
    }
}

// The text's x is textLeft plus the 10-pixel margin, 26, and its height 19 is the pixel size of
// the default 14-point font. With a group given, the mouse enter and exit scripts go on the group
// and the text actor gets none.
TEST(ItemDecorationTest, ACaptionIsALeftAlignedTextCentredInTheItemBox) {
    Owned<ActorGroup> group(new ActorGroup(0, 0, 100, 22));
    ItemLayout item;
    item.caption = "home";
    item.group = group.get();
    item.by = 2;
    item.height = 18;
    item.textLeft = 16;
    item.textRight = 90;
    TextDecoration decoration;
    decoration.normalColor = 0x8080FF;
    Owned<Actor> built(decoration.build(item));
    auto *text = dynamic_cast<TextActor *>(built.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "home");
    // y = 2 + 18 / 2 - 19 / 2; width = 90 - 16 - 2 x 10
    EXPECT_EQ(rectOf(text), (std::vector<int>{26, 2, 54, 19}));
    EXPECT_EQ(text->getAlignment(), TextActor::kLeftAlign);
    EXPECT_EQ(text->getColor(), 0x8080FFu);
    EXPECT_EQ(text->getFont(), decoration.font);
    EXPECT_EQ(scriptsOf(group.get(), TriggerEvent::MouseEnter).size(), 1u);
    EXPECT_EQ(scriptsOf(group.get(), TriggerEvent::MouseExit).size(), 1u);
    EXPECT_EQ(trackCount(text, TriggerEvent::MouseEnter), 0u);
    group->deleteAllScripts();
}

// Without a group, applyTo puts the scripts on the text actor itself. Applying twice still leaves
// two tracks per event, one colour and one font-style action, so a second apply replaces the first
// rather than adding to it. On enter the colour goes to 0x00FF00 with the bold bit set; on exit it
// returns to normal colour 0 with style 0.
TEST(ItemDecorationTest, ApplyingWithoutAGroupTwiceLeavesOneTrackOfEachOnTheTextActor) {
    Owned<TextActor> text(new TextActor("go", 0, 0, 0, 50, 19));
    TextDecoration decoration;
    decoration.hoverColor = 0x00FF00;
    decoration.boldOnHover = true;
    decoration.applyTo(text.get(), nullptr);
    decoration.applyTo(text.get(), nullptr);
    const struct {
        TriggerEvent event;
        uint32_t color;
        uint8_t style;
    } expected[] = {{TriggerEvent::MouseEnter, 0x00FF00, TextActor::kBoldBit},
                    {TriggerEvent::MouseExit, 0, 0}};
    for (const auto &row : expected) {
        SCOPED_TRACE(int(row.event));
        EXPECT_EQ(trackCount(text.get(), row.event), 2u);
        const std::vector<AbstractScript *> scripts = scriptsOf(text.get(), row.event);
        ASSERT_EQ(scripts.size(), 2u);
        // The start values 1 and -1 match no expected value, so a missing colour or style script
        // fails the check.
        uint32_t color = 1;
        int style = -1;
        for (AbstractScript *script : scripts) {
            if (auto *c = dynamic_cast<ColorScript *>(script))
                color = c->getTargetColor();
            if (auto *a = dynamic_cast<ActionScript *>(script)) {
                EXPECT_EQ(a->getKind(), uint8_t(ActionKind::SetFontStyle));
                style = a->getFontStyle();
            }
        }
        EXPECT_EQ(color, row.color);
        EXPECT_EQ(style, row.style);
    }
}

// Building a decoration from a text actor reads its colour, font and hover tracks without changing
// the actor. A plain actor gives a hover colour equal to its own colour and no bold. With only an
// enter colour track, the hover colour comes from that track and no track is added.
TEST(ItemDecorationTest, ACaptionStyleCopiedFromATextActorLeavesThatActorAlone) {
    Owned<TextActor> plain(new TextActor("a", 0x0000FF, 0, 0, 50, 19));
    TextDecoration fromPlain(*plain);
    EXPECT_EQ(fromPlain.normalColor, 0x0000FFu);
    EXPECT_EQ(fromPlain.hoverColor, 0x0000FFu);
    EXPECT_FALSE(fromPlain.boldOnHover);
    EXPECT_EQ(fromPlain.font, plain->getFont());

    Owned<TextActor> styled(new TextActor("b", 0x0000FF, 0, 0, 50, 19));
    // Only a Mouse Enter colour track: looking for the bold track must add none.
    TextDecoration source;
    source.hoverColor = 0xABCDEF;
    source.applyTo(styled.get(), nullptr);
    styled->deleteTrigger(TriggerEvent::MouseExit);
    ASSERT_EQ(trackCount(styled.get(), TriggerEvent::MouseEnter), 1u);
    TextDecoration copied(*styled);
    EXPECT_EQ(copied.hoverColor, 0xABCDEFu);
    EXPECT_FALSE(copied.boldOnHover);
    EXPECT_EQ(trackCount(styled.get(), TriggerEvent::MouseEnter), 1u);

    // After an apply with bold on, the copy detects bold on hover, and the enter trigger holds two
    // tracks: the colour and the style.
    source.boldOnHover = true;
    source.applyTo(styled.get(), nullptr);
    EXPECT_TRUE(TextDecoration(*styled).boldOnHover);
    EXPECT_EQ(trackCount(styled.get(), TriggerEvent::MouseEnter), 2u);
}

} // namespace
