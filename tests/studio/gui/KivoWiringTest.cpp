// The studio's commands that lead on to other windows, as a user meets them: Getting Started's
// wizard choices and its Enter, the grid settings kept across a restart, and a missing help
// page named in a message box. The studio keeps its settings in a "kivo.ini" of its own here.

#include "../../document/DocumentTestSupport.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/window/GridOptionsDlg.h"
#include "document/elements/Layer.h"
#include "document/production/Scene.h"
#include "document/production/StudioProductInfo.h"
#include "model/SubjectChangedFlag.h"
#include "platform/gui/Application.h"
#include "platform/gui/DesktopLauncher.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "studio/CommandIds.h"
#include "studio/IniSettings.h"
#include "studio/NewWizardDialog.h"
#include "studio/SDIDecFrame.h"
#include "studio/StartDialog.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"
#include "studio/kivoWindow.h"

#include "../../gui/DialogInput.h"
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using gui_test::clickControl;
using studio_window_test::RecordingLauncher;
using studio_window_test::ScopedVariable;
using studio_window_test::StudioWindowFixture;

std::string wholeFile(const std::string &path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The studio on a copy of the sample, its settings in a "kivo.ini" of the test's own, its help
// pages in the test's folder.
class KivoWiringTest : public StudioWindowFixture {
protected:
    void SetUp() override {
        config = std::make_unique<ScopedVariable>("XDG_CONFIG_HOME", folder.file("config"));
        StudioWindowFixture::SetUp();
    }
    void TearDown() override {
        StudioWindowFixture::TearDown();
        config.reset();
    }

    StudioSettings &studioSettings() override { return iniSettings; }
    void startStudio() override {
        StudioWindowFixture::startStudio();
        if (app)
            app->setHelpFolder(folder.path());
    }
    HvRoduzCore &stageCore() { return *windows->stage().getCore(); }

    std::unique_ptr<ScopedVariable> config;
    IniSettings iniSettings;
};

// Getting Started's wizard option, then Menu in the chooser: both close and the Menu Wizard
// opens on a new menu of the stage; Banner opens the Text Effects Wizard the same way.
TEST_F(KivoWiringTest, GettingStartedsMenuAndBannerOpenTheirWizards) {
    const char *kStart = "Getting Started";
    const char *kChooser = "Kivo Wizards";
    const struct {
        const char *name;
        int32_t button;
        const char *wizard;
    } rows[] = {
        {"Menu", NewWizardDialog::kIdMenu, "Menu Wizard"},
        {"Banner", NewWizardDialog::kIdBanner, "Text Effects Wizard"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        bool startGone = false;
        bool chooserGone = false;
        platform::ScriptedUser user;
        studio_window_test::chooseInGettingStarted(user, StartDialog::kIdWizard);
        user.when(
                "the wizard chooser", [&] { return platform::windowReady(kChooser); },
                [&] {
                    platform::focusShownWindow(kChooser);
                    gui_test::clickControlCentre(row.button);
                })
            .when(
                "the wizard", [&] { return platform::windowReady(row.wizard); },
                [&] {
                    startGone = !platform::windowShown(kStart);
                    chooserGone = !platform::windowShown(kChooser);
                    platform::focusShownWindow(row.wizard);
                    gui_test::clickControlCentre(platform::kIdCancel);
                });
        user.start();
        windows->frame().runStartDialog();
        EXPECT_TRUE(platform::Application::pumpUntil(
            [&] { return user.finished() && !platform::windowShown(row.wizard); },
            user.wholePatienceMs()))
            << user.gaveUpAt();
        EXPECT_TRUE(startGone);
        EXPECT_TRUE(chooserGone);
    }
}

// With a recent design chosen in Getting Started, Enter opens it: the list has the keyboard
// and OK is the default button (Help, had it the focus, would show the introduction instead).
TEST_F(KivoWiringTest, EnterOnAChosenRecentDesignOpensIt) {
    RecordingLauncher launcher;
    std::ofstream(folder.file("100.html")) << "<p>Quick Start</p>\n";
    app->newDesign();
    ASSERT_EQ(app->designPath(), "");
    bool listChosen = false;
    platform::ScriptedUser user;
    user.when(
        "the start dialog", [&] { return platform::windowReady("Getting Started"); },
        [&] {
            platform::Dialog *dialog = platform::Dialog::running();
            listChosen = dialog->checked(StartDialog::kIdRecent) &&
                         dialog->selection(StartDialog::kIdRecentList) == 0;
            platform::focusShownWindow("Getting Started");
            platform::SyntheticInput::press(platform::Key::Enter);
        });
    user.start();
    windows->frame().runStartDialog();
    EXPECT_TRUE(user.finished()) << user.gaveUpAt();
    EXPECT_TRUE(listChosen);
    EXPECT_EQ(app->designPath(), design);
    EXPECT_TRUE(launcher.targets.empty());
}

// The grid's size, snapping and visibility set in Grid Options are written to section "Grid" of
// kivo.ini and are the stage's again after the studio is closed and started anew.
TEST_F(KivoWiringTest, GridSettingsSurviveARestartOfTheStudio) {
    // A first start without the file: the defaults.
    EXPECT_EQ(stageCore().getGridSize().cx, 10);
    EXPECT_TRUE(stageCore().getSnapToGrid());
    EXPECT_TRUE(stageCore().getGridVisible());

    const char *kDialog = "Grid Options";
    platform::ScriptedUser user;
    user.when(
            "the grid options", [&] { return platform::windowReady(kDialog); },
            [&] {
                platform::focusShownWindow(kDialog);
                gui_test::retype(GridOptionsDlg::kIdGridSize, "25");
                clickControl(GridOptionsDlg::kIdSnapToGrid);
                clickControl(GridOptionsDlg::kIdShowGrid);
            })
        .when(
            "both boxes cleared",
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && !dialog->checked(GridOptionsDlg::kIdSnapToGrid) &&
                       !dialog->checked(GridOptionsDlg::kIdShowGrid);
            },
            [&] { gui_test::clickControlCentre(platform::kIdOk); });
    user.start();
    ASSERT_TRUE(windows->frame().runCommand(cm::kGridOptions));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() && !platform::windowShown(kDialog); }, user.wholePatienceMs()))
        << user.gaveUpAt();
    EXPECT_EQ(stageCore().getGridSize().cx, 25);

    const std::string ini = folder.file("config/kivo/kivo.ini");
    const std::string text = wholeFile(ini);
    EXPECT_NE(text.find("[Grid]"), std::string::npos) << text;
    EXPECT_NE(text.find("size=25"), std::string::npos) << text;
    EXPECT_NE(text.find("snap=0"), std::string::npos) << text;
    EXPECT_NE(text.find("visible=0"), std::string::npos) << text;

    stopStudio();
    startStudio();
    EXPECT_EQ(stageCore().getGridSize().cx, 25);
    EXPECT_EQ(stageCore().getGridSize().cy, 25);
    EXPECT_FALSE(stageCore().getSnapToGrid());
    EXPECT_FALSE(stageCore().getGridVisible());
}

