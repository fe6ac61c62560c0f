/*
 * Exercises MenuActor from construction through rebuild, hover and click scripts, button mode and
 * its file records, including records in an old layout. MenuScene opens a production and puts a
 * menu into a layer, so a rebuild can put the description box into the menu's container beside it.
 * Record tests write a menu with writeRecord and read it back with readFirst. They compare the
 * bytes of the menu's own fields at the end of the record and check that a second write gives the
 * same bytes.
 */
#include "document/menus/MenuActor.h"
#include "../elements/ElementTestSupport.h"
#include "MenuTestSupport.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/ActorGroup.h"
#include "document/files/ModelClassFactory.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "trov/ClassFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace elementtest;

namespace {

// A 400 x 300 production and a menu at (5, 5) in a container standing for the scene's layer.
struct MenuScene {
    // The production is made current before its size is set, and the menu goes into the layer so
    // later rebuilds can find the container for the description box.
    explicit MenuScene(bool button) : menu(new MenuActor(button)) {
        manager.setProduction(manager.newProduction());
        manager.setProductionSize(400, 300);
        layer->appendChild(menu);
    }
    ~MenuScene() {
        // The description box's scripts live in the menu: end the menu before the box.
        layer->deleteChild(menu);
    }
    ProductionManager manager;
    // Declared after the manager, so members are destroyed in reverse order and the layer goes
    // before the manager.
    Owned<ActorContainer> layer{new ActorContainer(0, 0, 400, 300)};
    // The layer holds the menu once appended, and the destructor removes it from the layer
    // explicitly.
    MenuActor *menu;
};

TEST(MenuActorTest, ANewMenuBuildsSixItemsAndAnInvisibleDescriptionBox) {
    MenuScene scene(false);
    MenuActor *menu = scene.menu;
    EXPECT_EQ(menu->style, MenuActor::kVertical);
    EXPECT_EQ(menu->menuColor, 0xFFFFFFu);
    EXPECT_EQ(menu->textDecoration->normalColor, 0xFF8080u);
    EXPECT_EQ(menu->textDecoration->font.lfWeight, 700);
    ASSERT_NE(menu->bulletDecoration, nullptr);
    EXPECT_EQ(menu->bulletDecoration->shapeIndex, 2);
    EXPECT_EQ(menu->bulletDecoration->color, 0x0080FFu);
    // The list height is known before any rebuild. The box's top at 135 below is the menu's y of 5
    // plus this 130.
    EXPECT_EQ(menu->listHeight(), 130);
    // Only a rebuild generates the item groups and the description box; before it the menu has no
    // children.
    menu->rebuild();
    MultiLineTextActor *box = menu->getDescriptionText();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContainer(), scene.layer.get());
    EXPECT_EQ(rectOf(box), (std::vector<int>{10, 135, 380, 155}));
    // The box starts at intensity 0 and is shown only when a hover script fades it in.
    EXPECT_EQ(box->getInitialIntensity(), 0);
    // The box takes the caption style's normal colour, 0xFF8080, checked above.
    EXPECT_EQ(box->getColor(), 0xFF8080u);
    ASSERT_EQ(menu->getChildCount(), 6u);
    const char *captions[] = {"home", "products", "purhase", "support", "company", "contact us"};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(captions[i]);
        ActorGroup *group = menu->items[i]->getGroup();
        // Item groups are the menu's children in item order, so items[i] owns child i.
        EXPECT_EQ(group, menu->getChildren()[i]);
        EXPECT_EQ(group->getName(), captions[i]);
        // highlight, bullet, caption, frame
        EXPECT_EQ(group->getChildCount(), 4u);
    }
    // Items step by the item height plus the border: the second group sits 20 below the first.
    EXPECT_EQ(rectOf(menu->getChildren()[1])[1] - rectOf(menu->getChildren()[0])[1], 20);
}

