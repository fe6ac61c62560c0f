#pragma once
// The studio as a window test meets it: kivo on a copy of a design in a folder of its own, on the
// test program's X server, with the stage read back in pixels; and what such tests share (actors
// by name, the shown menu's entries, the desktop kept from opening anything, the program's main).
//
// A fixture derives from StudioWindowFixture; SetUp copies sourceDesign() and starts the studio
// on the copy, TearDown ends it. A test that starts the studio itself calls copyDesign() and
// makeStudio() in its own SetUp instead.

#include "../../document/DocumentTestSupport.h"
#include "../../gui/DialogInput.h"
#include "../../gui/ToolkitChecks.h"
#include "didavude/window/HvOwlRoduz.h"
#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Geometry.h"
#include "platform/gui/Application.h"
#include "platform/gui/DesktopLauncher.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "studio/SDIDecFrame.h"
#include "studio/SceneManagerPane.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"
#include "studio/kivoWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace studio_window_test {

// The actor of that name in the current scene's main layer, or null.
inline Actor *actorNamed(kivoApp &app, const std::string &name) {
    Scene *scene = app.productionManager().getCurrentScene();
    if (!scene)
        return nullptr;
    for (Actor *actor : scene->getMainLayer()->getChildren()) {
        if (actor->getName() == name)
            return actor;
    }
    return nullptr;
}

// How many actors the current scene's main layer holds.
inline size_t actorCount(kivoApp &app) {
    Scene *scene = app.productionManager().getCurrentScene();
    return scene ? scene->getMainLayer()->getChildren().size() : 0;
}

// The screen rectangle's middle of a shown menu entry; false when no entry has the text.
inline bool menuEntryAt(const std::string &text, platform::Point &middle) {
    for (const platform::ShownMenuEntry &entry : platform::shownMenuEntries()) {
        if (entry.text == text) {
            middle = {(entry.screenRect.left + entry.screenRect.right) / 2,
                      (entry.screenRect.top + entry.screenRect.bottom) / 2};
            return true;
        }
    }
    return false;
}

// The text of the highlighted menu entry on the screen; empty when none is.
inline std::string highlightedMenuEntry() {
    for (const platform::ShownMenuEntry &entry : platform::shownMenuEntries())
        if (entry.highlighted)
            return entry.text;
    return std::string();
}

// The texts of the menu entries on the screen, in order.
inline std::vector<std::string> shownMenuTexts() {
    std::vector<std::string> texts;
    for (const platform::ShownMenuEntry &entry : platform::shownMenuEntries())
        texts.push_back(entry.text);
    return texts;
}

// Opens the menu bar's menu holding an entry from the keyboard, as a user would: F10, then Right
// until the entry shows (a highlighted sub-menu takes one Right to open on the way). Each key
// waits for the menu it brings, shown and still: a Right pressed while the last menu is still
// opening moves past the menu wanted. False when no menu holds the entry.
inline bool openMenuBarMenuWith(const std::string &text, platform::Point &entry) {
    constexpr int32_t kPatience = platform::ScriptedUser::kPatienceMs;
    // F10 while a menu is still up or closing (one that F1 answered, say) shuts the bar instead.
    platform::Application::pumpUntil(
        [] { return platform::shownMenuEntries().empty() && platform::inputSettled(); }, kPatience);
    platform::SyntheticInput::press(platform::Key::F10);
    std::vector<std::string> before;
    for (int step = 0; step < 12; ++step) {
        std::vector<std::string> shown;
        if (!platform::Application::pumpUntil(
                [&] {
                    shown = shownMenuTexts();
                    return !shown.empty() && shown != before && platform::inputSettled();
                },
                kPatience))
            return false;
        if (menuEntryAt(text, entry))
            return true;
        before = shown;
        platform::SyntheticInput::press(platform::Key::Right);
    }
    return false;
}

// Opens the first menu of the menu bar (File) with F10 and clicks its entry of that text, each
// once the screen is still (a key sent while a dialog is closing reaches no window); false when
// the entry does not show within 5 s.
inline bool chooseFromFirstMenu(const std::string &text) {
    platform::Application::pumpUntil(platform::inputSettled, 5000);
    platform::SyntheticInput::press(platform::Key::F10);
    platform::Point entry;
    if (!platform::Application::pumpUntil(
            [&] { return menuEntryAt(text, entry) && platform::inputSettled(); }, 5000))
        return false;
    platform::SyntheticInput::click(entry);
    return true;
}

