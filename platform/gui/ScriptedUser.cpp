#include "platform/gui/ScriptedUser.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/SyntheticInput.h"

#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

constexpr int kTickMs = 20;

using Clock = std::chrono::steady_clock;

} // namespace

struct ScriptedUser::State : public wxTimer {
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit State(ScriptedUser &user, int32_t patienceMs) : user(user), patienceMs(patienceMs) {}

    void Notify() override {
        if (givenUp) {
            closeEverything();
            return;
        }
        if (next >= steps.size()) {
            Stop();
            return;
        }
        Step &step = steps[next];
        if (step.ready()) {
            ++next;
            lastProgress = Clock::now();
            step.act();
            return;
        }
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress);
        if (waited.count() >= patienceMs) {
            givenUp = true;
            user.stuckStep = step.name;
            std::fprintf(stderr, "scripted user gave up waiting for: %s\n", step.name.c_str());
            closeEverything();
        }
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
    Clock::time_point lastProgress = Clock::now();
};

ScriptedUser::ScriptedUser(int32_t patienceMs)
    : state(std::make_unique<State>(*this, patienceMs)) {}

ScriptedUser::~ScriptedUser() { state->Stop(); }

ScriptedUser &ScriptedUser::when(const std::string &name, std::function<bool()> ready,
                                 std::function<void()> act) {
    state->steps.push_back({name, std::move(ready), std::move(act)});
    return *this;
}

void ScriptedUser::start() {
    state->lastProgress = Clock::now();
    state->Start(kTickMs);
}

bool ScriptedUser::finished() const { return state->next >= state->steps.size(); }

bool windowShown(const std::string &title, const std::string &message) {
    for (const ShownWindow &shown : shownWindows())
        if (shown.title == title && (message.empty() || shown.message == message))
            return true;
    return false;
}

} // namespace platform