// Rebuilding replaces each item group but keeps the one description box, so the layer still holds
// just the menu and the box.
TEST(MenuActorTest, RebuildingTellsTheOldGroupsFirstAndLeavesOneGroupPerItem) {
    MenuScene scene(false);
    MenuActor *menu = scene.menu;
    menu->rebuild();
    KindRecorder old(menu->getChildren()[0]);
    MultiLineTextActor *box = menu->getDescriptionText();
    menu->rebuild();
    // The old group hears exactly one notice, kGoingAway, and its recorder's subject is cleared as
    // the group ends.
    EXPECT_EQ(old.kinds, (std::vector<int>{UpdateData::kGoingAway}));
    EXPECT_EQ(old.subject, nullptr);
    EXPECT_EQ(menu->getChildCount(), 6u);
    EXPECT_EQ(menu->getDescriptionText(), box);
    EXPECT_EQ(scene.layer->getChildCount(), 2u);
}

// Entering an item runs three scripts on the box: a fade to 0 over 1 to 249, a text swap at 250,
// then a fade to 10000 over 250 to 500.
TEST(MenuActorTest, HoverFadesTheBoxOutSwapsItsTextAndFadesItIn) {
    MenuScene scene(false);
    MenuActor *menu = scene.menu;
    menu->items[1]->setDescriptionLines({"one", "two"});
    menu->rebuild();
    ActorGroup *group = menu->items[1]->getGroup();
    const std::vector<AbstractScript *> scripts = scriptsOf(group, TriggerEvent::MouseEnter);
    struct Expected {
        const char *name;
        int32_t start, end;
        // The attribute rows carry the target intensity; the text row has none.
        int16_t value; // -1 for the text action
    };
    const Expected expected[] = {
        {"fade out", 1, 249, 0}, {"text", 250, 250, -1}, {"fade in", 250, 500, 10000}};
    size_t matched = 0;
    for (AbstractScript *script : scripts) {
        // Other MouseEnter scripts of the group, which aim elsewhere, are skipped.
        if (script->getTarget() != menu->getDescriptionText())
            continue;
        for (const Expected &row : expected) {
            auto *attribute = dynamic_cast<AttributeScript *>(script);
            auto *action = dynamic_cast<ActionScript *>(script);
            // Rows are matched by their time window, so the order of the scripts in the trigger
            // does not matter. Each of the three rows must match once for matched to reach 3.
            if (script->getStartTime() != row.start || script->getEndTime() != row.end)
                continue;
            SCOPED_TRACE(row.name);
            if (row.value < 0) {
                ASSERT_NE(action, nullptr);
                EXPECT_EQ(action->getKind(), uint8_t(ActionKind::SetMultilineText));
                EXPECT_EQ(action->getLines(), (std::vector<std::string>{"one", "two"}));
            } else {
                ASSERT_NE(attribute, nullptr);
                EXPECT_EQ(attribute->getKind(), 3);
                EXPECT_EQ(attribute->getTargetValue(), row.value);
            }
            ++matched;
        }
    }
    EXPECT_EQ(matched, 3u);
}

// A click script is a separate object of the same kind as the item's link, targeted at the item's
// group, while the item's own link stays untargeted.
TEST(MenuActorTest, AClickRunsACopyOfTheLinkAndSceneLinksAloneCanBeRemoved) {
    MenuScene scene(false);
    MenuActor *menu = scene.menu;
    auto *toScene = new ActionScript(ActionKind::GoToScene);
    // A link kind that removeSceneLinks leaves alone, as the last check shows.
    auto *toUrl = new ActionScript(uint8_t(21));
    menu->items[0]->setLink(toScene);
    menu->items[1]->setLink(toUrl);
    menu->rebuild();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ActorGroup *group = menu->items[i]->getGroup();
        const std::vector<AbstractScript *> clicked = scriptsOf(group, TriggerEvent::MouseClicked);
        ASSERT_EQ(clicked.size(), 1u);
        EXPECT_NE(clicked[0], menu->items[i]->getLink());
        EXPECT_EQ(clicked[0]->getKind(), menu->items[i]->getLink()->getKind());
        EXPECT_EQ(clicked[0]->getTarget(), group);
        EXPECT_EQ(menu->items[i]->getLink()->getTarget(), nullptr);
    }
    // The third item has no link, so its group gets no click script.
    EXPECT_TRUE(scriptsOf(menu->items[2]->getGroup(), TriggerEvent::MouseClicked).empty());
    // Only GoToScene links are dropped. The item's link pointer becomes null and the other link
    // object stays in place.
    menu->removeSceneLinks();
    EXPECT_EQ(menu->items[0]->getLink(), nullptr);
    EXPECT_EQ(menu->items[1]->getLink(), toUrl);
}

