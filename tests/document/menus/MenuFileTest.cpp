// Menus in design files: saved and reopened with their links, items and decorations that two
// owners claim refused, the menu records nobody keeps ended after the read, and stored values
// outside their range (menus and banners) kept as they are.
#include "../DocumentTestSupport.h"
#include "MenuTestSupport.h"
#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/banners/BannerActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/files/ReadStrayCollector.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/ReadObjectTracker.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "platform/MessageService.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using document_test::Bytes;
using document_test::readWholeFile;
using document_test::TempFolder;

ActionScript *sceneLink(int32_t sceneIndex) {
    auto *link = new ActionScript(ActionKind::GoToScene);
    link->setDestinationSceneIndex(sceneIndex);
    return link;
}

ActionScript *urlLink(const std::string &url) {
    auto *link = new ActionScript(ActionKind::GoToUrl);
    link->setUrl(url);
    return link;
}

// A production of three 400 x 300 scenes, current in a production manager.
class MenuFileTest : public ::testing::Test {
protected:
    MenuFileTest() {
        ModelClassFactory::install();
        freshProduction();
    }
    ~MenuFileTest() override { ChangeManager::dropHistory(); }

    void freshProduction() {
        manager.setProduction(manager.newProduction());
        production()->setPlayerSize(400, 300);
        for (int i = 1; i < 3; ++i)
            production()->insertScene(new Scene(production()), -1);
    }

    Production *production() { return manager.getProduction(); }
    Layer *layer() { return production()->sceneAt(0)->getMainLayer(); }

    // A vertical menu whose first two items link to scenes 1 and 2 and whose third goes to a
    // web page, built in the main layer.
    MenuActor *addLinkedMenu() {
        auto *menu = new MenuActor(false);
        layer()->appendChild(menu);
        menu->items[0]->setLink(sceneLink(1));
        menu->items[1]->setLink(sceneLink(2));
        menu->items[2]->setLink(urlLink("http://example.com/shop"));
        menu->rebuild();
        return menu;
    }

    MenuActor *firstMenu() {
        for (Actor *child : layer()->getChildren()) {
            if (auto *menu = dynamic_cast<MenuActor *>(child))
                return menu;
        }
        return nullptr;
    }

    platform::ScopedRecordingMessages messages;
    ProductionManager manager;
    TempFolder folder;
};

TEST_F(MenuFileTest, AMenuWithLinksReopensWithItsLinksAndSavesTheSameBytesAgain) {
    addLinkedMenu();
    ASSERT_TRUE(manager.writeFile(folder.file("first"), kDesignFileId));
    // Reading it twice ends the first read's production with its menu and links.
    // The first save holds what the model played before the read; from the second on, what a
    // read gives is saved unchanged.
    const char *names[][2] = {{"first", "second"}, {"second", "third"}};
    for (const auto &name : names) {
        SCOPED_TRACE(name[0]);
        ASSERT_TRUE(manager.readFile(folder.file(name[0]), kDesignFileId, true));
        MenuActor *menu = firstMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->items.size(), 6u);
        auto *toScene1 = dynamic_cast<ActionScript *>(menu->items[0]->getLink());
        auto *toScene2 = dynamic_cast<ActionScript *>(menu->items[1]->getLink());
        auto *toShop = dynamic_cast<ActionScript *>(menu->items[2]->getLink());
        ASSERT_TRUE(toScene1 && toScene2 && toShop);
        EXPECT_EQ(toScene1->getDestinationSceneIndex(), 1);
        EXPECT_EQ(toScene2->getDestinationSceneIndex(), 2);
        EXPECT_EQ(toShop->getUrl(), "http://example.com/shop");
        EXPECT_EQ(menu->items[3]->getLink(), nullptr);
        for (MenuItem *item : menu->items)
            EXPECT_EQ(item->getMenu(), menu);
        ASSERT_TRUE(manager.writeFile(folder.file(name[1]), kDesignFileId));
    }
    EXPECT_EQ(readWholeFile(folder.file("third.kvd")), readWholeFile(folder.file("second.kvd")));
    // A rebuild of the reopened menu clicks through to the same places.
    MenuActor *menu = firstMenu();
    menu->rebuild();
    EXPECT_EQ(menu->getChildCount(), 6u);
    EXPECT_TRUE(messages->shown().empty());
}

