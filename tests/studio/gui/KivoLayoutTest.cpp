// The studio as a user first meets it, on an X server of its own: it starts, and its dialogs
// open, with every control holding its text and without one size complaint of the toolkit; the
// splash sits in the middle of the screen and goes on Escape.

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "platform/gui/ToolkitLog.h"
#include "stage/StageRoduzCore.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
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

} // namespace

int main(int argc, char **argv) {
    platform::ToolkitLog::listen();
    return studio_window_test::runWindowTests(argc, argv);
}
