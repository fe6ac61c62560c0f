// The studio as a user first meets it, on an X server of its own: it starts, and its dialogs
// open, with every control holding its text and without one size complaint of the toolkit; the
// splash sits in the middle of the screen and goes on Escape.

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "platform/gui/ToolkitLog.h"
#include "stage/StageRoduzCore.h"
#include "studio/CommandIds.h"
#include "studio/CommandTable.h"
#include "studio/SDIDecFrame.h"
#include "studio/SceneManager.h"
#include "studio/SceneManagerPane.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"

#include "../../document/DocumentTestSupport.h"

#include "../../gui/ToolkitChecks.h"
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string> &lines) {
    std::string all;
    for (const std::string &line : lines)
        all += "\n  " + line;
    return all;
}

// The studio made on a copy of the sample, not started: each test starts it as it needs.
class KivoLayoutTest : public studio_window_test::StudioWindowFixture {
protected:
    void SetUp() override {
        platform::ToolkitLog::clear();
        copyDesign();
        // The sample's media folders exist, so no box about made folders comes between.
        std::filesystem::create_directories(folder.file("images"));
        std::filesystem::create_directories(folder.file("audio"));
        makeStudio();
    }
    void TearDown() override {
        StudioWindowFixture::TearDown();
        platform::Application::pump();
    }

    // The studio on the design, its window shown and the stage painted once.
    void startOnDesign() {
        windows->start(design);
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return windows->frame().window().hasBeenShown(); }, 10000));
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return !stageImage().empty(); }, 5000));
    }
    // Every pane of the main window has room to show itself: the sequencer across the top, the
    // scene manager and the stage below it.
    bool panesShown() {
        for (platform::Control *pane : panes()) {
            const platform::Size size = pane->clientSize();
            if (size.cx < 150 || size.cy < 100)
                return false;
        }
        return true;
    }
    // A double click on the maximised window's title bar restores it; both clicks reach the
    // display in one piece, within the manager's double-click time however busy the machine is.
    void restoreByTitleBar() {
        platform::MainFrame &frame = windows->frame().window();
        const platform::Rect outer = frame.frameOnScreen();
        const platform::Rect inner = frame.windowOnScreen();
        ASSERT_GT(inner.top - outer.top, 4) << "a title bar";
        ASSERT_TRUE(platform::QueuedInput::available());
        platform::QueuedInput::click({(outer.left + outer.right) / 2, (outer.top + inner.top) / 2},
                                     1, 2);
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return !frame.isMaximised(); }, 10000));
        // The manager may say "not maximised" before the window has its restored size.
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return frame.frameOnScreen().width() < platform::screenSize().cx; }, 10000));
    }
    std::string panesText() {
        std::string text = "panes:";
        for (platform::Control *pane : panes()) {
            const platform::Size size = pane->clientSize();
            text += " " + std::to_string(size.cx) + " x " + std::to_string(size.cy);
        }
        return text;
    }
    // The tool bar buttons that are not wholly in sight inside the main window, by id; empty
    // when every button is.
    std::string buttonsOutOfSight() {
        const platform::MainFrame &frame = windows->frame().window();
        const platform::Rect inside = frame.windowOnScreen();
        std::string missing;
        for (const ToolBarSpec &bar : CommandTable::toolBars()) {
            for (const auto &group : bar.groups) {
                for (int32_t id : group) {
                    const platform::Rect button = frame.toolButtonOnScreen(id);
                    if (button.width() <= 0 || button.height() <= 0 || button.left < inside.left ||
                        button.top < inside.top || button.right > inside.right ||
                        button.bottom > inside.bottom)
                        missing += " " + std::to_string(id);
                }
            }
        }
        return missing;
    }
    std::vector<platform::Control *> panes() {
        return {&windows->frame().sequencerPane(), &windows->frame().sceneManagerPane(),
                &windows->frame().stagePane()};
    }
};