// Help > Contents without its page: a message box names the missing file, and nothing is handed
// to the desktop.
TEST_F(KivoWiringTest, AMissingHelpPageIsNamedInAMessageBox) {
    RecordingLauncher launcher;
    const std::string page = folder.file("index.html");
    std::string shown;
    ASSERT_NO_FATAL_FAILURE(runCommandAnsweringTheBox(cm::kHelpContents, shown));
    EXPECT_NE(shown.find(page), std::string::npos) << shown;
    EXPECT_TRUE(launcher.targets.empty());
    EXPECT_FALSE(app->isHelpOpened());
}

// About while the About box is still up replaces it; a click then closes the new box and the
// studio goes on (the old box gave up the mouse before it went, so nothing dangles).
TEST_F(KivoWiringTest, AboutTwiceThenAClickClosesTheBoxAndTheStudioGoesOn) {
    // The box has no title; the studio's frame and the box are the only windows shown.
    const auto untitledShown = [] {
        size_t count = 0;
        for (const platform::ShownWindow &window : platform::shownWindows())
            count += window.title.empty() ? 1 : 0;
        return count;
    };
    const size_t untitledBefore = untitledShown();
    ASSERT_TRUE(windows->frame().runCommand(cm::kAbout));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return untitledShown() == untitledBefore + 1; }, 5000));
    ASSERT_TRUE(windows->frame().runCommand(cm::kAbout));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return untitledShown() == untitledBefore + 1; }, 5000));
    platform::MainFrame &frame = windows->frame().window();
    const platform::Size client = frame.clientSize();
    platform::SyntheticInput::click(frame.clientToScreen({client.cx / 2, client.cy / 2}));
    EXPECT_TRUE(
        platform::Application::pumpUntil([&] { return untitledShown() == untitledBefore; }, 5000));
    // The studio still answers: a new rectangle arrives on the stage.
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    const size_t before = scene->getMainLayer()->getChildren().size();
    ASSERT_TRUE(windows->frame().runCommand(cm::kNewRectangle));
    EXPECT_EQ(scene->getMainLayer()->getChildren().size(), before + 1);
}

} // namespace
