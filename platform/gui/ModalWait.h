#pragma once
// A wait for something outside the program (another program at work, a window of its own) that
// the user watches but cannot disturb: while the object lives the program's windows keep painting
// and its timers run, but they take no input, under the wait cursor. Input given meanwhile is
// dropped, not delivered once the wait is over. Without a display it only waits.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class ModalWait {
public:
    ModalWait();
    ~ModalWait();
    ModalWait(const ModalWait &) = delete;
    ModalWait &operator=(const ModalWait &) = delete;

    // Handles events until `done` answers true, asking it every `pollMs` milliseconds.
    void until(const std::function<bool()> &done, int32_t pollMs);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace platform
