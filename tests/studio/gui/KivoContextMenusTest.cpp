// Every entry of every context menu of the studio's roduz windows reaches a handler that is
// enabled where the menu shows it: the menu is opened with a right click as a user opens it, and
// each entry is then chosen on its own, as the window carries out a choice (the window's own
// table for the menu's entries 23001 to 23050, the frame's command map for the rest). A chosen
// entry must do something a user sees: open a window (answered with Cancel or Escape), change
// the design, or move the view. One failure line names the window, the menu and the entry.
// The Stage Manager is a list dialog with buttons and no menu of its own; the entries that open
// it (the empty stage's and every actor's "Stage Manager...") are chosen here.

#include "didavude/DesignManagerRoduzCore.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/window/HvOwlRoduz.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "menu/HvMenu.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/SyntheticInput.h"
#include "platform/gui/Timer.h"
#include "sequencer/EffectScriptIcon.h"
#include "sequencer/ScriptIcon.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/window/ScriptView.h"
#include "sequencer/window/SequencerPane.h"
#include "stage/ActorIcon.h"
#include "stage/LayerStateIcon.h"
#include "stage/SceneStateIcon.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/SceneManagerPane.h"
#include "studio/kivoWindow.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjOutputStream.h"

#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Point;
using studio_window_test::actorNamed;
using studio_window_test::StudioWindowFixture;
using Clock = std::chrono::steady_clock;

// Closes what a chosen entry opens, from whichever loop is running: a pop-up menu and a message
// box with Escape, a dialog of ours with Cancel, any other window (the desktop's file chooser)
// with Escape once it has the keyboard; a try that closed nothing is made again. It notes the
// titles of the windows that opened beside those shown when it was started, and the top-level
// texts of the first pop-up menu it saw.
class Closer {
public:
    void start() {
        before.clear();
        for (const platform::ShownWindow &shown : platform::shownWindows())
            before.insert(shown.title);
        opened.clear();
        dialogRan = false;
        menuTexts.clear();
        menuSeen = false;
        lastTry = Clock::time_point{};
        timer.start(20, [this] { tick(); });
    }
    void stop() { timer.stop(); }
    // A window beside those of the start is still shown.
    bool windowOpen() const {
        for (const platform::ShownWindow &shown : platform::shownWindows())
            if (!before.count(shown.title))
                return true;
        return false;
    }

    std::set<std::string> opened;
    // A dialog of ours ran its loop (even one closed before it was on the screen).
    bool dialogRan = false;
    std::vector<std::string> menuTexts;
    bool menuSeen = false;

private:
    void tick() {
        if (platform::Dialog::running())
            dialogRan = true;
        if (platform::PopupMenu::isOpen()) {
            const std::vector<platform::ShownMenuEntry> entries = platform::shownMenuEntries();
            // Shown: on the screen, where a key reaches it.
            if (entries.empty())
                return;
            if (!menuSeen) {
                menuSeen = true;
                for (const platform::ShownMenuEntry &entry : entries)
                    menuTexts.push_back(entry.text);
            }
            if (tryAgain())
                platform::SyntheticInput::press(platform::Key::Escape);
            return;
        }
        std::vector<platform::ShownWindow> extra;
        for (const platform::ShownWindow &shown : platform::shownWindows())
            if (!before.count(shown.title)) {
                opened.insert(shown.title);
                extra.push_back(shown);
            }
        if (extra.empty() || !tryAgain())
            return;
        for (const platform::ShownWindow &shown : extra)
            if (!shown.message.empty() && platform::focusShownWindow(shown.title)) {
                platform::SyntheticInput::press(platform::Key::Escape);
                return;
            }
        if (platform::Dialog *dialog = platform::Dialog::running()) {
            dialog->end(platform::kIdCancel);
            return;
        }
        if (platform::focusShownWindow(extra.front().title))
            platform::SyntheticInput::press(platform::Key::Escape);
    }
    // Once every 400 ms: a key sent before the window took the keyboard is sent again.
    bool tryAgain() {
        const Clock::time_point now = Clock::now();
        if (now - lastTry < std::chrono::milliseconds(400))
            return false;
        lastTry = now;
        return true;
    }

    platform::Timer timer;
    std::set<std::string> before;
    Clock::time_point lastTry;
};

// An entry of a context menu with its place in the menu ("Ordering > Bring to front").
struct ShownEntry {
    int32_t id = 0;
    std::string path;
    uint32_t flags = 0;
};

