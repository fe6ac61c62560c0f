#include "platform/gui/Timer.h"

#include "platform/MessageService.h"

#include <wx/timer.h>

#include <algorithm>
#include <exception>

namespace platform {

struct Timer::Impl : public wxTimer {
    void Notify() override {
        // A copy: the handler may start the timer again with another one.
        std::function<void()> step = handler;
        if (!step)
            return;
        try {
            step();
        } catch (const std::exception &e) {
            showMessage(e.what(), "Error", MessageIcon::Error);
        } catch (...) {
            showMessage("An unexpected error occurred.", "Error", MessageIcon::Error);
        }
    }
    std::function<void()> handler;
};

Timer::Timer() : d(std::make_unique<Impl>()) {}

Timer::~Timer() { d->Stop(); }

void Timer::start(int32_t periodMs, std::function<void()> handler) {
    d->handler = std::move(handler);
    d->Start(std::max<int32_t>(periodMs, 1), wxTIMER_CONTINUOUS);
}

void Timer::stop() { d->Stop(); }

bool Timer::isRunning() const { return d->IsRunning(); }

} // namespace platform
