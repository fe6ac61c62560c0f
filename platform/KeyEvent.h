#pragma once
// A key pressed in a window: the key's code and the modifier keys held (the bits of
// platform/MouseEvent.h). Windows translate their toolkit's codes into these.

#include "platform/MouseEvent.h"

#include <cstdint>

namespace platform {

// Key codes; the values are those the views were designed with.
constexpr int32_t kKeyTab = 0x09;
constexpr int32_t kKeyEscape = 0x1B;
constexpr int32_t kKeyLeft = 0x25;
constexpr int32_t kKeyUp = 0x26;
constexpr int32_t kKeyRight = 0x27;
constexpr int32_t kKeyDown = 0x28;
constexpr int32_t kKeyF1 = 0x70;

struct KeyEvent {
    int32_t keyCode = 0;
    uint32_t flags = 0;

    bool has(uint32_t bit) const { return (flags & bit) != 0; }
};

} // namespace platform
