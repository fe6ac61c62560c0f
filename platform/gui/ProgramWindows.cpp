/*
 * Lists, activates, minimises and checks the focus of top-level windows on the X display that GDK
 * opened, talking to the X server directly. shownProgramWindows hands the root's children to Walk,
 * which records a viewable window carrying WM_STATE or _NET_WM_PID and otherwise descends a
 * bounded depth. Each function gets the display from displayOfProgram and does nothing without
 * one. It then keeps an ErrorTrap alive for all its requests, because the windows belong to other
 * processes and may vanish between two requests.
 */
#include "platform/gui/ProgramWindows.h"

#include "platform/gui/Application.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

namespace platform {

namespace {

// How deep below the root a program's top-level window may sit: directly under the root without
// a window manager, inside the manager's frame (and its inner window) with one.
constexpr int kClientDepth = 3;

// _NET_ACTIVE_WINDOW's source indication for a request on the user's behalf (a pager, a task
// bar): window managers honour it without their focus-stealing checks.
constexpr long kUserRequest = 2;

// Null when no Application exists or GDK's default display is not an X11 one, as in a Wayland
// session.
Display *displayOfProgram() {
    if (!Application::current())
        return nullptr;
    GdkDisplay *display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display))
        return nullptr;
    return gdk_x11_display_get_xdisplay(display);
}

// Windows may vanish while they are looked at: errors about them are expected and ignored.
class ErrorTrap {
public:
    // Errors from requests made while the trap lives are collected and dropped instead of reaching
    // the default X error handler, so the trap must outlive every request of its scope.
    ErrorTrap() : display(gdk_display_get_default()) { gdk_x11_display_error_trap_push(display); }
    ~ErrorTrap() { gdk_x11_display_error_trap_pop_ignored(display); }
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

private:
    GdkDisplay *display;
};

// One descent's results, from whatever window visitChildren is first given; the atoms are interned
// once per walk.
class Walk {
public:
    explicit Walk(Display *display)
        : display(display), root(DefaultRootWindow(display)),
          pidAtom(XInternAtom(display, "_NET_WM_PID", False)),
          stateAtom(XInternAtom(display, "WM_STATE", False)),
          nameAtom(XInternAtom(display, "_NET_WM_NAME", False)),
          utf8Atom(XInternAtom(display, "UTF8_STRING", False)) {}

    std::vector<ProgramWindow> found;

    // depth is the level of parent's children, with the root's children at 1. A manager's frame
    // (1) holding an inner window (2) holding the client (3) still reaches the client, but an
    // unmarked depth-3 window is not searched further. A failed query, such as for a parent that
    // has gone, skips the branch.
    void visitChildren(Window parent, int depth) {
        Window rootReturn = 0, parentReturn = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, parent, &rootReturn, &parentReturn, &children, &count))
            return;
        for (unsigned int i = 0; i < count; ++i)
            visit(children[i], depth);
        if (children)
            XFree(children);
    }

