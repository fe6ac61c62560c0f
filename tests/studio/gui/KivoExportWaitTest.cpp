// The studio while the exporter shows its list of warnings, under a window manager as on a
// user's desktop: the studio goes on painting under the wait cursor but takes no input, the user
// reads and closes the list when they like, and only then does the studio judge the export, by
// the exporter's true exit code.

#include "document/elements/ColoredActor.h"
#include "platform/Color.h"
#include "platform/gui/ProgramWindows.h"
#include "platform/gui/Timer.h"
#include "stage/StageRoduzCore.h"
#include "studio/ChildProcessExporterRunner.h"
#include "studio/SDIDecFrame.h"

#include "StudioWindowFixture.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace studio_window_test;
using platform::Point;
using platform::rgb;

// The caption of the exporter's window.
constexpr const char *kExporterWindowTitle = "Kivo Flash Previewer";
// What the exporter's window may add around its client area on the screen (title bar, border).
constexpr int32_t kFrameMargin = 40;

// The studio waits for as long as the program's window is up: steps that gave up would leave
// the test waiting for ever. Once they have, this ends the program behind any shown window of
// that title (a child of the test's), so that the check fails instead of hanging.
class GiveUpGuard {
public:
    GiveUpGuard(std::function<bool()> gaveUp, const std::string &title) {
        ticks.start(200, [gaveUp, title] {
            if (!gaveUp())
                return;
            for (const platform::ProgramWindow &window : platform::shownProgramWindows())
                if (window.title == title && window.processId > 0 && window.processId != ::getpid())
                    ::kill(window.processId, SIGTERM);
        });
    }

private:
    platform::Timer ticks;
};

// A user's steps while the studio waits for the exporter: the studio's windows refuse input then
// by design, so the scripted user's rule (act only when a window of this program takes input)
// cannot hold; these steps act on the exporter's window once their own condition holds, each
// waiting at most 20 s for it, driven by a timer from whichever loop runs.
class StepsDuringTheWait {
public:
    StepsDuringTheWait &when(const std::string &name, std::function<bool()> ready,
                             std::function<void()> act) {
        steps.push_back({name, std::move(ready), std::move(act)});
        return *this;
    }
    void start() {
        lastProgress = std::chrono::steady_clock::now();
        ticks.start(20, [this] { tick(); });
    }
    bool finished() const { return next >= steps.size(); }
    const std::string &gaveUpAt() const { return stuck; }

private:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    static constexpr auto kPatience = std::chrono::seconds(20);

    void tick() {
        if (finished() || !stuck.empty())
            return;
        Step &step = steps[next];
        if (step.ready()) {
            ++next;
            lastProgress = std::chrono::steady_clock::now();
            step.act();
            return;
        }
        if (std::chrono::steady_clock::now() - lastProgress > kPatience) {
            stuck = step.name;
            std::fprintf(stderr, "gave up waiting for: %s\n", stuck.c_str());
        }
    }

