#include "platform/gui/Timer.h"

#include "platform/gui/ControlImpl.h"

#include <wx/timer.h>

#include <algorithm>

namespace platform {

struct Timer::Impl : public wxTimer {
    void Notify() override {
        // A copy: the handler may start the timer again with another one.
        std::function<void()> step = handler;
        if (step)
            runGuarded(step);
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