void collectEntries(const PlatformMenu &menu, const std::string &prefix,
                    std::vector<ShownEntry> &entries) {
    for (const PlatformMenu::Entry &entry : menu.entries()) {
        if (entry.kind == PlatformMenu::Kind::SubMenu && entry.subMenu)
            collectEntries(*entry.subMenu, prefix + entry.text + " > ", entries);
        else if (entry.kind == PlatformMenu::Kind::Entry && entry.id > 0)
            entries.push_back({entry.id, prefix + entry.text, entry.flags});
    }
}

std::vector<std::string> topTexts(const PlatformMenu &menu) {
    std::vector<std::string> texts;
    for (const PlatformMenu::Entry &entry : menu.entries())
        if (entry.kind != PlatformMenu::Kind::Separator)
            texts.push_back(entry.text);
    return texts;
}

// The entries a menu shows dimmed, each with its reason.
const std::map<std::string, const char *> kDimmedOnPurpose = {
    {"Arrival Effect > Properties...", "an effect has no settings of its own to edit"},
    {"Departure Effect > Properties...", "an effect has no settings of its own to edit"},
};

// What a context menu is shown on: the window and the point a user right-clicks.
struct MenuTarget {
    HvOwlRoduz *window = nullptr;
    Point logical;
    // The icon whose menu it is; null for the window's own (background) menu.
    Icon *icon = nullptr;
};

class KivoContextMenusTest : public StudioWindowFixture {
protected:
    void TearDown() override {
        closer.stop();
        StudioWindowFixture::TearDown();
    }

    // A point of the roduz's logical space where a press reaches the icon or one of its own
    // children (an actor's start point covers the actor), and no other icon; `icon` becomes the
    // icon the press reaches, whose menu the user gets.
    static bool pointOn(HvRoduzCore &core, Icon *&icon, Point &at) {
        const platform::Rect r = icon->roduzRect();
        for (int32_t y = r.top + 1; y < r.bottom; y += 2)
            for (int32_t x = r.left + 1; x < r.right; x += 2) {
                Icon *hit = core.iconAt({x, y});
                if (hit && (hit == icon || hit->getParent() == icon)) {
                    at = {x, y};
                    icon = hit;
                    return true;
                }
            }
        return false;
    }
    static Point screenOf(HvOwlRoduz &window, Point logical) {
        return window.window().clientToScreen(window.mapping().toDevice(logical));
    }

