// How the program sees another program's window and waits for it, on a display of its own: a
// top-level window found however deep a window manager nests it in its frame, and input the user
// gives just as a wait for another program ends dropped with the wait, not delivered after it.

#include "platform/gui/ProgramWindows.h"
#include "platform/gui/Application.h"
#include "platform/gui/Form.h"
#include "platform/gui/ModalWait.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/SyntheticInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Last: the X headers' macros (None, Bool, Status) would break the test framework's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using platform::Application;

constexpr int kShowTimeoutMs = 10000;
// The process the made-up windows name as theirs: no process of the test has that number.
constexpr long kOtherProcess = 2147480000;

// Windows made on a connection of their own, as another program and its window manager make
// them: the outermost (the frame) directly under the root, each next one inside the one before,
// the last one the program's window naming its process. All are shown until the object goes.
class NestedWindows {
public:
    explicit NestedWindows(int levels) : display(XOpenDisplay(nullptr)) {
        if (!display)
            return;
        XSetWindowAttributes attributes{};
        // Left alone by a window manager, as a manager's own frame is.
        attributes.override_redirect = True;
        attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
        Window parent = DefaultRootWindow(display);
        for (int level = 0; level < levels; ++level) {
            const int inset = level == 0 ? 100 : 5;
            parent = XCreateWindow(display, parent, inset, inset, 200 - 10 * level,
                                   150 - 10 * level, 0, CopyFromParent, InputOutput, CopyFromParent,
                                   CWOverrideRedirect | CWBackPixel, &attributes);
            if (level == 0)
                outermost = parent;
            else
                XMapWindow(display, parent);
        }
        const long process = kOtherProcess;
        XChangeProperty(display, parent, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char *>(&process), 1);
        XStoreName(display, parent, "Nested program window");
        XMapWindow(display, outermost);
        XSync(display, False);
    }
    ~NestedWindows() {
        if (!display)
            return;
        XDestroyWindow(display, outermost);
        XCloseDisplay(display);
    }
    NestedWindows(const NestedWindows &) = delete;
    NestedWindows &operator=(const NestedWindows &) = delete;

    bool made() const { return display && outermost; }

private:
    Display *display;
    Window outermost = 0;
};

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
            NestedWindows windows(row.levels);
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
    ::testing::InitGoogleTest(&argc, argv);
    if (!Application::start("Kivo program windows check")) {
        std::fprintf(stderr, "no display could be opened\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
