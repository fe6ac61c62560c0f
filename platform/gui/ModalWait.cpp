#include "platform/gui/ModalWait.h"

#include "platform/gui/Application.h"
#include "platform/gui/BusyCursor.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <gdk/gdk.h>

#include <chrono>
#include <thread>

namespace platform {

struct ModalWait::Impl {
    BusyCursor busy;
    std::unique_ptr<wxWindowDisabler> disabler;
};

ModalWait::ModalWait() : impl(std::make_unique<Impl>()) {
    if (Application::current())
        impl->disabler = std::make_unique<wxWindowDisabler>();
}

ModalWait::~ModalWait() {
    if (!impl->disabler)
        return;
    // Clicks and keys the user gave during the wait are still queued: once the server has sent
    // everything, they are handled while the windows still refuse them.
    if (GdkDisplay *display = gdk_display_get_default())
        gdk_display_sync(display);
    Application::pump();
    impl->disabler.reset();
}

void ModalWait::until(const std::function<bool()> &done, int32_t pollMs) {
    if (done())
        return;
    if (!impl->disabler || !wxTheApp) {
        while (!done())
            std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
        return;
    }
    // A loop of its own, as a modal dialog runs one: paints, timers and other programs' windows
    // go on; the timer asks often enough that the end is noticed at once.
    wxGUIEventLoop loop;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        if (done())
            loop.ScheduleExit();
    });
    poll.Start(pollMs);
    loop.Run();
    poll.Stop();
}

} // namespace platform
