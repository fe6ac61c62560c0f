// The menu and button wizards without windows: the item list, the apply that ends a wizard,
// the appearance and caption style forms, and the item form with its new scene.

#include "StudioTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/banners/BannerActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/TriggerEvent.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "studio/MenuAppearanceForm.h"
#include "studio/MenuItemForm.h"
#include "studio/MenuWizardForm.h"
#include "studio/StudioProductionManager.h"
#include "studio/TextPropertiesForm.h"
#include "studio/TextScriptRefreshVisitor.h"
#include "studio/WizardOnNewActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using studio_test::StudioFixture;

// Each test starts from a new production with a 500 x 260 player, whose first scene is made
// current.
class MenuWizardTest : public StudioFixture {
protected:
    MenuWizardTest() {
        StudioProductionManager &manager = app->productionManager();
        Production *production = manager.newProduction();
        production->setPlayerSize(500, 260);
        manager.setProduction(production);
        scene = production->sceneAt(0);
        manager.setCurrentScene(scene, nullptr);
    }

    // A menu on the scene with items of the captions given, built.
    MenuActor *placeMenu(const std::vector<std::string> &captions, bool button = false) {
        // Whatever items the new menu comes with are deleted and dropped, so the list holds only
        // the given captions.
        auto *menu = new MenuActor(button);
        menu->showDescription = false;
        for (MenuItem *item : menu->items)
            delete item;
        menu->items.clear();
        for (const std::string &caption : captions)
            menu->items.push_back(new MenuItem(menu, caption));
        menu->setPosition(100, 50, Actor::kSetQuietly);
        scene->addActor(menu, scene->getMainLayer());
        // The rebuild comes after the menu is added to the scene and lays out its members for the
        // new items.
        menu->rebuild();
        return menu;
    }

    Scene *scene = nullptr;
};

using Captions = std::vector<std::string>;

// What the wizard commands leave behind: a cancelled wizard leaves the design as it was (no
// menu, no empty description box over the stage, the modified flag as before); OK keeps them.
TEST_F(MenuWizardTest, ACancelledWizardLeavesNothingBehindAndOkKeepsTheActor) {
    struct Case {
        const char *name;
        // A function rather than an actor, so each row gets a fresh actor.
        Actor *(*make)();
        bool ok;
        bool modifiedBefore;
    };
    const Case cases[] = {
        {"menu cancelled", [] { return static_cast<Actor *>(new MenuActor(false)); }, false, false},
        {"menu cancelled, design modified",
         [] { return static_cast<Actor *>(new MenuActor(false)); }, false, true},
        {"button cancelled", [] { return static_cast<Actor *>(new MenuActor(true)); }, false,
         false},
        {"banner cancelled", [] { return static_cast<Actor *>(new BannerActor("banner")); }, false,
         false},
        {"menu confirmed", [] { return static_cast<Actor *>(new MenuActor(false)); }, true, false},
    };
    StudioProductionManager &manager = app->productionManager();
    // Every actor of the scene's layers.
    auto actors = [this] {
        std::vector<Actor *> all;
        for (Actor *child : scene->getChildren()) {
            if (auto *layer = dynamic_cast<Layer *>(child))
                all.insert(all.end(), layer->getChildren().begin(), layer->getChildren().end());
        }
        return all;
    };
    // The stage stands at 1 s, where a box hidden at 0.5 s is no longer seen.
    scene->setDuration(6000);
    auto *box = new RectangleActor(platform::rgb(200, 0, 0), 10, 10, 40, 30);
    scene->addActor(box, nullptr);
    // The box is hidden 500 ms after the start of the scene; the replay and the move to 1000 ms
    // leave it hidden before any row runs.
    box->addShowHide(500, false, TriggerEvent::StartOfScene);
    manager.replayToCurrentTime();
    manager.setCurrentTime(1000);
    ASSERT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Actor *> before = actors();
        // The modified flag is set to the row's value so that a cancel can be checked to put it
        // back exactly.
        setSubjectChangedFlag(c.modifiedBefore);
        Actor *made = c.make();
        size_t shownWhileRunning = 0;
        int16_t boxWhileRunning = -1;
        // The lambda stands in for the wizard dialog. It records how many actors are on the stage
        // and whether the box is shown while it runs, and returns the row's choice of OK or
        // cancel.
        const bool kept = runWizardOnNewActor(manager, made, [&] {
            shownWhileRunning = actors().size();
            boxWhileRunning = box->getCurrentAttribute(AttributeKind::Shown);
            return c.ok;
        });
        EXPECT_EQ(kept, c.ok);
        EXPECT_GT(shownWhileRunning, before.size()) << "on the stage while the wizard runs";
        // The scene stays played to the current time: the stage shows what it showed.
        EXPECT_EQ(manager.getCurrentTime(), 1000);
        EXPECT_EQ(boxWhileRunning, 0) << "the box still hidden while the wizard runs";
        EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0) << "and after it";
        if (c.ok) {
            const std::vector<Actor *> after = actors();
            EXPECT_NE(std::find(after.begin(), after.end(), made), after.end());
            EXPECT_TRUE(getSubjectChangedFlag());
            // On OK, every actor the wizard added is deleted again, so the next row starts from
            // the same stage.
            for (Actor *actor : after) {
                if (std::find(before.begin(), before.end(), actor) == before.end())
                    actor->getContainer()->deleteChild(actor);
            }
        } else {
            EXPECT_EQ(actors(), before) << "no actor and no description box stay";
            EXPECT_EQ(getSubjectChangedFlag(), c.modifiedBefore);
        }
    }
}

