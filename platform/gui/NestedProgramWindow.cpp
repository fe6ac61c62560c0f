/*
 * Opens a display connection of its own and builds a chain of override-redirect windows under the
 * root, each created inside the one before. The innermost gets the _NET_WM_PID property and a
 * name. The outermost is mapped last, and destroying it removes the whole chain.
 */
#include "platform/gui/NestedProgramWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

struct NestedProgramWindow::Impl {
    Display *display = nullptr;
    Window outermost = 0;
};

NestedProgramWindow::NestedProgramWindow(int levels, long process) : impl(new Impl) {
    Display *display = XOpenDisplay(nullptr);
    impl->display = display;
    if (!display)
        return;
    XSetWindowAttributes attributes{};
    // Left alone by a window manager, as a manager's own frame is.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    Window parent = DefaultRootWindow(display);
    for (int level = 0; level < levels; ++level) {
        // Only the outermost sits 100 pixels into the root, and each inner window is 5 pixels in
        // and 10 smaller than the level before: with 3 levels the sizes are 200x150, 190x140 and
        // 180x130.
        const int inset = level == 0 ? 100 : 5;
        parent = XCreateWindow(display, parent, inset, inset, 200 - 10 * level, 150 - 10 * level,
                               0, CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixel, &attributes);
        // Inner levels are mapped now, but the outermost is mapped only once the whole tree and
        // its property are in place.
        if (level == 0)
            impl->outermost = parent;
        else
            XMapWindow(display, parent);
    }
    // Xlib takes format-32 data as an array of long, so the one item is read straight from
    // `process`.
    XChangeProperty(display, parent, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(&process), 1);
    XStoreName(display, parent, "Nested program window");
    XMapWindow(display, impl->outermost);
    XSync(display, False);
}

NestedProgramWindow::~NestedProgramWindow() {
    if (!impl->display)
        return;
    // Destroying the outermost window destroys every window inside it too.
    if (impl->outermost)
        XDestroyWindow(impl->display, impl->outermost);
    XCloseDisplay(impl->display);
}

bool NestedProgramWindow::made() const { return impl->display && impl->outermost; }

} // namespace platform
