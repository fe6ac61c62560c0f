#pragma once
// A user's steps for checks of windows that run message loops of their own (modal dialogs,
// message boxes, pop-up menus): each step waits until its condition holds and the screen is
// still (inputSettled: no window on its way to the display, the window that takes the input
// enabled and drawn), then acts once. A timer drives the steps from whichever loop is running,
// so no step ever blocks a loop.
//
// When no step has been taken for `patienceMs`, the user gives up: the step it waited for is
// recorded with the windows on the screen (other programs' too), the programs this one started
// are ended, every running dialog, box and menu is closed with Escape or Cancel, and the check's
// waits (Application::pumpUntil) end at once while the user lives, so a broken check fails
// within seconds instead of hanging.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class ScriptedUser {
public:
    // Patience with a step of this program (a window of its own to show, a click to be taken).
    static constexpr int32_t kPatienceMs = 20000;
    // Patience with a step that waits for another program (the exporter's list or preview, a
    // second studio, the desktop's opener): as long as the studio itself waits for the exporter.
    static constexpr int32_t kOtherProgramPatienceMs = 60000;

    explicit ScriptedUser(int32_t patienceMs = kPatienceMs);
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser &) = delete;
    ScriptedUser &operator=(const ScriptedUser &) = delete;

    // Adds a step: once `ready` answers true, `act` runs. The first step waits for start().
    ScriptedUser &when(const std::string &name, std::function<bool()> ready,
                       std::function<void()> act);
    // The last step added acts once more when, `ms` after it acted, the next step's condition
    // still fails while its own still holds: a click or key that the window did not take. Only
    // for acts that do no harm when repeated after all (a click on a button that opens or
    // closes a window).
    ScriptedUser &orRetryAfter(int32_t ms);
    // The last step added waits up to `ms` for its condition instead of the user's patience: a
    // step that waits for another program gets kOtherProgramPatienceMs.
    ScriptedUser &waitingUpTo(int32_t ms);
    // Starts working through the steps in order.
    void start();
    // True when every step has been taken.
    bool finished() const;
    // How long the whole script may take: each step's patience, and the user's once more for
    // what follows the last act (a dialog closing). A check waiting for the script waits this
    // long (a give-up ends its wait at once), never one step's patience for all the steps.
    int32_t wholePatienceMs() const;
    // The step the user gave up waiting for; empty when it did not give up.
    const std::string &gaveUpAt() const { return stuckStep; }

    struct State;

private:
    std::unique_ptr<State> state;
    std::string stuckStep;
};

// True when a top-level window with that title is on the screen; with a non-empty message, only
// a message box showing that message counts.
bool windowShown(const std::string &title, const std::string &message = "");

} // namespace platform