// A button menu has no bullet, one item and never a description box, so its layer holds only the
// button. A normal menu whose box pointer was cleared makes a fresh box on the next rebuild.
TEST(MenuActorTest, AButtonNeverGetsADescriptionBoxAndAForgottenBoxIsMadeAgain) {
    {
        ProductionManager manager;
        Owned<ActorContainer> layer(new ActorContainer(0, 0, 400, 300));
        auto *button = new MenuActor(true);
        layer->appendChild(button);
        EXPECT_EQ(button->style, MenuActor::kButton);
        EXPECT_FALSE(button->showDescription);
        EXPECT_EQ(button->bulletDecoration, nullptr);
        ASSERT_EQ(button->items.size(), 1u);
        EXPECT_EQ(button->items[0]->getCaption(), "List products");
        button->rebuild();
        EXPECT_EQ(button->getDescriptionText(), nullptr);
        EXPECT_EQ(layer->getChildCount(), 1u);
        // rfind at position 0 checks that the description starts with the prefix.
        EXPECT_EQ(button->getDescription().rfind("Button: ", 0), 0u);
    }
    MenuScene scene(false);
    scene.menu->rebuild();
    MultiLineTextActor *box = scene.menu->getDescriptionText();
    // With these flags the menu forgets its box, as the next check shows; the box itself stays in
    // the layer until it is deleted below.
    scene.menu->hasScriptUsing(box, false, true);
    EXPECT_EQ(scene.menu->getDescriptionText(), nullptr);
    scene.layer->deleteChild(box);
    // After the old box is deleted, this rebuild creates a new one, bringing the layer back to
    // menu plus box.
    scene.menu->rebuild();
    EXPECT_NE(scene.menu->getDescriptionText(), nullptr);
    EXPECT_EQ(scene.layer->getChildCount(), 2u);
}

// A button whose only decoration is its caption style, one item without lines or link.
MenuActor *smallButton() {
    // Dropping the highlight and border leaves the caption style as the only decoration written
    // after the item.
    auto *button = new MenuActor(true);
    button->setHighlightDecoration(nullptr);
    button->setBorderDecoration(nullptr);
    button->items[0]->setDescriptionLines({"go"});
    return button;
}

// The record ends with the menu's own fields, its single MenuItem record carrying its caption, a
// back reference to the menu and its one line, then the caption style record.
TEST(MenuActorTest, AMenuRecordHasItsGoldenTailAndReadsBack) {
    Owned<MenuActor> button(smallButton());
    const std::vector<uint8_t> bytes = writeRecord(button.get());
    // The composite part holds no children before a rebuild; the menu is object 0 here.
    Bytes tail;
    tail.u16(0)
        .u32(0xFFFFFF)
        .u32(2)
        .u32(18)
        .u8(0)
        .null()
        .u16(1)
        .newRecord(MenuItem::classId)
        .str("List products")
        .ref(0)
        .u16(1)
        .str("go")
        .null()
        .newRecord(TextDecoration::classId)
        .u32(0xFF8080)
        .u32(0xFFFFFF)
        .str("Arial")
        .u8(1)
        .u32(14)
        .u8(0)
        .null()
        .null()
        .null();
    // On failure the whole record is printed in hex.
    EXPECT_TRUE(endsWith(bytes, tail)) << document_test::hex(bytes);

    ModelFactory factory;
    // The factory stays in scope for the whole read.
    Owned<MenuActor> read(readFirst<MenuActor>(bytes, kDesignFileId));
    ASSERT_NE(read, nullptr);
    // Writing the read menu must give the same bytes, so nothing is lost or added on the round
    // trip.
    EXPECT_EQ(writeRecord(read.get()), bytes);
    ASSERT_EQ(read->items.size(), 1u);
    EXPECT_EQ(read->items[0]->getMenu(), read.get());
    // Reading does not rebuild, so the item has no group yet.
    EXPECT_EQ(read->items[0]->getGroup(), nullptr);

    // A player file holds the generated children alone.
    const std::vector<uint8_t> player = writeRecord(button.get(), kPlayerFileId);
    Bytes composite;
    composite.u16(0);
    EXPECT_TRUE(endsWith(player, composite));
    // The player record is shorter than the design record with the menu's tail taken off (allowing
    // 4 bytes), so the menu's fields and items are not in it.
    EXPECT_LT(player.size(), bytes.size() - tail.data().size() + 4);
}