// Teaches `user` to answer the box that ends a successful movie export ("Export succeeded").
// The box follows the exporter's end: the step waits for the exporter as long as the studio does.
inline void answerExportSucceeded(platform::ScriptedUser &user) {
    user.when(
            "the success box", [] { return platform::windowReady("Export succeeded"); },
            [] {
                platform::focusShownWindow("Export succeeded");
                platform::SyntheticInput::press(platform::Key::Enter);
            })
        .waitingUpTo(platform::ScriptedUser::kOtherProgramPatienceMs);
}

// Teaches `user` to choose an option of Getting Started once the dialog is ready, and OK once the
// option shows as chosen.
inline void chooseInGettingStarted(platform::ScriptedUser &user, int32_t option) {
    const char *kStart = "Getting Started";
    user.when(
            "the start dialog", [kStart] { return platform::windowReady(kStart); },
            [kStart, option] {
                platform::focusShownWindow(kStart);
                gui_test::clickControl(option);
            })
        .when(
            "the option chosen",
            [option] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && dialog->checked(option);
            },
            [] { gui_test::clickControlCentre(platform::kIdOk); });
}

// The message of the shown box with that title; empty when there is none.
inline std::string boxMessage(const std::string &title) {
    for (const platform::ShownWindow &window : platform::shownWindows())
        if (window.title == title && !window.message.empty())
            return window.message;
    return std::string();
}

// An environment variable set while it lives, then put back as it was (or unset again).
class ScopedVariable {
public:
    ScopedVariable(const char *name, const std::string &value) : name(name) {
        const char *previous = std::getenv(name);
        had = previous != nullptr;
        saved = previous ? previous : "";
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (had)
            ::setenv(name, saved.c_str(), 1);
        else
            ::unsetenv(name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *name;
    std::string saved;
    bool had = false;
};

// Keeps what the studio hands to the desktop instead of opening it, while it lives.
class RecordingLauncher : public platform::DesktopLauncher {
public:
    RecordingLauncher() { platform::setDesktopLauncher(this); }
    ~RecordingLauncher() override { platform::setDesktopLauncher(nullptr); }
    RecordingLauncher(const RecordingLauncher &) = delete;
    RecordingLauncher &operator=(const RecordingLauncher &) = delete;
    bool launch(const std::string &target) override {
        targets.push_back(target);
        return true;
    }
    std::vector<std::string> targets;
};

class StudioWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        copyDesign();
        startStudio();
    }
    void TearDown() override { stopStudio(); }

    // The example the test opens (a copy of it).
    virtual std::string sourceDesign() const { return KIVO_SAMPLE_DESIGN; }
    // The settings the studio is made with: in memory unless a fixture keeps a file.
    virtual StudioSettings &studioSettings() { return settings; }

