// The studio while the exporter shows its list of warnings, under a window manager as on a
// user's desktop: the studio waits for the exporter only until its window shows, then goes on
// with the user's work while the list stays open beside it for as long as the user wants, claims
// nothing of a movie the exporter has not delivered, and collects the exporter when it ends.

#include "document/elements/ColoredActor.h"
#include "platform/Color.h"
#include "platform/gui/ChildProcess.h"
#include "platform/gui/ProgramWindows.h"
#include "platform/gui/Timer.h"
#include "stage/StageRoduzCore.h"
#include "studio/ChildProcessExporterRunner.h"
#include "studio/SDIDecFrame.h"
#include "studio/SwfExportCommand.h"

#include "StudioWindowFixture.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <set>

namespace {

using namespace studio_window_test;
using platform::Point;
using platform::rgb;

// The caption of the exporter's window.
constexpr const char *kExporterWindowTitle = "Kivo Flash Previewer";
// What the exporter's window may add around its client area on the screen (title bar, border).
constexpr int32_t kFrameMargin = 40;

// The programs the test started (the studio's exporter among them) of that name, collected or
// not: a program that ended leaves none once its end has been collected.
std::vector<platform::StartedProgram> startedProcesses(const std::string &name) {
    std::vector<platform::StartedProgram> found;
    for (const platform::StartedProgram &program : platform::startedPrograms())
        if (program.name == name)
            found.push_back(program);
    return found;
}

class KivoExportWaitTest : public StudioWindowFixture {
protected:
    // The media sample with its files, in the test's folder.
    void SetUp() override {
        const std::filesystem::path source = std::filesystem::path(KIVO_MEDIA_DESIGN).parent_path();
        const std::string copy = folder.file("media");
        std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
        design = copy + "/media.kvd";
        startStudio();
    }