TEST_F(MenuWizardTest, TheItemOperationsKeepTheListInOrderAndLeaveTheEndsAlone) {
    struct Case {
        const char *name;
        // Each operation returns the index the list should select afterwards.
        int32_t (*operation)(MenuWizardForm &, int32_t);
        int32_t index;
        Captions expected;
        int32_t selected;
    };
    // Moves at either end and moves without a selection leave the order alone. A delete always
    // returns 0, even without a selection, while the list is not empty.
    const Case cases[] = {
        {"up from the middle",
         [](MenuWizardForm &f, int32_t i) { return f.moveUp(i); },
         1,
         {"b", "a", "c"},
         0},
        {"up on the first",
         [](MenuWizardForm &f, int32_t i) { return f.moveUp(i); },
         0,
         {"a", "b", "c"},
         0},
        {"up without selection",
         [](MenuWizardForm &f, int32_t i) { return f.moveUp(i); },
         -1,
         {"a", "b", "c"},
         -1},
        {"down from the middle",
         [](MenuWizardForm &f, int32_t i) { return f.moveDown(i); },
         1,
         {"a", "c", "b"},
         2},
        {"down on the last",
         [](MenuWizardForm &f, int32_t i) { return f.moveDown(i); },
         2,
         {"a", "b", "c"},
         2},
        {"delete selects the first",
         [](MenuWizardForm &f, int32_t i) { return f.deleteItem(i); },
         2,
         {"a", "b"},
         0},
        {"delete without selection",
         [](MenuWizardForm &f, int32_t i) { return f.deleteItem(i); },
         -1,
         {"a", "b", "c"},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row builds its own menu; the menus of earlier rows stay on the scene but are not
        // used.
        MenuActor *menu = placeMenu({"a", "b", "c"});
        MenuWizardForm form(*menu);
        EXPECT_EQ(c.operation(form, c.index), c.selected);
        EXPECT_EQ(form.captions(), c.expected);
    }
}

TEST_F(MenuWizardTest, ACancelledNewItemLeavesTheListAndClearEmptiesIt) {
    MenuActor *menu = placeMenu({"a", "b"});
    MenuWizardForm form(*menu);
    // makeItem hands out an item that is not yet in the list, so a cancelled new item is deleted
    // by its caller.
    MenuItem *cancelled = form.makeItem();
    EXPECT_EQ(cancelled->getCaption(), "new item");
    delete cancelled;
    EXPECT_EQ(form.captions(), (Captions{"a", "b"}));

    // appendItem returns the new item's index, 2 after the two items.
    EXPECT_EQ(form.appendItem(form.makeItem()), 2);
    EXPECT_EQ(form.captions(), (Captions{"a", "b", "new item"}));
    form.clearItems();
    EXPECT_TRUE(form.captions().empty());
    // On an empty list a delete returns -1, no selection.
    EXPECT_EQ(form.deleteItem(0), -1);
}

TEST_F(MenuWizardTest, ApplyLaysTheMenuOutAgainAndDropsUndo) {
    MenuActor *menu = placeMenu({"a", "b", "c"});
    // Passing 0 instead of Actor::kSetQuietly makes this move undoable; the assertion confirms
    // that there is something to undo.
    menu->setPosition(110, 50, 0); // an undoable move
    ASSERT_TRUE(ChangeManager::instance()->canUndo());
    int16_t width = 0, height = 0;
    menu->getSize(width, height);

    MenuWizardForm form(*menu);
    // The three items are laid out side by side, so the menu must get wider and lower. Both undo
    // and redo history are dropped.
    form.apply(MenuActor::kHorizontal);
    EXPECT_EQ(menu->style, MenuActor::kHorizontal);
    int16_t wide = 0, low = 0;
    menu->getSize(wide, low);
    EXPECT_GT(wide, width);
    EXPECT_LT(low, height);
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    EXPECT_FALSE(ChangeManager::instance()->canRedo());
}

// The status bar's text of the current element: a menu the wizard has just made holds no
// members yet and only the placeholder rectangle of 32000 x 32000, and a layer's rectangle only
// places its members; both show their names alone. A built menu shows its real place and size.
TEST_F(MenuWizardTest, TheStatusBarNamesAnEmptyMenuOrALayerWithoutThePlaceholderSize) {
    auto *fresh = new MenuActor(false);
    fresh->setName("New Menu");
    scene->addActor(fresh, scene->getMainLayer());
    ASSERT_TRUE(fresh->getChildren().empty());
    MenuActor *built = placeMenu({"a", "b"});
    built->setName("Built");
    int16_t width = 0, height = 0;
    built->getSize(width, height);
    Layer *layer = scene->getMainLayer();

    struct Case {
        const char *what;
        DesignElement *element;
        std::string expected;
    };
    const Case cases[] = {
        {"a wizard's new menu", fresh, "'New Menu'"},
        {"the main layer", layer, "'" + layer->getName() + "'"},
        {"a built menu", built,
         "'Built' x: 100 y: 50 w: " + std::to_string(width) + " h: " + std::to_string(height)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // As the status bar shows it when the element becomes the current one.
        app->productionManager().setCurrentElement(c.element);
        // frame.status is the status bar text as the fixture records it.
        EXPECT_EQ(frame.status, c.expected);
    }
}

// Applying again to a menu without a background must not shift it, however often it is done.
TEST_F(MenuWizardTest, RepeatedOkOnAMenuWithoutBackgroundDoesNotCreepLeft) {
    MenuActor *menu = placeMenu({"a", "b"});
    menu->setHighlightDecoration(nullptr);
    menu->rebuild();
    int16_t x0 = 0, y0 = 0;
    menu->getPosition(x0, y0);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        MenuWizardForm(*menu).apply(MenuActor::kVertical);
        int16_t x = 0, y = 0;
        menu->getPosition(x, y);
        EXPECT_EQ(x, x0);
        EXPECT_EQ(y, y0);
    }
    // A menu just made without a background moves left by the margin, once.
    MenuActor *made = placeMenu({"a"});
    made->setHighlightDecoration(nullptr);
    // The second argument marks the menu as just made by the wizard. Only then does apply shift it
    // left once, from x 100 to 90, while y stays 50.
    MenuWizardForm(*made, true).apply(MenuActor::kVertical);
    int16_t x = 0, y = 0;
    made->getPosition(x, y);
    EXPECT_EQ(x, 90);
    EXPECT_EQ(y, 50);
}

TEST_F(MenuWizardTest, TheAppearanceFormHandsOverOnlyTheCheckedDecorations) {
    MenuActor *menu = placeMenu({"a"});
    menu->setBorderDecoration(nullptr);
    ASSERT_NE(menu->highlightDecoration, nullptr);
    HighlightDecoration *own = menu->highlightDecoration;
    {
        MenuAppearanceForm form(*menu);
        EXPECT_TRUE(form.hasHighlight);
        EXPECT_FALSE(form.hasBorder);
        // The form edits the menu's own highlight decoration object, not a copy.
        EXPECT_EQ(&form.highlight(), own);
        form.hasHighlight = false;
        form.hasBorder = true;
        form.borderColor = 0x123456;
        form.borderSides = BorderDecoration::kLeftBit | BorderDecoration::kBottomBit;
        form.borderWidthText = "";
        form.itemHeightText = "";
        form.hasBullets = true;
        form.bulletsLeft = false;
        form.bulletShape = 3;
        // take hands over the form's choices. The unchecked highlight is removed and the checked
        // border is created. The empty border width gives 0, the empty item height gives 10, and
        // bulletsLeft false puts the bullets on the right.
        form.take();
    }
    EXPECT_EQ(menu->highlightDecoration, nullptr);
    ASSERT_NE(menu->borderDecoration, nullptr);
    EXPECT_EQ(menu->borderDecoration->color, 0x123456u);
    EXPECT_EQ(menu->borderDecoration->width, 0);
    EXPECT_EQ(menu->borderDecoration->sides,
              BorderDecoration::kLeftBit | BorderDecoration::kBottomBit);
    EXPECT_EQ(menu->itemHeight, 10);
    ASSERT_NE(menu->bulletDecoration, nullptr);
    EXPECT_EQ(menu->bulletDecoration->side, BulletDecoration::kRight);
    EXPECT_EQ(menu->bulletDecoration->shapeIndex, 3);
}

// A form destroyed without take must leave the decorations and the item height as they were.
TEST_F(MenuWizardTest, CancellingTheAppearanceFormLeavesTheMenuAsItWas) {
    MenuActor *menu = placeMenu({"a"});
    menu->setBorderDecoration(nullptr);
    const int32_t height = menu->itemHeight;
    {
        MenuAppearanceForm form(*menu);
        form.hasBorder = true;
        form.hasHighlight = false;
        form.itemHeightText = "48";
    }
    EXPECT_EQ(menu->borderDecoration, nullptr);
    EXPECT_NE(menu->highlightDecoration, nullptr);
    EXPECT_EQ(menu->itemHeight, height);
}

TEST_F(MenuWizardTest, TheNumbersOfTheAppearanceForm) {
    const struct {
        const char *text;
        int32_t height;
        int32_t border;
    } cases[] = {{"", 10, 0}, {"0", 10, 0}, {"abc", 10, 0}, {" 24 ", 24, 24}, {"12a", 10, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        MenuActor *menu = placeMenu({"a"});
        MenuAppearanceForm form(*menu);
        form.hasBorder = true;
        form.itemHeightText = c.text;
        form.borderWidthText = c.text;
        form.take();
        EXPECT_EQ(menu->itemHeight, c.height);
        EXPECT_EQ(menu->borderDecoration->width, c.border);
    }
}

TEST_F(MenuWizardTest, TheTextFormWritesOnlyOnTakeAndTheWizardsOfferNoHelp) {
    TextDecoration decoration;
    // The wizard flags hide help, offer bold and show the font's height; a form made with kBold
    // alone offers no bold.
    TextPropertiesForm form(decoration, TextPropertiesForm::kWizardFlags);
    EXPECT_FALSE(form.offersHelp());
    EXPECT_TRUE(form.offersBold());
    EXPECT_TRUE(form.fontShowsHeight());
    EXPECT_FALSE(TextPropertiesForm(decoration, TextPropertiesForm::kBold).offersBold());
    form.normalColor = 0x0000FF;
    form.hoverColor = 0x00FF00;
    form.boldOnHover = true;
    LogFont chosen = form.font;
    chosen.lfHeight = -20;
    // setFont stores the height -20 as 20.
    form.setFont(chosen);
    EXPECT_EQ(form.font.lfHeight, 20);
    // Until take, the decoration keeps its own colour.
    EXPECT_EQ(decoration.normalColor, 0u);
    form.take();
    EXPECT_EQ(decoration.normalColor, 0x0000FFu);
    EXPECT_EQ(decoration.hoverColor, 0x00FF00u);
    EXPECT_TRUE(decoration.boldOnHover);
    EXPECT_EQ(decoration.font.lfHeight, 20);
}

TEST_F(MenuWizardTest, AClearedLinkStaysClearedWhenTheItemDialogIsCancelled) {
    MenuActor *menu = placeMenu({"a"});
    MenuItem *item = menu->items[0];
    item->setLink(new ActionScript(ActionKind::GoToScene));
    MenuItemForm form(*item);
    EXPECT_TRUE(form.hasLink());
    form.caption = "changed";
    // clearLink acts on the item at once, so the item has no link even though take is never
    // called. The changed caption, by contrast, is not taken.
    form.clearLink();
    EXPECT_EQ(form.linkText(), "None");
    // Cancel: nothing taken.
    EXPECT_EQ(item->getLink(), nullptr);
    EXPECT_EQ(item->getCaption(), "a");

    MenuItemForm again(*item);
    again.caption = std::string(1500, 'x');
    again.description = "one\r\ntwo";
    // take cuts the 1500-letter caption to kMaxText and stores the description as one line, with
    // its CR LF kept.
    again.take();
    EXPECT_EQ(item->getCaption().size(), MenuItemForm::kMaxText);
    EXPECT_EQ(item->getDescriptionLines(), (Captions{"one\r\ntwo"}));
}

TEST_F(MenuWizardTest, TheNewSceneLayoutFitsThePlayer) {
    const struct {
        int32_t w, h;
        int32_t titleH, boxY, boxH, buttonX, buttonY, buttonW, itemH;
    } cases[] = {
        {500, 260, 26, 46, 177, 375, 233, 115, 17},
        {80, 40, 4, 24, 1, 60, 35, 10, 2},
    };
    // In both rows the title sits 10 from the left and top and is w - 20 wide. The box starts 10
    // below the title (10 + 26 + 10 = 46), and the button starts 10 below the box (46 + 177 + 10 =
    // 233). The button's right edge is at w - 10 (375 + 115 = 490).
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const MenuItemForm::SceneLayout at = MenuItemForm::layoutFor(c.w, c.h);
        EXPECT_EQ(at.titleX, 10);
        EXPECT_EQ(at.titleY, 10);
        EXPECT_EQ(at.titleWidth, c.w - 20);
        EXPECT_EQ(at.titleHeight, c.titleH);
        EXPECT_EQ(at.boxY, c.boxY);
        EXPECT_EQ(at.descriptionHeight, c.boxH);
        EXPECT_EQ(at.buttonX, c.buttonX);
        EXPECT_EQ(at.buttonY, c.buttonY);
        EXPECT_EQ(at.buttonWidth, c.buttonW);
        EXPECT_EQ(at.itemHeight, c.itemH);
    }
}

TEST_F(MenuWizardTest, NewSceneBuildsTheLinkedPage) {
    MenuActor *menu = placeMenu({"a"});
    menu->textDecoration->normalColor = 0x00AA00;
    MenuItemForm form(*menu->items[0]);
    form.caption = "Products";
    form.description = "First\r\n\r\nSecond\n";
    // makeLinkedScene appends the scene, names it after the caption and points the item's link at
    // it.
    Scene *made = form.makeLinkedScene();
    ASSERT_NE(made, nullptr);
    Production *production = app->productionManager().getProduction();
    ASSERT_EQ(production->getScenes().size(), 2u);
    EXPECT_EQ(production->sceneAt(1), made);
    EXPECT_EQ(made->getSceneName(), "Products");

    auto *link = dynamic_cast<ActionScript *>(menu->items[0]->getLink());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getDestinationScene(), made);

    TextActor *title = nullptr;
    MenuActor *button = nullptr;
    MultiLineTextActor *box = nullptr;
    // Each child is taken by the first cast that matches, in the order menu, multi-line box,
    // single text.
    for (Actor *child : made->getMainLayer()->getChildren()) {
        if (auto *b = dynamic_cast<MenuActor *>(child))
            button = b;
        else if (auto *m = dynamic_cast<MultiLineTextActor *>(child))
            box = m;
        else if (auto *t = dynamic_cast<TextActor *>(child))
            title = t;
    }
    ASSERT_TRUE(title && button && box);
    int16_t x = 0, y = 0, w = 0, h = 0;
    title->getPosition(x, y);
    title->getSize(w, h);
    // The title's and the box's places match layoutFor for the 500 x 260 player, and the title
    // takes the menu's normal text colour.
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{10, 10, 480, 26}));
    EXPECT_EQ(title->getColor(), 0x00AA00u);
    box->getPosition(x, y);
    box->getSize(w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{10, 46, 480, 177}));
    // The description is split at its line breaks, CR LF or LF, and the empty line and the
    // trailing break add no lines.
    EXPECT_EQ(box->getLines(), (Captions{"First", "Second"}));
    EXPECT_TRUE(button->isButton());
    EXPECT_EQ(button->itemHeight, 17);
    ASSERT_EQ(button->items.size(), 1u);
    EXPECT_EQ(button->items[0]->getCaption(), "Menu");
    auto *back = dynamic_cast<ActionScript *>(button->items[0]->getLink());
    ASSERT_NE(back, nullptr);
    // The new page's button, captioned "Menu", links back to the scene the menu is on.
    EXPECT_EQ(back->getDestinationScene(), scene);
}