// Started on the sample, the studio opens each of these dialogs from its command; every
// control of each holds its text as shown (the dialog's own lines and entries filled in), no
// two overlap, and the toolkit complains about no size, neither at the start nor in a dialog;
// behind the dialog the stage still shows the page, and the status bar shows no placeholder size
// of a wizard's new, still empty menu.
TEST_F(KivoLayoutTest, TheStudioAndItsDialogsOpenWithEveryTextInItsPlaceAndNoSizeWarning) {
    windows->start(design);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return windows->frame().window().hasBeenShown(); }, 10000));
    platform::Application::pumpUntil([] { return false; }, 300);
    EXPECT_TRUE(platform::ToolkitLog::lines().empty())
        << "at the start:" << joined(platform::ToolkitLog::lines());

    struct Opened {
        int32_t command;
        const char *what;
    };
    const Opened commands[] = {
        {cm::kProductionProperties, "Production Properties"},
        {cm::kSceneProperties, "Scene Properties"},
        {cm::kGridOptions, "Grid Options"},
        {cm::kTextEffectsWizard, "Text Effects Wizard"},
        {cm::kMenuWizard, "Menu Wizard"},
        {cm::kButtonWizard, "Button Wizard"},
    };
    for (const Opened &opened : commands) {
        SCOPED_TRACE(opened.what);
        platform::ToolkitLog::clear();
        std::vector<platform::LayoutProblem> problems;
        bool seen = false;
        platform::Size stage;
        std::string status;
        platform::ScriptedUser user;
        user.when(
            "the dialog on the screen",
            [] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && dialog->isShown();
            },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                seen = true;
                problems = dialog->layoutProblems();
                stage = app->productionManager().stageRoduzCore->getExtent();
                status = windows->frame().window().statusText();
                dialog->end(platform::kIdCancel);
            });
        user.start();
        windows->frame().runCommand(opened.command);
        platform::Application::pumpUntil([&] { return user.finished(); }, 10000);
        EXPECT_TRUE(seen) << user.gaveUpAt();
        for (const platform::LayoutProblem &problem : problems)
            ADD_FAILURE() << problem.message;
        EXPECT_TRUE(platform::ToolkitLog::lines().empty())
            << "while it opened:" << joined(platform::ToolkitLog::lines());
        // The page stays on the stage: a wizard's new, still empty menu takes no room.
        EXPECT_LT(stage.cx, 2000);
        EXPECT_LT(stage.cy, 2000);
        EXPECT_EQ(status.find("32000"), std::string::npos) << status;
    }
}

// The start-up splash (started without a design) is centred on the screen, not on the main
// window's corner, and Escape closes it wherever the keyboard focus is.
TEST_F(KivoLayoutTest, TheSplashIsCentredOnTheScreenAndEscapeClosesIt) {
    // The main window away from the screen's middle, as a window manager may place it.
    windows->frame().window().setBounds({0, 0, 700, 500});
    windows->start("");
    // The splash: the one window on the screen without a title, with its picture.
    platform::Rect splash;
    auto splashShown = [&] {
        for (const platform::Rect &r : platform::untitledWindowFrames())
            if (r.width() > 100 && r.height() > 100 && r.width() < 800) {
                splash = r;
                return true;
            }
        return false;
    };
    ASSERT_TRUE(platform::Application::pumpUntil(splashShown, 10000));
    const platform::Size screen = platform::screenSize();
    const int screenWidth = screen.cx;
    const int screenHeight = screen.cy;
    const std::string where = std::to_string(splash.left) + "," + std::to_string(splash.top) + " " +
                              std::to_string(splash.width()) + " x " +
                              std::to_string(splash.height());
    EXPECT_NEAR(splash.left + splash.width() / 2, screenWidth / 2, 2) << where;
    EXPECT_NEAR(splash.top + splash.height() / 2, screenHeight / 2, 2) << where;

    // Escape goes to the main window's loop, yet closes the splash; the Quick Start question
    // and the start dialog that follow are cancelled.
    bool closed = false;
    platform::ScriptedUser user;
    user.when(
            "the first dialog after the splash",
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && dialog->isShown();
            },
            [&] {
                closed = !splashShown();
                platform::Dialog::running()->end(platform::kIdCancel);
            })
        .when(
            "the start dialog", [] { return platform::windowReady("Getting Started"); },
            [] { platform::Dialog::running()->end(platform::kIdCancel); });
    user.start();
    platform::SyntheticInput::press(platform::Key::Escape);
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return user.finished(); }, 10000))
        << user.gaveUpAt();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(platform::ToolkitLog::lines().empty()) << joined(platform::ToolkitLog::lines());
}

