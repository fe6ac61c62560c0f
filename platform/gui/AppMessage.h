#pragma once
// What the main window shows its owner before the window the input is meant for sees it: keys
// pressed and released, mouse moves, a menu opening, a key pressed inside an open menu and a
// chosen command. The owner may take the message, and then nothing else sees it. Input meant
// for other top-level windows (dialogs) is not shown.

#include "platform/KeyEvent.h"

#include <cstdint>

namespace platform {

struct AppMessage {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MenuOpened,
        MenuKey,
        Command,
        // The window lost the keyboard to another: keys held now are released elsewhere.
        Deactivated
    };
    Kind kind = Kind::KeyDown;
    // The key and the modifier keys held (KeyDown, KeyUp, MenuKey).
    KeyEvent key;
    // The command's id (Command).
    int32_t id = 0;
};

} // namespace platform