// side is the stored bullet side byte and expectedSide the side the read bullet ends up with;
// bullet says whether a bullet decoration is expected at all.
struct OldMenuCase {
    const char *name;
    int32_t style;
    uint8_t side;
    bool bullet;
    uint8_t expectedSide;
};

// A version-68 record has no bullet or description settings of its own. A vertical menu gets a
// bullet in the menu's second stored colour with shape 0, and a side of 7 becomes 0. A horizontal
// menu gets no bullet and no description.
TEST(MenuActorTest, OldMenuRecordsGetTheirBulletFromTheMenuAndFontPointsFromTheItemHeight) {
    const OldMenuCase cases[] = {
        {"vertical, right bullet", MenuActor::kVertical, 1, true, 1},
        {"vertical, bullet on no side", MenuActor::kVertical, 7, true, 0},
        {"horizontal", MenuActor::kHorizontal, 0, false, 0},
    };
    for (const OldMenuCase &row : cases) {
        SCOPED_TRACE(row.name);
        Bytes bytes;
        bytes.header(kDesignFileId, 68).newRecord(MenuActor::classId);
        bytes.elementPart(68, false, "menu").actorPart(68, 5, 5, 100, 100).u16(0);
        bytes.u32(0xFFFFFF).u32(0x0000FF).u32(static_cast<uint32_t>(row.style)).u8(row.side);
        // The 24 here is the item height read back below, which also sets the font size.
        bytes.u32(24).u16(0).newRecord(TextDecoration::classId);
        bytes.u32(0).u32(0xFFFFFF).str("Arial").u8(0).u32(14).u8(0);
        ModelFactory factory;
        Owned<MenuActor> menu(readFirst<MenuActor>(bytes.data(), kDesignFileId));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->style, row.style);
        EXPECT_EQ(menu->itemHeight, 24);
        EXPECT_EQ(menu->showDescription, row.style == MenuActor::kVertical);
        EXPECT_EQ(menu->getDescriptionText(), nullptr);
        EXPECT_EQ(menu->highlightDecoration, nullptr);
        EXPECT_EQ(menu->borderDecoration, nullptr);
        ASSERT_NE(menu->textDecoration, nullptr);
        // 24 pixels are 18 points.
        EXPECT_EQ(menu->textDecoration->font.lfHeight, 18);
        ASSERT_EQ(menu->bulletDecoration != nullptr, row.bullet);
        if (row.bullet) {
            EXPECT_EQ(menu->bulletDecoration->color, 0x0000FFu);
            EXPECT_EQ(menu->bulletDecoration->side, row.expectedSide);
            EXPECT_EQ(menu->bulletDecoration->shapeIndex, 0);
        }
    }
}

// The old record listed the box among the menu's children. After the read the menu holds no
// children, the box has no container and descriptionTextMoved is set. Only relinkScripts moves the
// box into the menu's container.
TEST(MenuActorTest, AnOldMenuTakesItsBoxOutOfItsChildrenAndItsContainerGetsItOnRelink) {
    // No production is open: reading the old record must not need one.
    Bytes bytes = menutest::oldMenuWithBoxAmongChildren();
    ModelFactory factory;
    Owned<ActorContainer> layer(new ActorContainer(0, 0, 400, 300));
    auto *menu = readFirst<MenuActor>(bytes.data(), kDesignFileId);
    ASSERT_NE(menu, nullptr);
    // Appending the menu alone does not place the box in the layer.
    layer->appendChild(menu);
    MultiLineTextActor *box = menu->getDescriptionText();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(menu->getChildCount(), 0u);
    EXPECT_EQ(box->getContainer(), nullptr);
    EXPECT_TRUE(menu->descriptionTextMoved);
    menu->relinkScripts();
    EXPECT_EQ(box->getContainer(), layer.get());
    EXPECT_EQ(layer->getChildCount(), 2u);
}

} // namespace