    std::vector<Step> steps;
    size_t next = 0;
    std::string stuck;
    std::chrono::steady_clock::time_point lastProgress;
    platform::Timer ticks;
};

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
        for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.find("(pextor)") == std::string::npos)
                continue;
            // pid (comm) state ppid ...
            std::istringstream fields(line.substr(line.rfind(')') + 1));
            std::string state;
            int parent = 0;
            if (fields >> state >> parent && parent == ::getpid())
                return std::atoi(entry.path().filename().c_str());
        }
        return 0;
    }
    // True once the exporter has loaded the library of its window.
    static bool exporterLoadsItsWindow() {
        const int process = exporterProcess();
        if (process == 0)
            return false;
        std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
        std::stringstream text;
        text << maps.rdbuf();
        return text.str().find("pextor-preview.so") != std::string::npos;
    }
    // The actor's middle on the stage.
    static Point middleOf(Actor *actor) {
        int16_t x = 0, y = 0, w = 0, h = 0;
        actor->getPosition(x, y);
        actor->getSize(w, h);
        return {x + w / 2, y + h / 2};
    }
    bool covered(Point logical, const platform::Rect &by) {
        const Point p = toScreen(logical);
        return p.x >= by.left - kFrameMargin && p.x < by.right + kFrameMargin &&
               p.y >= by.top - kFrameMargin && p.y < by.bottom + kFrameMargin;
    }
    StageRoduzCore &stageCore() { return *windows->stage().stageCore(); }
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
// warning in its window. While the list is open the studio repaints a changed actor, a click on
// it is refused, and the studio says nothing; Escape closes the list, the studio then stays silent
// (the exporter has reported the failure itself, by its exit code) and takes clicks again.
TEST_F(KivoExportWaitTest, TheStudioRepaintsWhileTheExportersListIsOpen) {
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

    const uint32_t red = rgb(230, 20, 20);
    platform::ProgramWindow list;
    // The actor the test changes and clicks: one the exporter's window leaves in sight.
    auto *target = dynamic_cast<ColoredActor *>(lamp);
    ASSERT_NE(target, nullptr);
    const std::string warningsFile = designs + "/swf_export_warnings.txt";
    StepsDuringTheWait user;
    GiveUpGuard guard([&user] { return !user.gaveUpAt().empty(); }, kExporterWindowTitle);
    // The exporter starts, writes its warnings, loads its window and shows them: steps a busy
    // machine may take its time over.
    user.when(
            "the exporter started", [] { return exporterProcess() != 0; }, [] {})
        .when(
            "the exporter's warnings file", [&] { return std::filesystem::exists(warningsFile); },
            [] {})
        .when(
            "the exporter loading its window", [] { return exporterLoadsItsWindow(); }, [] {})
        .when(
            "the exporter's list of warnings", [&] { return exporterWindow(list); },
            [&] {
                if (covered(middleOf(target), list.screenRect))
                    target = dynamic_cast<ColoredActor *>(button);
                ASSERT_NE(target, nullptr);
                EXPECT_FALSE(covered(middleOf(target), list.screenRect))
                    << "the exporter's window hides both actors";
                target->setColor(red);
                stageCore().invalidateAll();
            })
        .when(
            "the changed actor painted on the stage",
            [&] {
                const Point p = toClient(middleOf(target));
                return stageImage().at(p.x, p.y) == red;
            },
            [&] {
                // The studio's windows refuse input while the exporter runs.
                platform::SyntheticInput::click(toScreen(middleOf(target)));
            })
        .when(
            "the exporter's list with the keyboard",
            [&] {
                if (platform::programWindowHasFocus(list.id))
                    return true;
                platform::activateProgramWindow(list.id);
                return false;
            },
            [&] { platform::SyntheticInput::press(platform::Key::Escape); })
        .when(
            "no word from the studio (the exporter has told the user itself)",
            [&] { return besideTheMainWindow().empty(); }, [] {});
    user.start();
    ASSERT_TRUE(chooseFromFirstMenu("Export to Macromedia Flash (*.swf)"));
    // The export command runs inside this wait: once the user has taken every step here, the
    // command has returned.
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() || !user.gaveUpAt().empty(); }, 90000));
    EXPECT_EQ(user.gaveUpAt(), "");

    // The exporter's outcome: warnings recorded and listed, no movie; the studio says nothing.
    EXPECT_FALSE(std::filesystem::exists(designs + "/media.swf"));
    const std::vector<uint8_t> warnings = document_test::readWholeFile(warningsFile);
    EXPECT_NE(std::string(warnings.begin(), warnings.end()).find("chime.wav"), std::string::npos);
    platform::ProgramWindow left;
    EXPECT_FALSE(exporterWindow(left));
    EXPECT_EQ(besideTheMainWindow(), std::vector<std::string>{});

    // The click given during the wait was dropped; a click now selects. (Off the first one's
    // place, so that the two never make a double click, which opens the actor's properties.)
    EXPECT_EQ(stageCore().selection.size(), 0u);
    const Point middle = middleOf(target);
    platform::SyntheticInput::click(toScreen({middle.x + 15, middle.y + 15}));
    EXPECT_TRUE(
        platform::Application::pumpUntil([&] { return stageCore().selection.size() == 1; }, 5000));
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
    // Teaches `user` to close the stand-in's window with Escape once `when` holds.
    static void closeStandIn(platform::ScriptedUser &user, platform::ProgramWindow &window,
                             std::function<bool()> when) {
        user.when(
                "the stand-in's window", [&window] { return standInWindow(window); }, [] {})
            .when(
                "the stand-in's window with the keyboard",
                [&window, when] {
                    if (!when())
                        return false;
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

// The limit is for an exporter at work; one whose window is up waits for its user: the wait goes
// on past the limit and ends with the code the program gives once its window is closed.
TEST_F(ExporterRunnerTest, AnExporterShowingAWindowIsWaitedForPastTheLimitUntilItEnds) {
    // Long enough for the stand-in to put its window up on a busy machine.
    constexpr int32_t kLimitMs = 10000;
    const auto started = std::chrono::steady_clock::now();
    platform::ProgramWindow window;
    platform::ScriptedUser user;
    GiveUpGuard guard([&user] { return !user.gaveUpAt().empty(); }, kStandInTitle);
    closeStandIn(user, window, [&] {
        return std::chrono::steady_clock::now() - started > std::chrono::milliseconds(kLimitMs);
    });
    user.start();
    const ExporterRun run = runner.run(standIn, ExporterRunner::Wait::ForEnd, kLimitMs);
    EXPECT_TRUE(user.finished()) << user.gaveUpAt();
    EXPECT_EQ(run.ended, ExporterRun::Ended::Exited);
    EXPECT_EQ(run.code, kStandInCode);
}

// A preview's window is the user's once it shows: the wait ends then, the program runs on.
TEST_F(ExporterRunnerTest, APreviewIsWaitedForUntilItsWindowShows) {
    // The stand-in closes by itself long after its window shows, and long before the limit: a
    // wait that looked past the window ends with the program.
    const ExporterRun run =
        runner.run({standIn[0], standIn[1], "20000"}, ExporterRunner::Wait::UntilIdle, 60000);
    EXPECT_EQ(run.ended, ExporterRun::Ended::StillRunning);
    platform::ProgramWindow window;
    EXPECT_TRUE(standInWindow(window));
    platform::ScriptedUser user;
    closeStandIn(user, window, [] { return true; });
    user.start();
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() && !standInWindow(window); }, 20000));
    EXPECT_EQ(user.gaveUpAt(), "");
}

// Without a window the limit holds: a program still at work then is left to run.
TEST_F(ExporterRunnerTest, AnExporterAtWorkWithoutAWindowIsLeftToRunAfterTheLimit) {
    const ExporterRun run = runner.run({"/bin/sleep", "5"}, ExporterRunner::Wait::ForEnd, 300);
    EXPECT_EQ(run.ended, ExporterRun::Ended::StillRunning);
}

} // namespace