    // Right-clicks the target as a user does and closes the menu again with Escape; the window's
    // core keeps the menu it built (and the icon it was built for). The click is made again
    // when no menu came up.
    ::testing::AssertionResult openMenu(const MenuTarget &target) {
        HvRoduzCore *core = target.window->getCore();
        if (!core)
            return ::testing::AssertionFailure() << "the window has no core";
        core->selection.deselectAll();
        for (int attempt = 0; attempt < 3; ++attempt) {
            closer.start();
            const Point at = screenOf(*target.window, target.logical);
            // The pointer comes from elsewhere (a press where it already stands can go
            // unseen), onto a screen that is still.
            platform::SyntheticInput::moveMouse({at.x + 3, at.y + 3});
            platform::Application::pumpUntil([] { return false; }, 100);
            if (!platform::Application::pumpUntil(platform::inputSettled, 10000))
                return ::testing::AssertionFailure() << platform::describeShownWindows();
            platform::SyntheticInput::rightClick(at);
            const bool closed = platform::Application::pumpUntil(
                [&] { return closer.menuSeen && !platform::PopupMenu::isOpen(); },
                attempt == 2 ? 20000 : 6000);
            closer.stop();
            if (!closed)
                continue;
            if (core->getMenuIcon() != target.icon)
                return ::testing::AssertionFailure() << "the menu was of another icon";
            HvMenu *menu = core->getContextMenu();
            if (!menu)
                return ::testing::AssertionFailure() << "the window kept no menu";
            // What the screen showed is the menu the core holds.
            if (closer.menuTexts != topTexts(menu->getHandle()))
                return ::testing::AssertionFailure()
                       << "the shown menu is not the one the window holds";
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no menu came up on a right click";
    }

    // The design as the test found it, with the case's preparation made again.
    void reopen(const std::function<void()> &prepare) {
        setSubjectChangedFlag(false);
        ASSERT_TRUE(app->openDesign(design));
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return !stageImage().empty(); }, 5000));
        if (prepare)
            prepare();
        platform::Application::pumpUntil([] { return false; }, 50);
    }

    // Opens the menu of `find()` in `window`/`menuName`, then chooses each of its entries in
    // turn and checks that it reaches an enabled handler that does something. `prepare` readies
    // the design (again after each reopen); `find` names the target anew each time (a reopen
    // rebuilds the icons). Answers how many entries were chosen.
    size_t checkMenu(const std::string &windowName, const std::string &menuName,
                     const std::function<void()> &prepare,
                     const std::function<bool(MenuTarget &)> &find) {
        const std::string where = windowName + " / " + menuName;
        reopen(prepare);
        if (HasFatalFailure())
            return 0;
        MenuTarget target;
        if (!find(target)) {
            ADD_FAILURE() << where << ": no place to right-click";
            return 0;
        }
        const ::testing::AssertionResult opened = openMenu(target);
        if (!opened) {
            ADD_FAILURE() << where << ": " << opened.message();
            return 0;
        }
        std::vector<ShownEntry> entries;
        collectEntries(target.window->getCore()->getContextMenu()->getHandle(), "", entries);
        SDIDecFrame &frame = windows->frame();
        size_t chosen = 0;
        bool menuHeld = true;
        for (const ShownEntry &entry : entries) {
            std::vector<std::string> faults;
            const bool ownEntry = entry.id >= HvOwlRoduz::kFirstContextCommand &&
                                  entry.id <= HvOwlRoduz::kLastContextCommand;
            if (entry.flags & (PlatformMenu::kGrayed | PlatformMenu::kDisabled)) {
                // Shown but not offered: only where the list gives the reason.
                if (!kDimmedOnPurpose.count(entry.path)) {
                    ADD_FAILURE() << where << " / " << entry.id << " \"" << entry.path
                                  << "\": shown dimmed";
                }
                continue;
            }
            if (ownEntry && !target.window->isCommandEnabled(entry.id))
                faults.push_back("the window has it disabled");
            if (!ownEntry) {
                frame.window().updateItems();
                if (!frame.handlesCommand(entry.id))
                    faults.push_back("no handler in the command map");
                else if (!frame.window().itemState(entry.id).enabled)
                    faults.push_back("the command map has it disabled here");
            }
            // The menu opened last stays the window's until the design is opened anew; then a
            // right click opens it afresh, on the rebuilt icons. So it does when the icon
            // answered "gone" (as a shape's cancelled dialog does) and the window forgot it.
            HvRoduzCore *core = target.window->getCore();
            menuHeld =
                menuHeld && core && core->getMenuIcon() == target.icon && core->getContextMenu();
            if (!menuHeld && (!find(target) || !openMenu(target))) {
                faults.push_back("its menu did not come up again");
            } else {
                menuHeld = true;
                if (entry.path == "Move Stage to Center")
                    moveTheStageAway();
                const Point view = target.window->window().scrollPosition();
                const std::vector<uint8_t> before = designBytes();
                closer.start();
                const bool taken = target.window->doCommand(entry.id);
                // Whatever it opened is closed again before the next entry.
                const bool closed = platform::Application::pumpUntil(
                    [&] { return !closer.windowOpen() && !platform::PopupMenu::isOpen(); }, 20000);
                closer.stop();
                // A key sent again to a window that was closing already is taken by the studio
                // now, not by the next entry's window.
                platform::Application::pumpUntil(platform::inputSettled, 10000);
                platform::Application::pumpUntil([] { return false; }, 150);
                ++chosen;
                const bool changed = designBytes() != before;
                const bool moved = target.window->window().scrollPosition() != view;
                if (!taken)
                    faults.push_back("the window passed it to nobody");
                else if (closer.opened.empty() && !closer.dialogRan && !changed && !moved)
                    faults.push_back("choosing it did nothing a user sees");
                if (!closed)
                    faults.push_back("a window it opened stayed open");
                if (changed || moved) {
                    menuHeld = false;
                    reopen(prepare);
                    if (HasFatalFailure())
                        return chosen;
                }
            }
            if (!faults.empty()) {
                std::ostringstream line;
                line << where << " / " << entry.id << " \"" << entry.path << "\":";
                for (const std::string &fault : faults)
                    line << " " << fault << ";";
                ADD_FAILURE() << line.str();
            }
        }
        return chosen;
    }

    // The design as it would be saved.
    std::vector<uint8_t> designBytes() {
        auto *memory = new MemoryOutputStream();
        ObjOutputStream out(memory, 1, 1);
        out.writeObject(app->productionManager().getProduction());
        return memory->bytes();
    }

    // A stage the view can scroll over (one actor far outside the page), scrolled to its corner.
    void moveTheStageAway() {
        if (Actor *sky = actorNamed(*app, "Sky"))
            sky->setPosition(2400, 2000, Actor::kRecordChange);
        windows->stage().getCore()->updateView();
        windows->stage().window().scrollTo({0, 0});
        platform::Application::pumpUntil([] { return false; }, 50);
    }

    // The stage's target: the actor of that name (its icon group), or the empty margin.
    std::function<bool(MenuTarget &)> onStage(const std::string &actorName) {
        return [this, actorName](MenuTarget &target) {
            target.window = &windows->stage();
            HvRoduzCore *core = windows->stage().getCore();
            if (actorName.empty()) {
                // The margin around the page holds no actor.
                target.logical = {-8, -8};
                target.icon = nullptr;
                return core->iconAt(target.logical) == nullptr;
            }
            return onActor(actorNamed(*app, actorName), target);
        };
    }
    // The actor's icon group on the stage, at a point where a press reaches it.
    bool onActor(Actor *actor, MenuTarget &target) {
        target.window = &windows->stage();
        target.icon = actor ? findActorIconGroup(actor) : nullptr;
        return target.icon && pointOn(*windows->stage().getCore(), target.icon, target.logical);
    }
    // The first of the core's icons that `accept` takes, at a point where a press reaches it.
    static bool onFirstIcon(HvRoduzCore *core, const std::function<bool(Icon *)> &accept,
                            MenuTarget &target) {
        if (!core || !core->getIcons())
            return false;
        for (Icon *icon : *core->getIcons())
            if (accept(icon)) {
                target.icon = icon;
                return pointOn(*core, target.icon, target.logical);
            }
        return false;
    }

    // Wraps the house in an effect actor with an arrival effect, through its own menu.
    void giveTheHouseAnArrival() {
        MenuTarget house;
        ASSERT_TRUE(onStage("House")(house));
        ASSERT_TRUE(openMenu(house));
        std::vector<ShownEntry> entries;
        collectEntries(house.window->getCore()->getContextMenu()->getHandle(), "", entries);
        for (const ShownEntry &entry : entries)
            if (entry.path == "Arrival Effect > Fade in/Rotate/Scale...") {
                ASSERT_TRUE(house.window->doCommand(entry.id));
                ASSERT_TRUE(platform::Application::pumpUntil(
                    [&] { return effectActor() != nullptr; }, 3000));
                return;
            }
        FAIL() << "the house's menu offers no arrival effect";
    }
    EffectActor *effectActor() {
        Scene *scene = app->productionManager().getCurrentScene();
        if (!scene)
            return nullptr;
        for (Actor *actor : scene->getMainLayer()->getChildren())
            if (auto *effect = dynamic_cast<EffectActor *>(actor))
                return effect;
        return nullptr;
    }

    // The scene manager's rows: the first row of the kind that `accept` takes.
    std::function<bool(MenuTarget &)> onRow(std::function<bool(Icon *)> accept) {
        return [this, accept](MenuTarget &target) {
            HvOwlRoduz &rows = windows->sceneManager().rowsWindow();
            target.window = &rows;
            return onFirstIcon(rows.getCore(), accept, target);
        };
    }

    // The sequencer's time line: the first bar that `accept` takes, or with a null `accept`
    // a point below the time band where no bar is.
    std::function<bool(MenuTarget &)> onTimeLine(std::function<bool(Icon *)> accept) {
        return [this, accept](MenuTarget &target) {
            ScriptView &view = windows->sequencer().scriptView();
            target.window = &view;
            HvRoduzCore *core = view.getCore();
            if (!core)
                return false;
            if (!accept) {
                target.icon = nullptr;
                const platform::Size client = view.window().clientSize();
                for (int32_t y = client.cy - 4; y > 30; y -= 4) {
                    const Point logical = view.mapping().toLogical(Point{client.cx / 2, y});
                    if (!core->iconAt(logical)) {
                        target.logical = logical;
                        return true;
                    }
                }
                return false;
            }
            return onFirstIcon(core, accept, target);
        };
    }
    void makeCurrent(DesignElement *element) {
        ASSERT_NE(element, nullptr);
        app->productionManager().setCurrentElement(element);
        platform::Application::pumpUntil([] { return false; }, 50);
    }

    Closer closer;
};