    // The exporter's shown window, when there is one.
    static bool exporterWindow(platform::ProgramWindow &found) {
        for (const platform::ProgramWindow &window : platform::shownProgramWindows())
            if (window.title == kExporterWindowTitle && window.processId != ::getpid()) {
                found = window;
                return true;
            }
        return false;
    }
    // The exporter's process (a child of the studio's, that is of the test's), or 0.
    static int exporterProcess() {
        const auto found = startedProcesses("pextor");
        return found.empty() ? 0 : found[0].processId;
    }
    // Near the actor's middle on the stage, beside the grid's dots (every 10 pixels).
    static Point middleOf(Actor *actor) {
        int16_t x = 0, y = 0, w = 0, h = 0;
        actor->getPosition(x, y);
        actor->getSize(w, h);
        return {x + w / 2 + 2, y + h / 2 + 2};
    }
    bool covered(Point logical, const platform::Rect &by) {
        const Point p = toScreen(logical);
        return p.x >= by.left - kFrameMargin && p.x < by.right + kFrameMargin &&
               p.y >= by.top - kFrameMargin && p.y < by.bottom + kFrameMargin;
    }
    StageRoduzCore &stageCore() { return *windows->stage().stageCore(); }
    // True while the studio's main window is on the screen (not minimised).
    bool mainWindowShown() {
        for (const platform::ProgramWindow &window : platform::shownProgramWindows())
            if (window.processId == ::getpid() &&
                window.title == windows->frame().window().caption())
                return true;
        return false;
    }
    // The titles of the studio's shown windows other than its main window (boxes, dialogs).
    std::vector<std::string> besideTheMainWindow() {
        std::vector<std::string> titles;
        for (const platform::ShownWindow &shown : platform::shownWindows())
            if (shown.title != windows->frame().window().caption())
                titles.push_back(shown.title + (shown.message.empty() ? "" : ": " + shown.message));
        return titles;
    }
};

// File > Export to Macromedia Flash on a design whose sound file is gone: the exporter lists the
// warning in its window. Once the list shows, the studio takes the user's work again while the
// list stays open: it repaints a changed actor, a click selects it and an arrow key moves it.
// Minimising the list leaves the studio's window on the screen. The user closes the list when
// they like; the exporter is collected when it ends. No box of the studio claims a success (or
// says anything) at any time: the exporter has told the user itself.
TEST_F(KivoExportWaitTest, TheStudioTakesInputWhileTheExportersListIsOpen) {
    app->setExporterPath(KIVO_PEXTOR);
    const std::string designs = std::filesystem::path(design).parent_path().string();
    ASSERT_TRUE(std::filesystem::remove(designs + "/audio/chime.wav"));
    Actor *lamp = actorNamed(*app, "Lamp");
    Actor *button = actorNamed(*app, "Button");
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(stageShows(middleOf(lamp), rgb(80, 80, 80)));
    ASSERT_TRUE(platform::focusShownWindow(windows->frame().window().caption()));
    ASSERT_EQ(stageCore().selection.size(), 0u);

    // Every box or dialog the studio shows while the test runs (untitled pop-ups, such as a
    // tip, aside).
    std::set<std::string> boxes;
    platform::Timer watch;
    watch.start(20, [&] {
        for (const std::string &title : besideTheMainWindow())
            if (!title.empty())
                boxes.insert(title);
    });

    const uint32_t red = rgb(230, 20, 20);
    platform::ProgramWindow list;
    platform::ProgramWindow seen;
    // The actor the test changes, clicks and moves: one the exporter's window leaves in sight.
    auto *target = dynamic_cast<ColoredActor *>(lamp);
    ASSERT_NE(target, nullptr);
    int16_t xBefore = 0, y = 0;
    bool listOpenAtClick = false, listOpenAtKey = false, studioShownWithListMinimised = false;
    constexpr int32_t kOtherProgram = platform::ScriptedUser::kOtherProgramPatienceMs;
    platform::ScriptedUser user;
    // The exporter's list is waited for as long as the studio would; once it shows, the studio
    // takes input as any other time.
    user.when(
            "the exporter's list of warnings",
            [&] { return exporterWindow(list) && exporterProcess() != 0; },
            [&] {
                if (covered(middleOf(target), list.screenRect))
                    target = dynamic_cast<ColoredActor *>(button);
                ASSERT_NE(target, nullptr);
                EXPECT_FALSE(covered(middleOf(target), list.screenRect))
                    << "the exporter's window hides both actors";
                target->setColor(red);
                stageCore().invalidateAll();
            })
        .waitingUpTo(kOtherProgram)
        .when(
            "the changed actor painted on the stage",
            [&] {
                const Point p = toClient(middleOf(target));
                return stageImage().at(p.x, p.y) == red;
            },
            [] {})
        .when(
            "the studio taking input again",
            [&] { return platform::windowReady(windows->frame().window().caption()); },
            [&] {
                listOpenAtClick = exporterWindow(seen);
                platform::SyntheticInput::click(toScreen(middleOf(target)));
            })
        .when(
            "the actor selected by the click", [&] { return stageCore().selection.size() == 1; },
            [&] {
                listOpenAtKey = exporterWindow(seen);
                target->getPosition(xBefore, y);
                platform::SyntheticInput::press(platform::Key::Right);
            })
        .when(
            "the actor moved by the arrow key",
            [&] {
                int16_t x = 0;
                target->getPosition(x, y);
                return x > xBefore;
            },
            [&] { platform::minimiseProgramWindow(list.id); })
        .when(
            "the exporter's list minimised",
            [&] {
                if (exporterWindow(seen))
                    return false;
                // The manager unmaps whatever it minimises with the list in one go: the studio's
                // window is gone by now if it went with it.
                studioShownWithListMinimised = mainWindowShown();
                return true;
            },
            [&] { platform::activateProgramWindow(list.id); })
        .when(
            "the exporter's list back, with the keyboard",
            [&] {
                if (exporterWindow(seen) && platform::programWindowHasFocus(list.id))
                    return true;
                platform::activateProgramWindow(list.id);
                return false;
            },
            [&] { platform::SyntheticInput::press(platform::Key::Escape); })
        .when(
            "the exporter ended and collected", [&] { return startedProcesses("pextor").empty(); },
            [] {})
        .waitingUpTo(kOtherProgram);
    user.start();
    ASSERT_TRUE(chooseFromFirstMenu("Export to Macromedia Flash (*.swf)"));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() || !user.gaveUpAt().empty(); }, 4 * kOtherProgram));
    EXPECT_EQ(user.gaveUpAt(), "");
    watch.stop();

    EXPECT_TRUE(listOpenAtClick);
    EXPECT_TRUE(listOpenAtKey);
    EXPECT_TRUE(studioShownWithListMinimised)
        << "minimising the exporter's list took the studio's window with it";
    EXPECT_EQ(boxes, std::set<std::string>{});
    // The exporter's outcome: warnings recorded and listed, no movie; the page is the design's.
    EXPECT_FALSE(std::filesystem::exists(designs + "/media.swf"));
    EXPECT_TRUE(std::filesystem::exists(designs + "/media_swf.htm"));
    const std::vector<uint8_t> warnings =
        document_test::readWholeFile(designs + "/swf_export_warnings.txt");
    EXPECT_NE(std::string(warnings.begin(), warnings.end()).find("chime.wav"), std::string::npos);
    if (HasFailure())
        keepEvidence("kivo-export-wait");
}

