#pragma once
// A mouse event as a window hands it to the views: the point in the window's client (device)
// pixels and the state of the buttons and modifier keys at the time of the event.

#include "platform/Geometry.h"

#include <cstdint>

namespace platform {

// Bits of MouseEvent::flags and KeyEvent::flags.
constexpr uint32_t kMouseLeft = 0x0001;
constexpr uint32_t kMouseRight = 0x0002;
constexpr uint32_t kKeyShift = 0x0004;
constexpr uint32_t kKeyControl = 0x0008;
constexpr uint32_t kMouseMiddle = 0x0010;
constexpr uint32_t kKeyAlt = 0x0020;

struct MouseEvent {
    Point point;
    uint32_t flags = 0;

    bool has(uint32_t bit) const { return (flags & bit) != 0; }
};

} // namespace platform
