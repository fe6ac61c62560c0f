// How the program sees another program's window and waits for it, on a display of its own: a
// top-level window found however deep a window manager nests it in its frame, and input the user
// gives just as a wait for another program ends dropped with the wait, not delivered after it.

#include "platform/gui/ProgramWindows.h"
#include "platform/gui/Application.h"
#include "platform/gui/Form.h"
#include "platform/gui/ModalWait.h"
#include "platform/gui/NestedProgramWindow.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/SyntheticInput.h"

#include <gtest/gtest.h>

#include "../../gui/ToolkitChecks.h"

#include <cstdio>
#include <cstdlib>


namespace {

using platform::Application;

constexpr int kShowTimeoutMs = 10000;
// The process the made-up windows name as theirs: no process of the test has that number.
constexpr long kOtherProcess = 2147480000;

// A program's window directly under the root (no window manager), in its manager's frame, and
// two levels below the frame (a manager with an inner window between frame and client): each is
// found as that process's window, and goes with it.
TEST(ProgramWindowsTest, AProgramsWindowIsFoundHoweverDeepItsManagerNestsIt) {
    const struct {
        const char *name;
        int levels;
    } rows[] = {
        {"directly under the root", 1},
        {"in its manager's frame", 2},
        {"two levels below its manager's frame", 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        {
            platform::NestedProgramWindow windows(row.levels, kOtherProcess);
            ASSERT_TRUE(windows.made());
            EXPECT_TRUE(Application::pumpUntil(
                [] { return platform::processShowsWindow(kOtherProcess); }, kShowTimeoutMs));
        }
        EXPECT_TRUE(Application::pumpUntil(
            [] { return !platform::processShowsWindow(kOtherProcess); }, kShowTimeoutMs));
    }
}

// A click given the moment a wait for another program ends is still on its way from the display
// server: it is dropped with the wait's other input, not delivered once the window takes input
// again. A click after the wait is taken.
TEST(ModalWaitTest, InputGivenAsTheWaitEndsIsDroppedAndInputAfterItIsTaken) {
    platform::Form form("Kivo wait check", {300, 200});
    int clicks = 0;
    platform::PushButton button(form, {50, 50, 250, 150}, "Count", [&] { ++clicks; });
    form.show();
    ASSERT_TRUE(Application::pumpUntil(
        [&] { return form.hasBeenShown() && platform::inputSettled(); }, kShowTimeoutMs));
    const platform::Point middle = button.clientToScreen({100, 50});
    // The button takes a click: the check can see one.
    platform::SyntheticInput::click(middle);
    ASSERT_TRUE(Application::pumpUntil([&] { return clicks == 1; }, kShowTimeoutMs));

    {
        platform::ModalWait wait;
        wait.until(
            [&] {
                platform::SyntheticInput::click(middle);
                return true;
            },
            20);
    }
    // Input reaches the window in the order given: once the later click has been taken, the one
    // given as the wait ended has been handled too, or dropped.
    platform::SyntheticInput::click(middle);
    ASSERT_TRUE(Application::pumpUntil([&] { return clicks >= 2; }, kShowTimeoutMs));
    Application::pump();
    EXPECT_EQ(clicks, 2) << "the click given as the wait ended was delivered after it";
}

} // namespace

int main(int argc, char **argv) {
    return gui_test::runWindowTests(argc, argv, "Kivo program windows check");
}