// The runner's wait on a stand-in that shows a window until it is closed.
class ExporterRunnerTest : public ::testing::Test {
protected:
    static constexpr const char *kStandInTitle = "Stand-in exporter";
    static constexpr int kStandInCode = 3;

    static bool standInWindow(platform::ProgramWindow &found) {
        for (const platform::ProgramWindow &window : platform::shownProgramWindows())
            if (window.title == kStandInTitle) {
                found = window;
                return true;
            }
        return false;
    }
    // Teaches `user` to close the stand-in's window with Escape.
    static void closeStandIn(platform::ScriptedUser &user, platform::ProgramWindow &window) {
        user.when(
                "the stand-in's window", [&window] { return standInWindow(window); }, [] {})
            .waitingUpTo(platform::ScriptedUser::kOtherProgramPatienceMs)
            .when(
                "the stand-in's window with the keyboard",
                [&window] {
                    if (platform::programWindowHasFocus(window.id))
                        return true;
                    platform::activateProgramWindow(window.id);
                    return false;
                },
                [] { platform::SyntheticInput::press(platform::Key::Escape); });
    }
    const std::vector<std::string> standIn{KIVO_STAND_IN_EXPORTER, std::to_string(kStandInCode)};
    ChildProcessExporterRunner runner;
};

// Once the program's window shows, the wait ends and the program runs on: the stand-in closes
// by itself long after its window shows and long before the limit, so a wait that looked past
// the window would end with the program.
TEST_F(ExporterRunnerTest, AnExporterIsWaitedForOnlyUntilItsWindowShows) {
    const ExporterRun run = runner.run({standIn[0], standIn[1], "20000"},
                                       platform::ScriptedUser::kOtherProgramPatienceMs);
    EXPECT_EQ(run.ended, ExporterRun::Ended::ShowsWindow);
    platform::ProgramWindow window;
    EXPECT_TRUE(standInWindow(window));
    platform::ScriptedUser user;
    closeStandIn(user, window);
    user.start();
    EXPECT_TRUE(
        platform::Application::pumpUntil([&] { return user.finished() && !standInWindow(window); },
                                         2 * platform::ScriptedUser::kOtherProgramPatienceMs));
    EXPECT_EQ(user.gaveUpAt(), "");
}

// A program left to its user is collected when it ends, whenever that is: no zombie stays.
TEST_F(ExporterRunnerTest, AnExporterLeftToItsUserIsCollectedWhenItEnds) {
    const ExporterRun run = runner.run(standIn, platform::ScriptedUser::kOtherProgramPatienceMs);
    EXPECT_EQ(run.ended, ExporterRun::Ended::ShowsWindow);
    ASSERT_EQ(startedProcesses("stand_in_export").size(), 1u);
    platform::ProgramWindow window;
    platform::ScriptedUser user;
    closeStandIn(user, window);
    user.when(
            "the stand-in ended and collected",
            [] { return startedProcesses("stand_in_export").empty(); }, [] {})
        .waitingUpTo(platform::ScriptedUser::kOtherProgramPatienceMs);
    user.start();
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() || !user.gaveUpAt().empty(); },
        2 * platform::ScriptedUser::kOtherProgramPatienceMs));
    EXPECT_EQ(user.gaveUpAt(), "");
}

// Without a window the limit holds: a program still at work then is left to run.
TEST_F(ExporterRunnerTest, AnExporterAtWorkWithoutAWindowIsLeftToRunAfterTheLimit) {
    const ExporterRun run = runner.run({"/bin/sleep", "5"}, 300);
    EXPECT_EQ(run.ended, ExporterRun::Ended::StillRunning);
}

} // namespace
