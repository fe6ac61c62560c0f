// The tutorial as a first-time user meets it, in the running studio: Quick Start's Yes, Getting
// Started's recommended option and Help > Tutorial each open the tutorial design that the build
// puts beside the program, and its page; and a help page that the desktop cannot show (its
// opener fails or is missing) is named in a message box.

#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/StartDialog.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"

#include "../../gui/DialogInput.h"
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// Built only where the build writes the tutorial design (the examples' programs are on).
#ifdef KIVO_TUTORIAL_DESIGN

namespace {

using studio_window_test::boxMessage;
using studio_window_test::RecordingLauncher;
using studio_window_test::ScopedVariable;
using studio_window_test::StudioWindowFixture;

// The studio with its program folder in the test's folder, holding a copy of the tutorial design
// and its media as the build writes them beside the program; the help pages are the shipped ones
// and the desktop opens nothing. Settings (the Quick Start prompt's) go to a folder of the test.
class KivoTutorialTest : public StudioWindowFixture {
protected:
    void SetUp() override {
        config = std::make_unique<ScopedVariable>("XDG_CONFIG_HOME", folder.file("config"));
        const std::filesystem::path built(KIVO_TUTORIAL_DESIGN);
        program = folder.file("program");
        std::filesystem::create_directories(program);
        std::filesystem::copy_file(built, program + "/kivotimes.kvd");
        std::filesystem::copy(built.parent_path() / "kivotimes", program + "/kivotimes",
                              std::filesystem::copy_options::recursive);
        StudioWindowFixture::SetUp();
    }
    void TearDown() override {
        StudioWindowFixture::TearDown();
        config.reset();
    }
    // As `kivo` starts: with the sample's copy on the command line, or with none (then the
    // splash, and after it the Quick Start prompt).
    void startStudio() override {
        makeStudio();
        app->setProgramFolder(program);
        app->setHelpFolder(KIVO_HELP_FOLDER);
        windows->start(withoutDesign ? std::string() : design);
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return windows->frame().window().hasBeenShown(); }, 10000));
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return !stageImage().empty(); }, 5000));
    }

    // The tutorial is open: its path, its three scenes, the front page on the stage, and its
    // page handed to the desktop.
    void expectTutorialOpen(const RecordingLauncher &launcher) {
        EXPECT_EQ(app->designPath(), program + "/kivotimes.kvd");
        Production *production = app->productionManager().getProduction();
        ASSERT_NE(production, nullptr);
        ASSERT_EQ(production->getSceneCount(), 3);
        EXPECT_EQ(production->sceneAt(0)->getSceneName(), "Front Page");
        EXPECT_NE(studio_window_test::actorNamed(*app, "Photo"), nullptr);
        // The front page's paper below the seal, between the grid's dots.
        EXPECT_TRUE(stageShows({465, 305}, platform::rgb(250, 246, 235), 5000));
        ASSERT_EQ(launcher.targets.size(), 1u);
        EXPECT_EQ(
            launcher.targets[0],
            std::filesystem::canonical(std::string(KIVO_HELP_FOLDER) + "/tutorial.html").string());
        EXPECT_EQ(boxMessage("Kivo"), "");
    }

    bool tutorialOpen() { return app->designPath() == program + "/kivotimes.kvd"; }
    // Follows a route to the tutorial and checks where it ends: the user takes the steps taught,
    // then one that waits for the tutorial to be open, while `act` (if any) begins the route.
    // A box in the way (the design not found, say) is closed by the user giving up, so that the
    // check fails instead of waiting for it.
    void followTheRoute(platform::ScriptedUser &user, const std::function<void()> &act = {}) {
        RecordingLauncher launcher;
        user.when(
            "the tutorial open", [&] { return tutorialOpen(); }, [] {});
        user.start();
        if (act)
            act();
        EXPECT_TRUE(platform::Application::pumpUntil(
            [&] { return user.finished() || !user.gaveUpAt().empty(); }, 20000));
        EXPECT_EQ(user.gaveUpAt(), "");
        expectTutorialOpen(launcher);
    }

    std::unique_ptr<ScopedVariable> config;
    std::string program;
    bool withoutDesign = false;
};

class KivoQuickStartTest : public KivoTutorialTest {
protected:
    void SetUp() override {
        withoutDesign = true;
        KivoTutorialTest::SetUp();
    }
};

// Started without a design: after the splash, Yes to the Quick Start question opens the tutorial.
TEST_F(KivoQuickStartTest, YesToTheQuickStartQuestionOpensTheTutorialDesign) {
    const char *kPrompt = "Welcome to Kivo!";
    platform::ScriptedUser user;
    user.when(
        "the Quick Start question", [&] { return platform::windowShown(kPrompt); },
        [&] {
            platform::focusShownWindow(kPrompt);
            gui_test::clickControlCentre(platform::kIdOk); // "Yes"
        });
    followTheRoute(user);
}

// Getting Started's last option, the one recommended for first-time users, then OK.
TEST_F(KivoTutorialTest, GettingStartedsRecommendedOptionOpensTheTutorialDesign) {
    platform::ScriptedUser user;
    studio_window_test::chooseInGettingStarted(user, StartDialog::kIdTutorial);
    followTheRoute(user, [&] { windows->frame().runStartDialog(); });
}

// Help > Tutorial, chosen in the menu bar: F10 opens the first menu, Left goes round to Help.
TEST_F(KivoTutorialTest, HelpTutorialInTheMenuOpensTheTutorialDesign) {
    platform::SyntheticInput::press(platform::Key::F10);
    platform::Point entry;
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return studio_window_test::menuEntryAt("New", entry); }, 5000));
    platform::SyntheticInput::press(platform::Key::Left);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return studio_window_test::menuEntryAt("Tutorial", entry); }, 5000));
    platform::ScriptedUser user;
    followTheRoute(user, [&] { platform::SyntheticInput::click(entry); });
}

// A help page the desktop cannot show: the opener on the PATH ends with a failure, or there is
// none. The box names the page and says what went wrong; the studio goes on.
TEST_F(KivoTutorialTest, AHelpPageThatTheDesktopCannotShowIsNamedInABox) {
    char pattern[] = "/tmp/kivo-opener-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string bin = pattern;
    const ScopedVariable path("PATH", bin);
    const std::string page = std::string(KIVO_HELP_FOLDER) + "/" + kivoApp::kContentsPageName;
    const struct {
        const char *name;
        const char *script; // empty: no opener at all
        const char *says;
    } rows[] = {
        {"the opener fails", "#!/bin/sh\nexit 3\n", "exit code 3"},
        {"no opener", "", "could be started"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string opener = bin + "/xdg-open";
        std::filesystem::remove(opener);
        if (*row.script) {
            std::ofstream(opener) << row.script;
            ::chmod(opener.c_str(), 0700);
        }
        std::string shown;
        // The box comes once the opener, another program, has ended.
        ASSERT_NO_FATAL_FAILURE(runCommandAnsweringTheBox(
            cm::kHelpContents, shown, platform::ScriptedUser::kOtherProgramPatienceMs));
        EXPECT_NE(shown.find(page), std::string::npos) << shown;
        EXPECT_NE(shown.find(row.says), std::string::npos) << shown;
    }
    std::filesystem::remove_all(bin);
    // The studio still answers.
    const size_t before = studio_window_test::actorCount(*app);
    ASSERT_TRUE(windows->frame().runCommand(cm::kNewRectangle));
    EXPECT_EQ(studio_window_test::actorCount(*app), before + 1);
}

} // namespace

#endif