    // Copies the source design into the test's folder; `design` names the copy.
    void copyDesign() {
        const std::string source = sourceDesign();
        design = folder.file(std::filesystem::path(source).filename().string());
        std::filesystem::copy_file(source, design);
    }
    // The application and its windows, nothing opened yet.
    void makeStudio() {
        app = std::make_unique<kivoApp>(studioSettings());
        windows = std::make_unique<StudioWindows>(*app);
    }
    // The studio on the design, as `kivo design.kvd` starts it: the main window shown and the
    // stage painted once.
    virtual void startStudio() {
        makeStudio();
        windows->start(design);
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return windows->frame().window().hasBeenShown(); }, 10000));
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return !stageImage().empty(); }, 5000));
        // The first click or key of a test reaches the studio, not a window still settling.
        ASSERT_TRUE(platform::Application::pumpUntil(platform::inputSettled, 10000))
            << platform::describeShownWindows();
    }
    void stopStudio() {
        windows.reset();
        app.reset();
        setSubjectChangedFlag(false);
    }

    platform::WindowImage stageImage() { return windows->stage().window().grab(); }
    // A logical point of the stage in client and in desktop pixels.
    platform::Point toClient(platform::Point logical) {
        return windows->stage().mapping().toDevice(logical);
    }
    platform::Point toScreen(platform::Point logical) {
        return windows->stage().window().clientToScreen(toClient(logical));
    }
    // Teaches `user` to right-click the stage at a logical point once the screen is still and no
    // menu or dialog is up: a click sent while the last dialog's modal loop is still handing back
    // reaches no window, and no menu comes. When none came of it, it clicks once more.
    void rightClickStage(platform::ScriptedUser &user, platform::Point logical) {
        user.when(
                "the stage, still",
                [] { return !platform::PopupMenu::isOpen() && !platform::Dialog::running(); },
                [this, logical] { platform::SyntheticInput::rightClick(toScreen(logical)); })
            .orRetryAfter(3000);
    }
    // Right-clicks a logical point of the stage and walks the menu: each text in turn is
    // hovered (a sub-menu) or, the last, clicked.
    ::testing::AssertionResult chooseFromStageMenu(platform::Point logical,
                                                   const std::vector<std::string> &path,
                                                   platform::ScriptedUser &after) {
        platform::ScriptedUser user;
        rightClickStage(user, logical);
        for (size_t i = 0; i < path.size(); ++i) {
            const bool last = i + 1 == path.size();
            auto at = std::make_shared<platform::Point>();
            user.when(
                path[i], [at, text = path[i]] { return menuEntryAt(text, *at); },
                [at, last, &after] {
                    if (!last) {
                        platform::SyntheticInput::moveMouse(*at);
                        return;
                    }
                    after.start();
                    platform::SyntheticInput::click(*at);
                });
        }
        user.start();
        if (!platform::Application::pumpUntil([&] { return user.finished(); },
                                              user.wholePatienceMs()))
            return ::testing::AssertionFailure() << "gave up at: " << user.gaveUpAt();
        return ::testing::AssertionSuccess();
    }
    // The stage's pixel at a logical point, once the stage shows `color` there within `ms`.
    bool stageShows(platform::Point logical, uint32_t color, int32_t ms = 3000) {
        return platform::Application::pumpUntil(
            [&] {
                const platform::Point p = toClient(logical);
                return stageImage().at(p.x, p.y) == color;
            },
            ms);
    }
    // Whether the pixel stops showing the colour within the time: a change the stage repaints
    // with the next paint leaves the old pixels on the screen until then.
    bool stageStopsShowing(platform::Point logical, uint32_t color, int32_t ms = 3000) {
        return platform::Application::pumpUntil(
            [&] {
                const platform::Point p = toClient(logical);
                return stageImage().at(p.x, p.y) != color;
            },
            ms);
    }
    // Runs the command, which shows the studio's message box ("Kivo"); the user closes the box
    // with Enter, and `shown` becomes its message. Fails when the command is not taken, or the
    // box is not shown within `patienceMs` (longer when the box waits for another program, such
    // as the desktop's opener) and closed again within 20 s.
    void runCommandAnsweringTheBox(int32_t command, std::string &shown,
                                   int32_t patienceMs = platform::ScriptedUser::kPatienceMs) {
        platform::ScriptedUser user;
        user.when(
                "the box", [&] { return !boxMessage("Kivo").empty(); },
                [&] {
                    shown = boxMessage("Kivo");
                    platform::focusShownWindow("Kivo");
                    platform::SyntheticInput::press(platform::Key::Enter);
                })
            .waitingUpTo(patienceMs);
        user.start();
        ASSERT_TRUE(windows->frame().runCommand(command));
        EXPECT_TRUE(platform::Application::pumpUntil(
            [&] {
                return (user.finished() && boxMessage("Kivo").empty()) || !user.gaveUpAt().empty();
            },
            patienceMs + platform::ScriptedUser::kPatienceMs))
            << user.gaveUpAt();
        EXPECT_EQ(user.gaveUpAt(), "");
    }

    // Clicks the scene's row in the scene manager pane, on its name.
    void clickSceneRow(Scene *scene) {
        StageDesignManagerRoduzCore &rows = *app->productionManager().sceneRoduzCore;
        for (Icon *icon : *rows.getIcons()) {
            auto *row = dynamic_cast<SceneStateIcon *>(icon);
            if (!row || row->getScene() != scene)
                continue;
            const platform::Rect r = row->getRect();
            HvOwlRoduz &roduz = windows->sceneManager().rowsWindow();
            const platform::Point p =
                roduz.mapping().toDevice(platform::Point{r.left + 60, (r.top + r.bottom) / 2});
            platform::SyntheticInput::click(roduz.window().clientToScreen(p));
            return;
        }
        FAIL() << "no row for the scene";
    }

    // The stage as a picture among the window tests' artefacts, "<name>.png".
    void keepEvidence(const std::string &name) {
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        stageImage().savePng(std::string(KIVO_GUI_ARTEFACTS) + "/" + name + ".png");
    }

    document_test::TempFolder folder;
    std::string design;
    MemorySettings settings;
    std::unique_ptr<kivoApp> app;
    std::unique_ptr<StudioWindows> windows;
};

// The main of a window-test program: the toolkit on the display, every failed toolkit check a
// failure of the running test. 1 when no display opens.
inline int runWindowTests(int argc, char **argv) {
    // Line by line: a run ended by the time limit still shows the case it was in.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return gui_test::runWindowTests(argc, argv, "Kivo");
}

} // namespace studio_window_test
