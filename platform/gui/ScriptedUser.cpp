#include "platform/gui/ScriptedUser.h"

#include "platform/gui/Application.h"
#include "platform/gui/ChildProcess.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/ProgramWindows.h"
#include "platform/gui/SyntheticInput.h"

#include <wx/timer.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

constexpr int kTickMs = 20;
// After giving up, how long a started program has to end on SIGTERM before it is killed.
constexpr auto kEndingTime = std::chrono::seconds(3);

using Clock = std::chrono::steady_clock;

} // namespace

struct ScriptedUser::State : public wxTimer {
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
        // After this long without the next step's condition, the step acts once more.
        int32_t retryAfterMs = 0;
        // How long the step waits for its condition; 0: the user's patience.
        int32_t patienceMs = 0;
    };

    explicit State(ScriptedUser &user, int32_t patienceMs) : user(user), patienceMs(patienceMs) {}

    void Notify() override {
        if (givenUp) {
            if (!killed && Clock::now() - gaveUpAt >= kEndingTime) {
                killed = true;
                signalStartedPrograms(SIGKILL);
            }
            closeEverything();
            return;
        }
        if (next >= steps.size()) {
            Stop();
            return;
        }
        Step &step = steps[next];
        // A step acts on a still screen only: input sent while a window is on its way to the
        // display, or while a modal loop hands over to the dialog beneath, is lost.
        if (step.ready() && inputSettled()) {
            ++next;
            retried = false;
            lastProgress = Clock::now();
            step.act();
            return;
        }
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress);
        if (next > 0 && steps[next - 1].retryAfterMs > 0 && !retried &&
            waited.count() >= steps[next - 1].retryAfterMs) {
            // Nothing came of the last step while the screen it acted on is still there: a
            // click or key the window did not take. It acts once more.
            Step &last = steps[next - 1];
            if (last.ready() && inputSettled()) {
                retried = true;
                std::fprintf(stderr, "scripted user: nothing came of \"%s\"; acting once more\n",
                             last.name.c_str());
                last.act();
                return;
            }
        }
        if (waited.count() >= (step.patienceMs > 0 ? step.patienceMs : patienceMs))
            giveUp(step.name);
    }

    void giveUp(const std::string &stepName) {
        givenUp = true;
        gaveUpAt = Clock::now();
        Application::abandonWaits(true);
        std::string screen = describeShownWindows();
        for (const ProgramWindow &window : shownProgramWindows())
            if (window.processId != ::getpid())
                screen +=
                    "\n\"" + window.title + "\" of process " + std::to_string(window.processId);
        user.stuckStep = stepName + "; on the screen:\n" + screen;
        std::fprintf(stderr, "scripted user gave up waiting for: %s; on the screen:\n%s\n",
                     stepName.c_str(), screen.c_str());
        // What the check started (the exporter waited for, say) ends now: a wait of the program
        // for it ends with it, and no window of it is left for the next check.
        const int ended = signalStartedPrograms(SIGTERM);
        if (ended > 0)
            std::fprintf(stderr, "scripted user ended %d program(s) started by the check\n", ended);
        closeEverything();
    }

    // Escape to an open menu or message box, else Cancel to the innermost running dialog.
    void closeEverything() {
        if (PopupMenu::isOpen()) {
            SyntheticInput::press(Key::Escape);
            return;
        }
        for (const ShownWindow &shown : shownWindows())
            if (!shown.message.empty() && focusShownWindow(shown.title)) {
                SyntheticInput::press(Key::Escape);
                return;
            }
        if (Dialog *dialog = Dialog::running())
            dialog->end(kIdCancel);
    }

    ScriptedUser &user;
    int32_t patienceMs;
    std::vector<Step> steps;
    size_t next = 0;
    bool givenUp = false;
    Clock::time_point gaveUpAt;
    // Started programs still running some time after the give-up have been killed.
    bool killed = false;
    // The last step has acted a second time (reset by each new step).
    bool retried = false;
    Clock::time_point lastProgress = Clock::now();
};

ScriptedUser::ScriptedUser(int32_t patienceMs)
    : state(std::make_unique<State>(*this, patienceMs)) {}

ScriptedUser::~ScriptedUser() {
    state->Stop();
    if (state->givenUp)
        Application::abandonWaits(false);
}

ScriptedUser &ScriptedUser::when(const std::string &name, std::function<bool()> ready,
                                 std::function<void()> act) {
    state->steps.push_back({name, std::move(ready), std::move(act)});
    return *this;
}

ScriptedUser &ScriptedUser::orRetryAfter(int32_t ms) {
    if (!state->steps.empty())
        state->steps.back().retryAfterMs = ms;
    return *this;
}

ScriptedUser &ScriptedUser::waitingUpTo(int32_t ms) {
    if (!state->steps.empty())
        state->steps.back().patienceMs = ms;
    return *this;
}

void ScriptedUser::start() {
    state->lastProgress = Clock::now();
    state->Start(kTickMs);
}

bool ScriptedUser::finished() const { return state->next >= state->steps.size(); }

int32_t ScriptedUser::wholePatienceMs() const {
    int32_t total = state->patienceMs;
    for (const State::Step &step : state->steps)
        total += step.patienceMs > 0 ? step.patienceMs : state->patienceMs;
    return total;
}

bool windowShown(const std::string &title, const std::string &message) {
    for (const ShownWindow &shown : shownWindows())
        if (shown.title == title && (message.empty() || shown.message == message))
            return true;
    return false;
}

} // namespace platform
