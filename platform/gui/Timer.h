#pragma once
// A repeating timer on the user-interface thread: each period it runs its handler from the
// event loop that is running (modal loops included). No exception leaves the handler.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    // Starts, or starts again with the new period (ms, at least 1) and handler.
    void start(int32_t periodMs, std::function<void()> handler);
    void stop();
    bool isRunning() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace platform