// After a wizard, a "Set multiline text" action and the items' descriptions are laid out again
// against the box they are shown in, so their lines fit it as it is now.
TEST_F(MenuWizardTest, TextActionsAndDescriptionsAreLaidOutAgainForTheirBox) {
    const std::string paragraph =
        "A long description that cannot fit on one line of a narrow box, so it wraps into "
        "several lines once it is laid out for the box again.";
    auto *box = new MultiLineTextActor(0, 10, 10, 120, 40);
    scene->addActor(box, scene->getMainLayer());
    auto *action = new ActionScript(ActionKind::SetMultilineText);
    action->setLines({paragraph});
    action->setTarget(box);
    ASSERT_TRUE(box->addScript(TriggerEvent::MouseClicked, action));
    // The visitor walks the whole production and lays the action's single paragraph out again for
    // the 120-wide box. It becomes more than two lines, and the action's line holder shows the
    // same lines.
    TextScriptRefreshVisitor visitor;
    app->productionManager().getProduction()->accept(visitor);
    EXPECT_GT(action->getLines().size(), 2u);
    EXPECT_EQ(action->getLineHolder()->getCurrentLines(), action->getLines());

    MenuActor *menu = placeMenu({"a"});
    menu->showDescription = true;
    menu->items[0]->setDescriptionLines({paragraph});
    menu->rebuild();
    ASSERT_NE(menu->getTextActor(), nullptr);
    // The description box is narrowed after the rebuild, so only refreshDescriptions can wrap the
    // item's paragraph into more than two lines.
    menu->getTextActor()->setSize(120, 40, Actor::kSetQuietly);
    MenuWizardForm::refreshDescriptions(*menu);
    EXPECT_GT(menu->items[0]->getDescriptionLines().size(), 2u);
}

} // namespace