// Under a window manager the splash and the About box take the keyboard focus themselves, so
// their keys reach them and no other window: Space and Escape close each there as well.
TEST_F(KivoLayoutTest, SpaceAndEscapeCloseTheSplashAndTheAboutBoxThatHoldTheFocus) {
    startOnDesign();
    // The start-up splash stays until a key closes it, not only until its timer does.
    windows->frame().setSplashTime(600000);
    const struct {
        const char *what;
        bool startUp;
        platform::Key key;
    } rows[] = {
        {"the start-up splash, Space", true, platform::Key::Space},
        {"the start-up splash, Escape", true, platform::Key::Escape},
        {"About, Space", false, platform::Key::Space},
        {"About, Escape", false, platform::Key::Escape},
    };
    const auto splashShown = [] {
        for (const platform::Rect &r : platform::untitledWindowFrames())
            if (r.width() > 100 && r.height() > 100)
                return true;
        return false;
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (row.startUp)
            windows->frame().showSplash(true);
        else
            ASSERT_TRUE(windows->frame().runCommand(cm::kAbout));
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return splashShown() && platform::untitledWindowHasFocus(); }, 10000))
            << "the box on the screen with the keyboard focus";
        platform::SyntheticInput::press(row.key);
        EXPECT_TRUE(platform::Application::pumpUntil([&] { return !splashShown(); }, 10000));
    }
    EXPECT_TRUE(platform::ToolkitLog::lines().empty()) << joined(platform::ToolkitLog::lines());
}

// Started under a window manager, the main window comes up maximised with all its panes, and
// neither the toolkit nor its drawing library complains: no size below zero reaches a control.
TEST_F(KivoLayoutTest, TheMainWindowStartsMaximisedWithoutAComplaint) {
    gui_test::StandardErrorCapture standardError;
    startOnDesign();
    platform::MainFrame &frame = windows->frame().window();
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return frame.isMaximised(); }, 10000));
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return panesShown(); }, 10000))
        << panesText();
    EXPECT_TRUE(platform::ToolkitLog::lines().empty()) << joined(platform::ToolkitLog::lines());
    EXPECT_EQ(standardError.complaints(), "");
}

// A double click on the title bar maximises the window and another restores it: restored, it
// has a size that shows every pane, lies on the screen, and nothing complained on the way.
TEST_F(KivoLayoutTest, RestoredFromMaximisedTheMainWindowShowsEveryPane) {
    gui_test::StandardErrorCapture standardError;
    startOnDesign();
    platform::MainFrame &frame = windows->frame().window();
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return frame.isMaximised(); }, 10000));
    const auto titleBar = [&] {
        const platform::Rect outer = frame.frameOnScreen();
        const platform::Rect inner = frame.windowOnScreen();
        return platform::Point{(outer.left + outer.right) / 2, (outer.top + inner.top) / 2};
    };
    ASSERT_NO_FATAL_FAILURE(restoreByTitleBar());
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return panesShown(); }, 10000))
        << panesText();
    // The manager may move the window and size it in separate steps: wait for both to settle
    // before judging where it lies.
    const auto onScreen = [&] {
        const platform::Rect r = frame.frameOnScreen();
        const platform::Size screen = platform::screenSize();
        return r.left >= 0 && r.top >= 0 && r.right <= screen.cx && r.bottom <= screen.cy;
    };
    platform::Application::pumpUntil(onScreen, 10000);
    const platform::Rect restored = frame.frameOnScreen();
    const platform::Size screen = platform::screenSize();
    const std::string where = std::to_string(restored.left) + "," + std::to_string(restored.top) +
                              " " + std::to_string(restored.width()) + " x " +
                              std::to_string(restored.height());
    EXPECT_GE(restored.width(), 800) << where;
    EXPECT_GE(restored.height(), 600) << where;
    EXPECT_GE(restored.left, 0) << where;
    EXPECT_GE(restored.top, 0) << where;
    EXPECT_LE(restored.right, screen.cx) << where;
    EXPECT_LE(restored.bottom, screen.cy) << where;

    // Maximised once more, it fills the screen again.
    platform::QueuedInput::click(titleBar(), 1, 2);
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return frame.isMaximised(); }, 10000));
    EXPECT_TRUE(platform::ToolkitLog::lines().empty()) << joined(platform::ToolkitLog::lines());
    EXPECT_EQ(standardError.complaints(), "");
}

