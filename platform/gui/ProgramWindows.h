#pragma once
// Top-level windows of any program on this program's display, as the X server knows them: what a
// program started by this one shows (its list of warnings, a message box), and for window checks
// a way to hand such a window the keyboard. Without a display (or off X11) there are none.

#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ProgramWindow {
    // The window's number on the display.
    uint32_t id = 0;
    // The process that made it, as the window says (0 when it does not say).
    int processId = 0;
    std::string title;
    Rect screenRect;
};

// The viewable (mapped, on a mapped parent) top-level windows of every program, this one's too.
std::vector<ProgramWindow> shownProgramWindows();
// True when the process shows at least one top-level window now.
bool processShowsWindow(int processId);
// Asks the desktop to give the keyboard to that window: through the window manager when one
// runs, else directly. Returns at once; programWindowHasFocus tells when it happened.
void activateProgramWindow(uint32_t id);
// Asks the window manager to minimise that window, as its title bar's button does. Returns at
// once; the window leaves shownProgramWindows when it has happened.
void minimiseProgramWindow(uint32_t id);
// True when the keyboard goes to that window (or to a window inside it).
bool programWindowHasFocus(uint32_t id);

} // namespace platform