private:
    Display *display;
    Window root;
    Atom pidAtom, stateAtom, nameAtom, utf8Atom;

    // A window that is unmapped, or sits under an unmapped ancestor, is skipped together with
    // everything below it.
    void visit(Window window, int depth) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes) ||
            attributes.map_state != IsViewable)
            return;
        int processId = 0;
        const bool namesProcess = readProcessId(window, processId);
        // A window manager marks the programs' windows with WM_STATE; a program's toolkit names
        // its process on them. Either way the window is a program's top-level window.
        if (namesProcess || hasProperty(window, stateAtom)) {
            ProgramWindow shown;
            shown.id = static_cast<uint32_t>(window);
            shown.processId = processId;
            shown.title = titleOf(window);
            int x = 0, y = 0;
            Window child = 0;
            // The origin mapped to root coordinates is the screen position of the client area,
            // inside any frame; right and bottom are one past the last pixel, so (100,50) at
            // 640x480 gives {100,50,740,530}.
            XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
            shown.screenRect = {x, y, x + attributes.width, y + attributes.height};
            found.push_back(shown);
            // A program's own child windows are never listed separately.
            return;
        }
        if (depth < kClientDepth)
            visitChildren(window, depth + 1);
    }

    // One long of any type is enough, since only existence matters: X reports a missing property
    // with type None.
    bool hasProperty(Window window, Atom property) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        const bool found =
            XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type,
                               &format, &items, &after, &data) == Success &&
            type != None;
        if (data)
            XFree(data);
        return found;
    }

    bool readProcessId(Window window, int &processId) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        bool found = false;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            type == XA_CARDINAL && format == 32 && items == 1 && data) {
            // Format-32 properties come as longs, whatever their width on the wire.
            processId = static_cast<int>(*reinterpret_cast<unsigned long *>(data));
            found = true;
        }
        if (data)
            XFree(data);
        return found;
    }

    // Prefers _NET_WM_NAME in UTF-8, read up to 1024 longs (4096 bytes), where items counts bytes
    // because the format is 8. An empty or missing value falls back to WM_NAME through XFetchName,
    // and a window with neither gets an empty title.
    std::string titleOf(Window window) {
        std::string title;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, window, nameAtom, 0, 1024, False, utf8Atom, &type, &format,
                               &items, &after, &data) == Success &&
            type == utf8Atom && format == 8 && data)
            title.assign(reinterpret_cast<const char *>(data), items);
        if (data)
            XFree(data);
        if (!title.empty())
            return title;
        char *name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
        return title;
    }
};

} // namespace

std::vector<ProgramWindow> shownProgramWindows() {
    Display *display = displayOfProgram();
    if (!display)
        return {};
    ErrorTrap trap;
    Walk walk(display);
    walk.visitChildren(DefaultRootWindow(display), 1);
    return walk.found;
}

bool processShowsWindow(int processId) {
    // Windows that name no process carry 0, so a zero id would match those instead of a process.
    if (processId <= 0)
        return false;
    for (const ProgramWindow &window : shownProgramWindows())
        if (window.processId == processId)
            return true;
    return false;
}

void activateProgramWindow(uint32_t id) {
    Display *display = displayOfProgram();
    if (!display)
        return;
    ErrorTrap trap;
    const Window root = DefaultRootWindow(display);
    const Window window = static_cast<Window>(id);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    // A window id in _NET_SUPPORTING_WM_CHECK on the root marks a running EWMH window manager, and
    // this decides how the window is activated.
    const bool managed =
        XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                           0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                           &data) == Success &&
        type == XA_WINDOW && items == 1;
    if (data)
        XFree(data);
    if (managed) {
        // Sent to the root with the substructure masks so that the manager, which redirects that
        // window's substructure, receives it. The target goes in the window field.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = kUserRequest;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        // With no manager, nothing else stacks or focuses windows. RevertToParent moves the focus
        // to the parent if the window is unmapped later.
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    // Requests are only buffered until flushed, and no reply is awaited.
    XFlush(display);
}

void minimiseProgramWindow(uint32_t id) {
    Display *display = displayOfProgram();
    if (!display)
        return;
    ErrorTrap trap;
    // XIconifyWindow sends a WM_CHANGE_STATE request to the root, which leaves the change to the
    // window manager.
    XIconifyWindow(display, static_cast<Window>(id), DefaultScreen(display));
    XFlush(display);
}

bool programWindowHasFocus(uint32_t id) {
    Display *display = displayOfProgram();
    if (!display)
        return false;
    ErrorTrap trap;
    Window focus = 0;
    int revert = 0;
    // The focus is often on a child of the top-level window, so the loop climbs through the
    // parents until it meets the id or reaches the root.
    XGetInputFocus(display, &focus, &revert);
    const Window root = DefaultRootWindow(display);
    // PointerRoot (1) and None (0) name no window.
    for (Window window = focus; window > PointerRoot && window != root;) {
        if (window == static_cast<Window>(id))
            return true;
        Window rootReturn = 0, parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        // A window that vanished during the climb ends it with false.
        if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        window = parent;
    }
    return false;
}

} // namespace platform
