#pragma once
// A window that another program seems to show, made on a display connection of its own and
// nested as a window manager nests a client in its frame: the outermost window (the frame) under
// the root, each next level inside the one before, the innermost naming the given process. For
// checks of how the program finds other programs' windows. Shown until the object goes.

#include <memory>

namespace platform {

class NestedProgramWindow {
public:
    // levels: 1 puts the program's window directly under the root; each further level adds one
    // window between the frame and it.
    NestedProgramWindow(int levels, long process);
    ~NestedProgramWindow();
    NestedProgramWindow(const NestedProgramWindow &) = delete;
    NestedProgramWindow &operator=(const NestedProgramWindow &) = delete;

    // False when the display could not be opened.
    bool made() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace platform