struct SharingCase {
    const char *name;
    // Makes the second menu (or the first) name a part of the first; returns the undo.
    std::function<std::function<void()>(MenuActor &, MenuActor &)> share;
};

TEST_F(MenuFileTest, AnItemOrDecorationThatTwoOwnersClaimMakesTheFileCorrupt) {
    const SharingCase cases[] = {
        {"an item of two menus",
         [](MenuActor &first, MenuActor &second) {
             MenuItem *own = second.items[0];
             second.items[0] = first.items[0];
             return std::function<void()>([&second, own] { second.items[0] = own; });
         }},
        {"an item listed twice by one menu",
         [](MenuActor &first, MenuActor &) {
             first.items.push_back(first.items[0]);
             return std::function<void()>([&first] { first.items.pop_back(); });
         }},
        {"a caption style of two menus",
         [](MenuActor &first, MenuActor &second) {
             TextDecoration *own = second.textDecoration;
             second.textDecoration = first.textDecoration;
             return std::function<void()>([&second, own] { second.textDecoration = own; });
         }},
        {"a highlight of two menus",
         [](MenuActor &first, MenuActor &second) {
             HighlightDecoration *own = second.highlightDecoration;
             second.highlightDecoration = first.highlightDecoration;
             return std::function<void()>([&second, own] { second.highlightDecoration = own; });
         }},
    };
    for (const SharingCase &row : cases) {
        SCOPED_TRACE(row.name);
        freshProduction();
        MenuActor *first = addLinkedMenu();
        auto *second = new MenuActor(true);
        layer()->appendChild(second);
        std::function<void()> undo = row.share(*first, *second);
        const bool written = manager.writeFile(folder.file("shared"), kDesignFileId);
        undo();
        ASSERT_TRUE(written);
        messages->clear();
        EXPECT_FALSE(manager.readFile(folder.file("shared"), kDesignFileId, true));
        EXPECT_EQ(manager.getProduction(), nullptr);
        ASSERT_FALSE(messages->shown().empty());
    }
    // The check passes a design whose menus share nothing.
    freshProduction();
    addLinkedMenu();
    layer()->appendChild(new MenuActor(true));
    ASSERT_TRUE(manager.writeFile(folder.file("apart"), kDesignFileId));
    messages->clear();
    EXPECT_TRUE(manager.readFile(folder.file("apart"), kDesignFileId, true));
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(MenuFileTest, ALinkThatATriggerHoldsTooStaysWithOneOwner) {
    MenuActor *menu = addLinkedMenu();
    auto *button = new RectangleActor(0xFF0000, 300, 10, 50, 20);
    layer()->appendChild(button);
    // Written once as the item's link, then as a back reference in the rectangle's trigger.
    TargetedScript *link = menu->items[0]->getLink();
    ASSERT_TRUE(button->addScript(TriggerEvent::MouseClicked, link));
    const bool written = manager.writeFile(folder.file("twice"), kDesignFileId);
    ScriptTrigger *trigger = button->findTrigger(TriggerEvent::MouseClicked);
    ASSERT_TRUE(trigger && trigger->removeScript(link));
    ASSERT_TRUE(written);

    ASSERT_TRUE(manager.readFile(folder.file("twice"), kDesignFileId, true));
    menu = firstMenu();
    ASSERT_NE(menu, nullptr);
    Actor *rectangle = nullptr;
    for (Actor *child : layer()->getChildren()) {
        if (dynamic_cast<RectangleActor *>(child))
            rectangle = child;
    }
    ASSERT_NE(rectangle, nullptr);
    const bool itemKeeps = menu->items[0]->getLink() != nullptr;
    const bool triggerKeeps =
        rectangle->findTrigger(TriggerEvent::MouseClicked) != nullptr &&
        !rectangle->findTrigger(TriggerEvent::MouseClicked)->getGroups().empty();
    EXPECT_NE(itemKeeps, triggerKeeps);
    EXPECT_FALSE(messages->shown().empty()); // the repair notice
    // Saved and read again, the design is whole (ended twice, it would not be).
    ASSERT_TRUE(manager.writeFile(folder.file("once"), kDesignFileId));
    ASSERT_TRUE(manager.readFile(folder.file("once"), kDesignFileId, true));
}

// Reads the first objects of the stream in a tracker; the first must be the production.
struct TrackedRead {
    TrackedRead(const std::vector<uint8_t> &bytes, size_t count)
        : in(new MemoryInputStream(bytes), kDesignFileId) {
        for (size_t i = 0; i < count; ++i)
            objects.push_back(in.readObject());
    }
    Production *production() const { return dynamic_cast<Production *>(objects.at(0)); }

    ReadObjectTracker tracker;
    ObjInputStream in;
    std::vector<Pobject *> objects;
};

TEST_F(MenuFileTest, MenuRecordsNobodyKeepsAreEndedAfterTheRead) {
    MenuActor *menu = addLinkedMenu();
    // A link aiming at an actor outside the design.
    auto *outside = new RectangleActor(0, 0, 0, 10, 10);
    menu->items[2]->getLink()->setTarget(outside);
    auto *strayItem = new MenuItem(nullptr, "stray");
    strayItem->setLink(sceneLink(2));
    auto *strayBullet = new BulletDecoration();
    auto *strayText = new TextDecoration();

    std::vector<uint8_t> bytes;
    {
        auto *memory = new MemoryOutputStream();
        ObjOutputStream out(memory, kDesignFileId, 96);
        out.writeObject(production());
        out.writeObject(strayItem);
        out.writeObject(strayBullet);
        out.writeObject(strayText);
        bytes = memory->bytes();
    }
    menu->items[2]->getLink()->setTarget(nullptr);
    outside->destroy();
    delete strayItem;
    delete strayBullet;
    delete strayText;

    TrackedRead read(bytes, 4);
    ASSERT_NE(read.production(), nullptr);
    const std::vector<Pobject *> made = read.tracker.objects();
    // The stray item's link is the record after the item's; the outsider is the one rectangle
    // in no container.
    auto itemAt = std::find(made.begin(), made.end(), read.objects[1]);
    ASSERT_TRUE(itemAt != made.end() && itemAt + 1 != made.end());
    const Pobject *strayLink = *(itemAt + 1);
    ASSERT_NE(dynamic_cast<const TargetedScript *>(strayLink), nullptr);
    std::vector<const Pobject *> rectangles;
    for (Pobject *object : made) {
        auto *rectangle = dynamic_cast<RectangleActor *>(object);
        if (rectangle && !rectangle->getContainer())
            rectangles.push_back(object);
    }
    ASSERT_EQ(rectangles.size(), 1u);

    ASSERT_TRUE(ReadStrayCollector::collect(read.tracker, *read.production()));
    for (size_t i = 1; i < read.objects.size(); ++i)
        EXPECT_TRUE(read.tracker.isGone(read.objects[i])) << i;
    EXPECT_TRUE(read.tracker.isGone(strayLink));
    EXPECT_TRUE(read.tracker.isGone(rectangles[0]));
    // The design keeps its menu, the links and the decorations; the link lost the outsider.
    MenuActor *readMenu = nullptr;
    for (Actor *child : read.production()->sceneAt(0)->getMainLayer()->getChildren()) {
        if ((readMenu = dynamic_cast<MenuActor *>(child)))
            break;
    }
    ASSERT_NE(readMenu, nullptr);
    ASSERT_EQ(readMenu->items.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(readMenu->items[i]->getLink(), nullptr);
        EXPECT_FALSE(read.tracker.isGone(readMenu->items[i]->getLink()));
    }
    EXPECT_EQ(readMenu->items[2]->getLink()->getTarget(), nullptr);
    EXPECT_FALSE(read.tracker.isGone(readMenu->textDecoration));
    EXPECT_FALSE(read.tracker.isGone(readMenu->items[0]));
    read.production()->destroy();
}

TEST_F(MenuFileTest, AnOldMenusBoxOutsideItsChildrenIsPartOfTheDesignUntilRelinked) {
    // A version-68 menu whose description box is still one of its children.
    Bytes bytes = menutest::oldMenuWithBoxAmongChildren();
    ReadObjectTracker tracker;
    ObjInputStream in(new MemoryInputStream(bytes.data()), kDesignFileId);
    auto *menu = dynamic_cast<MenuActor *>(in.readObject());
    ASSERT_NE(menu, nullptr);
    MultiLineTextActor *box = menu->getDescriptionText();
    ASSERT_NE(box, nullptr);
    layer()->appendChild(menu);
    ASSERT_TRUE(ReadStrayCollector::collect(tracker, *production()));
    EXPECT_FALSE(tracker.isGone(box));
    ASSERT_EQ(menu->getDescriptionText(), box);
    production()->relinkScripts();
    EXPECT_EQ(box->getContainer(), layer());
}

// Values another program (or a later version) may store: opening and saving the design writes
// them back as they were, and a rebuild uses them safely.
TEST_F(MenuFileTest, OutOfRangeMenuValuesAndAnUnknownBannerStyleOpenAndSaveUnchanged) {
    MenuActor *menu = addLinkedMenu();
    menu->style = 7;
    menu->borderDecoration->width = -16;
    menu->bulletDecoration->side = 9;
    menu->bulletDecoration->shapeIndex = 99;
    auto *wide = new MenuActor(true);
    layer()->appendChild(wide);
    wide->style = -3;
    wide->borderDecoration->width = 100000;
    wide->setBulletDecoration(new BulletDecoration(0xFF, 1));
    wide->bulletDecoration->shapeIndex = -1;
    auto *banner = new BannerActor("Hello");
    banner->setStyle(42);
    layer()->appendChild(banner);
    ASSERT_TRUE(manager.writeFile(folder.file("first"), kDesignFileId));

    // A new production names its foreground layer otherwise than a read one: from the first
    // read on, what is read is saved unchanged.
    ASSERT_TRUE(manager.readFile(folder.file("first"), kDesignFileId, true));
    ASSERT_TRUE(manager.writeFile(folder.file("second"), kDesignFileId));
    ASSERT_TRUE(manager.readFile(folder.file("second"), kDesignFileId, true));
    ASSERT_TRUE(manager.writeFile(folder.file("third"), kDesignFileId));
    EXPECT_EQ(readWholeFile(folder.file("third.kvd")), readWholeFile(folder.file("second.kvd")));

    std::vector<MenuActor *> menus;
    BannerActor *readBanner = nullptr;
    for (Actor *child : layer()->getChildren()) {
        if (auto *found = dynamic_cast<MenuActor *>(child))
            menus.push_back(found);
        if (auto *found = dynamic_cast<BannerActor *>(child))
            readBanner = found;
    }
    ASSERT_EQ(menus.size(), 2u);
    ASSERT_NE(readBanner, nullptr);
    EXPECT_EQ(readBanner->getStyle(), 42);
    EXPECT_EQ(menus[0]->style, 7);
    EXPECT_EQ(menus[0]->layoutStyle(), MenuActor::kVertical);
    EXPECT_EQ(menus[0]->borderDecoration->width, -16);
    EXPECT_EQ(menus[0]->borderDecoration->drawnWidth(), 0);
    EXPECT_EQ(menus[0]->bulletDecoration->side, 9);
    EXPECT_EQ(menus[0]->bulletDecoration->drawnSide(), BulletDecoration::kLeft);
    EXPECT_EQ(menus[0]->bulletDecoration->shapeIndex, 99);
    EXPECT_EQ(menus[1]->style, -3);
    EXPECT_EQ(menus[1]->borderDecoration->width, 100000);
    EXPECT_EQ(menus[1]->borderDecoration->drawnWidth(), 255);
    EXPECT_EQ(menus[1]->bulletDecoration->shapeIndex, -1);
    EXPECT_EQ(menus[1]->getDescription().rfind("Vertical Menu: ", 0), 0u);

    // Rebuilt, each is a vertical menu of its items with a circle bullet and a border it can
    // draw; the banner generates nothing; the stored values stay.
    for (MenuActor *read : menus)
        read->rebuild();
    readBanner->rebuild();
    EXPECT_EQ(menus[0]->getChildCount(), 6u);
    EXPECT_EQ(menus[1]->getChildCount(), 1u);
    EXPECT_EQ(readBanner->getChildCount(), 0u);
    EXPECT_EQ(menus[0]->style, 7);
    EXPECT_EQ(menus[1]->borderDecoration->width, 100000);
    EXPECT_EQ(menus[0]->bulletDecoration->shapeIndex, 99);
    EXPECT_EQ(readBanner->getStyle(), 42);
    EXPECT_TRUE(messages->shown().empty());
}

} // namespace