// Restored and then made 800 x 600 pixels, the main window still shows the scene manager's four
// buttons whole inside its pane: the pane keeps the width they need rather than its share.
TEST_F(KivoLayoutTest, AtEightHundredBySixHundredTheSceneManagersButtonsShowWhole) {
    startOnDesign();
    platform::MainFrame &frame = windows->frame().window();
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return frame.isMaximised(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(restoreByTitleBar());
    const platform::Rect restored = frame.frameOnScreen();
    frame.setBounds({restored.left, restored.top, restored.left + 800, restored.top + 600});
    // The toolkit may count the manager's border as it was while maximised (none), so the
    // window itself, not its frame, is what is 800 pixels wide.
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return frame.windowOnScreen().width() <= 800 && panesShown(); }, 10000))
        << frame.windowOnScreen().width() << " wide, " << panesText();
    SceneManagerPane &manager = windows->sceneManager();
    const struct {
        int32_t id;
        const char *name;
    } buttons[] = {{SceneManager::kIdNew, "New..."},
                   {SceneManager::kIdEdit, "Edit..."},
                   {SceneManager::kIdDelete, "Delete"},
                   {SceneManager::kIdHelp, "Help"}};
    for (const auto &button : buttons) {
        SCOPED_TRACE(button.name);
        ASSERT_NE(manager.button(button.id), nullptr);
        platform::Rect where;
        platform::Size pane;
        EXPECT_TRUE(platform::Application::pumpUntil(
            [&] {
                where = manager.button(button.id)->bounds();
                pane = manager.window().clientSize();
                return where.left >= 0 && where.top >= 0 && where.right <= pane.cx &&
                       where.bottom <= pane.cy;
            },
            10000))
            << "right edge " << where.right << " in a pane " << pane.cx << " wide";
    }
}

// Restored, the main window is dragged by its lower right corner as small as the window manager
// lets it be: every pane keeps room for itself, and neither the toolkit nor its drawing library
// complains on the way (a pane's scroll bar once got a size below zero).
TEST_F(KivoLayoutTest, SizedDownToItsLeastTheMainWindowComplainsOfNothing) {
    gui_test::StandardErrorCapture standardError;
    startOnDesign();
    platform::MainFrame &frame = windows->frame().window();
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return frame.isMaximised(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(restoreByTitleBar());
    const platform::Rect restored = frame.frameOnScreen();
    // The press on the frame's corner grip, then the moves as a hand makes them, each seen by
    // the manager before the next.
    const platform::Point from{restored.right - 1, restored.bottom - 1};
    const platform::Point to{restored.left + 40, restored.top + 40};
    platform::SyntheticInput::moveMouse(from);
    platform::SyntheticInput::pressLeft();
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
        platform::SyntheticInput::moveMouse(
            {from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
        platform::Application::pumpUntil([] { return false; }, 30);
    }
    platform::SyntheticInput::releaseLeft();
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return frame.frameOnScreen().width() < restored.width() / 2 && panesShown(); },
        10000))
        << frame.frameOnScreen().width() << " x " << frame.frameOnScreen().height() << ", "
        << panesText();
    // The last sizes reach the panes' children when the loop is next idle.
    platform::Application::pumpUntil([] { return false; }, 500);
    EXPECT_TRUE(platform::ToolkitLog::lines().empty()) << joined(platform::ToolkitLog::lines());
    EXPECT_EQ(standardError.complaints(), "");
}

// Every button of both tool bars is in sight inside the main window, maximised and restored to
// its first width of 1000 pixels: there the bars take a row each, and no button of the first is
// left beyond the window's edge.
TEST_F(KivoLayoutTest, EveryToolBarButtonIsInSightMaximisedAndRestored) {
    startOnDesign();
    platform::MainFrame &frame = windows->frame().window();
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return frame.isMaximised(); }, 10000));
    EXPECT_TRUE(
        platform::Application::pumpUntil([&] { return buttonsOutOfSight().empty(); }, 10000))
        << "maximised, out of sight:" << buttonsOutOfSight();

    ASSERT_NO_FATAL_FAILURE(restoreByTitleBar());
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return panesShown(); }, 10000))
        << panesText();
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return frame.windowOnScreen().width() <= 1000; }, 10000))
        << "restored to the first width, not " << frame.windowOnScreen().width();
    const int32_t width = frame.windowOnScreen().width();
    EXPECT_TRUE(
        platform::Application::pumpUntil([&] { return buttonsOutOfSight().empty(); }, 10000))
        << "restored to " << width << " pixels, out of sight:" << buttonsOutOfSight();
}

} // namespace

int main(int argc, char **argv) {
    platform::ToolkitLog::listen();
    return studio_window_test::runWindowTests(argc, argv);
}