TEST_F(KivoContextMenusTest, EveryEntryOfTheEmptyStagesMenuReachesAnEnabledHandler) {
    EXPECT_EQ(checkMenu("stage", "empty stage", nullptr, onStage("")), 14u);
}

// One actor of each kind the sample holds, each in the middle of the drawing order (so that
// every ordering entry moves it): the shapes, then the texts.
TEST_F(KivoContextMenusTest, EveryEntryOfAShapesMenuReachesAnEnabledHandler) {
    for (const char *name : {"House", "Sun"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(checkMenu("stage", std::string("actor ") + name, nullptr, onStage(name)), 10u);
    }
}

// The notes, last in the drawing order, get a rectangle above them first.
TEST_F(KivoContextMenusTest, EveryEntryOfATextsMenuReachesAnEnabledHandler) {
    const auto prepare = [this] { ASSERT_TRUE(windows->frame().runCommand(cm::kNewRectangle)); };
    for (const char *name : {"Centred text", "Notes"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(checkMenu("stage", std::string("actor ") + name, prepare, onStage(name)), 10u);
    }
}

TEST_F(KivoContextMenusTest, EveryEntryOfAnEffectActorsMenuReachesAnEnabledHandler) {
    const auto prepare = [this] { giveTheHouseAnArrival(); };
    EXPECT_GE(checkMenu("stage", "effect actor", prepare,
                        [this](MenuTarget &target) { return onActor(effectActor(), target); }),
              10u);
}

TEST_F(KivoContextMenusTest, EveryEntryOfASceneRowsMenuReachesAnEnabledHandler) {
    EXPECT_EQ(checkMenu("scene manager", "scene row", nullptr,
                        onRow([](Icon *icon) { return dynamic_cast<SceneStateIcon *>(icon); })),
              4u);
}

// The main layer's row, a common layer's row and a nested layer's row offer different entries.
TEST_F(KivoContextMenusTest, EveryEntryOfALayerRowsMenuReachesAnEnabledHandler) {
    const auto prepare = [this] {
        Scene *scene = app->productionManager().getCurrentScene();
        ASSERT_NE(scene, nullptr);
        scene->setUsesCommonBackground(true);
        auto *nested = new Layer();
        nested->setName("Nested");
        scene->getMainLayer()->insertChild(
            nested, static_cast<uint32_t>(scene->getMainLayer()->getChildCount()));
        auto *rows =
            dynamic_cast<DesignManagerRoduzCore *>(windows->sceneManager().rowsWindow().getCore());
        ASSERT_NE(rows, nullptr);
        rows->rebuild();
    };
    const struct {
        const char *menu;
        std::function<bool(Scene *, Layer *)> which;
        size_t entries;
    } rows[] = {
        {"main layer row",
         [](Scene *scene, Layer *layer) { return layer == scene->getMainLayer(); }, 2},
        {"common layer row",
         [](Scene *scene, Layer *layer) { return layer == scene->getBackgroundLayer(); }, 3},
        {"nested layer row", [](Scene *, Layer *layer) { return layer->getName() == "Nested"; }, 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.menu);
        const auto which = row.which;
        EXPECT_EQ(checkMenu("scene manager", row.menu, prepare, onRow([this, which](Icon *icon) {
                                auto *layerRow = dynamic_cast<LayerStateIcon *>(icon);
                                Scene *scene = app->productionManager().getCurrentScene();
                                return layerRow && scene && layerRow->getLayer() &&
                                       which(scene, layerRow->getLayer());
                            })),
                  row.entries);
    }
}

// An action's bar (the notes' text action) and an effect's bar (the house's arrival).
TEST_F(KivoContextMenusTest, EveryEntryOfASequencerBarsMenuReachesAnEnabledHandler) {
    EXPECT_EQ(checkMenu(
                  "sequencer", "action bar", [this] { makeCurrent(actorNamed(*app, "Notes")); },
                  onTimeLine([](Icon *icon) {
                      return dynamic_cast<ScriptIcon *>(icon) &&
                             !dynamic_cast<EffectScriptIcon *>(icon);
                  })),
              3u);
    EXPECT_GE(checkMenu(
                  "sequencer", "effect bar",
                  [this] {
                      giveTheHouseAnArrival();
                      makeCurrent(effectActor());
                  },
                  onTimeLine([](Icon *icon) {
                      auto *bar = dynamic_cast<EffectScriptIcon *>(icon);
                      return bar && bar->getEffectScript() &&
                             bar->getEffectScript()->getPhase() == EffectPhase::Arrival;
                  })),
              1u);
}

TEST_F(KivoContextMenusTest, EveryEntryOfTheSequencersEmptyAreaMenuReachesAnEnabledHandler) {
    EXPECT_GE(checkMenu(
                  "sequencer", "empty area", [this] { makeCurrent(actorNamed(*app, "House")); },
                  onTimeLine(nullptr)),
              20u);
}

} // namespace
