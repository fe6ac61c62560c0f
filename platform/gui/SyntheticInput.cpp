/*
 * Drives the program's own windows as a user would, and reports what those windows show.
 * SyntheticInput sends keys, text and mouse actions through the wx UI action simulator, one call
 * at a time. QueuedInput looks up the XTest and Xlib calls at run time, queues a whole gesture on
 * the X display and flushes it once, so the event loop cannot run between its parts. A second
 * group walks GTK's top-level windows: it tells whether a titled window is mapped, drawn, enabled,
 * free of another window's grab and focused, asking for focus when needed, and it lists windows,
 * widget areas and pop-up menu entries with their screen rectangles. The readiness checks keep
 * their state as data tagged on each GTK window object, and the window queries give an empty or
 * neutral answer when there is no current Application.
 */
#include "platform/gui/SyntheticInput.h"

#include "platform/gui/Application.h"
#include "platform/gui/ControlImpl.h"

#include <wx/textentry.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <chrono>
#include <cstdint>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace platform {

namespace {

// Scroll Lock locks (and lights its indicator) only when the keyboard map gives its key a
// modifier, as the desktops' maps do; a bare X server's map gives it none. The first free one
// of Mod1 to Mod5 is given.
void giveScrollLockAModifier() {
    // Only an X11 display has a modifier map to edit; under another GDK backend the key is left as
    // it is.
    GdkDisplay *shown = gdk_display_get_default();
    if (!shown || !GDK_IS_X11_DISPLAY(shown))
        return;
    Display *display = GDK_DISPLAY_XDISPLAY(shown);
    const KeyCode key = XKeysymToKeycode(display, XK_Scroll_Lock);
    XModifierKeymap *map = XGetModifierMapping(display);
    // Nothing is changed when the keyboard has no Scroll Lock key (key code 0) or the server gives
    // no map.
    if (!key || !map)
        return;
    // The map holds 8 modifiers (Shift, Lock, Control, Mod1 to Mod5) in rows of max_keypermod key
    // codes, and zero marks an empty slot; with 2 per modifier, Mod1 (index 3) takes slots 6 and
    // 7.
    const int perModifier = map->max_keypermod;
    bool bound = false;
    // A key already bound to any modifier leaves the map untouched, so repeated presses do not
    // remap it again.
    for (int i = 0; i < 8 * perModifier; ++i)
        bound = bound || map->modifiermap[i] == key;
    // The !bound test ends the search once the first free modifier row has taken the key.
    for (int modifier = Mod1MapIndex; !bound && modifier <= Mod5MapIndex; ++modifier) {
        bool free = true;
        for (int k = 0; k < perModifier; ++k)
            free = free && map->modifiermap[modifier * perModifier + k] == 0;
        if (!free)
            continue;
        // The returned map is kept because the call may hand back a different map from the one
        // passed in.
        map = XInsertModifiermapEntry(map, key, modifier);
        XSetModifierMapping(display, map);
        bound = true;
    }
    XFreeModifiermap(map);
    // Waits until the server has applied the new mapping, so the simulated press that follows
    // already sees it.
    XSync(display, False);
}

} // namespace

void SyntheticInput::press(Key key, bool withShift) {
    // Each Key maps to a wx key code; this initial value only covers a value the switch does not
    // list.
    int code = WXK_RETURN;
    switch (key) {
    case Key::Enter:
        code = WXK_RETURN;
        break;
    case Key::Escape:
        code = WXK_ESCAPE;
        break;
    case Key::Tab:
        code = WXK_TAB;
        break;
    case Key::Space:
        code = WXK_SPACE;
        break;
    case Key::Up:
        code = WXK_UP;
        break;
    case Key::Down:
        code = WXK_DOWN;
        break;
    case Key::Left:
        code = WXK_LEFT;
        break;
    case Key::Right:
        code = WXK_RIGHT;
        break;
    case Key::F1:
        code = WXK_F1;
        break;
    case Key::F10:
        code = WXK_F10;
        break;
    case Key::CapsLock:
        code = WXK_CAPITAL;
        break;
    case Key::NumLock:
        code = WXK_NUMLOCK;
        break;
    case Key::ScrollLock:
        // Done just before the press so the simulated key toggles the lock; the changed mapping
        // stays on the server afterwards.
        giveScrollLockAModifier();
        code = WXK_SCROLL;
        break;
    case Key::Delete:
        code = WXK_DELETE;
        break;
    case Key::Backspace:
        code = WXK_BACK;
        break;
    case Key::Home:
        code = WXK_HOME;
        break;
    case Key::End:
        code = WXK_END;
        break;
    case Key::PageUp:
        code = WXK_PAGEUP;
        break;
    case Key::PageDown:
        code = WXK_PAGEDOWN;
        break;
    }
    // Char sends the press and the release, with Shift held around them when asked.
    wxUIActionSimulator().Char(code, withShift ? wxMOD_SHIFT : wxMOD_NONE);
}

void SyntheticInput::pressWithControl(char letter) {
    // The simulator takes letters as their upper-case key codes.
    const int code = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
    // Ctrl+c is thus sent as the key 'C' with Control held, not as a shifted letter.
    wxUIActionSimulator().Char(code, wxMOD_CONTROL);
}

// Goes key by key through the simulator rather than writing into a control, so key handlers see
// each press.
void SyntheticInput::type(const std::string &text) { wxUIActionSimulator().Text(text.c_str()); }

// Walks up from the focused window to the first ancestor that is a wxTextEntry, stopping at the
// top-level window; with no focused window the loop never runs and false is returned.
bool SyntheticInput::commitText(const std::string &utf8) {
    wxWindow *focused = wxWindow::FindFocus();
    // A drop-down's edit is a child of the drop-down.
    for (wxWindow *w = focused; w; w = w->GetParent()) {
        if (auto *entry = dynamic_cast<wxTextEntry *>(w)) {
            // Inserted at the caret without key events, so characters that no key could type still
            // arrive.
            entry->WriteText(toWxUtf8(utf8));
            return true;
        }
        if (w->IsTopLevel())
            break;
    }
    return false;
}

// The pointer is moved first so the click lands at the point, because MouseClick acts where the
// pointer already is.
void SyntheticInput::click(Point screenPoint) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(screenPoint.x, screenPoint.y);
    simulator.MouseClick();
}

void SyntheticInput::moveMouse(Point screenPoint) {
    wxUIActionSimulator().MouseMove(screenPoint.x, screenPoint.y);
}

void SyntheticInput::rightClick(Point screenPoint) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(screenPoint.x, screenPoint.y);
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
}

void SyntheticInput::doubleClick(Point screenPoint) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(screenPoint.x, screenPoint.y);
    simulator.MouseDblClick();
}

// Press and release are separate calls, so a caller can move the mouse between them for a drag.
void SyntheticInput::pressLeft() { wxUIActionSimulator().MouseDown(); }

void SyntheticInput::releaseLeft() { wxUIActionSimulator().MouseUp(); }

namespace {

// The input extension's calls, found in the libraries the toolkit has loaded (the toolkit links
// the extension for its own simulator), so no development package is needed to build.
struct XTestCalls {
    using FakeKey = int (*)(Display *, unsigned int, int, unsigned long);
    using FakeButton = int (*)(Display *, unsigned int, int, unsigned long);
    using FakeMotion = int (*)(Display *, int, int, int, unsigned long);
    using KeysymToKeycode = KeyCode (*)(Display *, KeySym);
    using Flush = int (*)(Display *);
    // Each pointer stays null until get() finds it, and ready() needs all five calls and the
    // display.
    FakeKey fakeKey = nullptr;
    FakeButton fakeButton = nullptr;
    FakeMotion fakeMotion = nullptr;
    KeysymToKeycode keycodeOf = nullptr;
    Flush flush = nullptr;
    Display *display = nullptr;

    // Resolved once, on first use, through a function-local static, so a failed lookup stays
    // failed for the life of the process.
    static XTestCalls &get() {
        static XTestCalls calls = [] {
            XTestCalls c;
            // RTLD_NOLOAD takes the copy already loaded in the process; the library is loaded
            // fresh only when it is absent.
            void *xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_NOLOAD);
            if (!xtest)
                xtest = dlopen("libXtst.so.6", RTLD_NOW);
            // The handles are never closed, so the resolved function pointers stay valid.
            void *x11 = dlopen("libX11.so.6", RTLD_NOW);
            // Without either library every pointer stays null and ready() answers false.
            if (!xtest || !x11)
                return c;
            c.fakeKey = reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent"));
            c.fakeButton = reinterpret_cast<FakeButton>(dlsym(xtest, "XTestFakeButtonEvent"));
            c.fakeMotion = reinterpret_cast<FakeMotion>(dlsym(xtest, "XTestFakeMotionEvent"));
            c.keycodeOf = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
            c.flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
            // The display is read only at first use; if GDK has no X11 display then, display stays
            // null for good.
            GdkDisplay *shown = gdk_display_get_default();
            if (shown && GDK_IS_X11_DISPLAY(shown))
                c.display = gdk_x11_display_get_xdisplay(shown);
            return c;
        }();
        return calls;
    }
    bool ready() const {
        return fakeKey && fakeButton && fakeMotion && keycodeOf && flush && display;
    }
    // Screen -1 means the current screen, and delay 0 means at once; the point is in desktop
    // coordinates.
    void move(Point p) { fakeMotion(display, -1, p.x, p.y, 0); }
    void button(int number, bool down) { fakeButton(display, number, down, 0); }
    // A symbol with no key code in the current keyboard map (code 0) is dropped without a sound.
    void key(KeySym symbol, bool down) {
        const KeyCode code = keycodeOf(display, symbol);
        if (code)
            fakeKey(display, code, down, 0);
    }
    void tap(KeySym symbol) {
        key(symbol, true);
        key(symbol, false);
    }
};

// Mirrors the wx switch in SyntheticInput::press; PageUp and PageDown are X's Prior and Next.
KeySym keysymOf(Key key) {
    switch (key) {
    case Key::Enter:
        return XK_Return;
    case Key::Escape:
        return XK_Escape;
    case Key::Tab:
        return XK_Tab;
    case Key::Space:
        return XK_space;
    case Key::Up:
        return XK_Up;
    case Key::Down:
        return XK_Down;
    case Key::Left:
        return XK_Left;
    case Key::Right:
        return XK_Right;
    case Key::F1:
        return XK_F1;
    case Key::F10:
        return XK_F10;
    case Key::CapsLock:
        return XK_Caps_Lock;
    case Key::NumLock:
        return XK_Num_Lock;
    case Key::ScrollLock:
        return XK_Scroll_Lock;
    case Key::Delete:
        return XK_Delete;
    case Key::Backspace:
        return XK_BackSpace;
    case Key::Home:
        return XK_Home;
    case Key::End:
        return XK_End;
    case Key::PageUp:
        return XK_Prior;
    case Key::PageDown:
        return XK_Next;
    }
    // Reached only for a value outside the enumeration.
    return XK_Escape;
}

// Lower-case letters and digits have key symbols equal to their ASCII codes.
KeySym keysymOfCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return KeySym(c);
    // Capitals become their lower-case symbol and are sent without Shift, so 'A' types 'a'.
    if (c >= 'A' && c <= 'Z')
        return KeySym(c - 'A' + 'a');
    // Any other character, punctuation included, becomes a space.
    return XK_space;
}

// Sends what `send` queues on the display, flushed in one piece; nothing without the input
// extension.
template <class Send> void sendQueued(Send send) {
    XTestCalls &x = XTestCalls::get();
    if (!x.ready())
        return;
    send(x);
    // XFlush sends the queue without waiting for the server, so the call returns before the
    // program has handled the events.
    x.flush(x.display);
}

} // namespace

// Needs a running Application as well as all the resolved calls and the X display.
bool QueuedInput::available() { return Application::current() && XTestCalls::get().ready(); }

void QueuedInput::click(Point screenPoint, int button, int count) {
    sendQueued([&](XTestCalls &x) {
        // The pointer moves once before all the presses, so every click of a double click lands on
        // the same point.
        x.move(screenPoint);
        for (int i = 0; i < count; ++i) {
            x.button(button, true);
            x.button(button, false);
        }
    });
}

void QueuedInput::drag(Point from, Point to, int steps) {
    sendQueued([&](XTestCalls &x) {
        // Steps below 1 become a single move straight to `to`. From (0,0) to (10,4) in 3 steps,
        // integer division gives moves to (3,1), (6,2) and (10,4); the last step always lands
        // exactly on `to`.
        steps = steps < 1 ? 1 : steps;
        x.move(from);
        x.button(1, true);
        for (int step = 1; step <= steps; ++step)
            x.move(
                {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        x.button(1, false);
    });
}

void QueuedInput::press(Key key) {
    sendQueued([&](XTestCalls &x) { x.tap(keysymOf(key)); });
}

void QueuedInput::pressWithControl(char letter) {
    sendQueued([&](XTestCalls &x) {
        // The left Control key brackets the tap, so the letter is seen with Control held down.
        x.key(XK_Control_L, true);
        x.tap(keysymOfCharacter(letter));
        x.key(XK_Control_L, false);
    });
}

void QueuedInput::type(const std::string &text) {
    sendQueued([&](XTestCalls &x) {
        for (char c : text)
            x.tap(keysymOfCharacter(c));
    });
}

namespace {

// Keys of data set on each GTK window object: whether it has drawn since it was last shown,
// whether its signals are connected, and when focus was last asked for (in ms).
constexpr const char *kDrawnKey = "kivo-input-drawn";
constexpr const char *kWatchedKey = "kivo-input-watched";
constexpr const char *kFocusAskedKey = "kivo-input-focus-asked";

// A steady clock keeps the 500 ms retry in windowReady free of changes to the wall clock.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The window has been put on the screen by the display (not only asked for): the server
// answered its map, so input aimed at it reaches it rather than what lies beneath.
bool onDisplay(GtkWidget *window) {
    GdkWindow *gdk = gtk_widget_get_window(window);
    // Viewable also needs every ancestor window mapped; being mapped in GTK alone holds before the
    // server has acted.
    return gdk && gtk_widget_get_mapped(window) &&
           !(gdk_window_get_state(gdk) & GDK_WINDOW_STATE_WITHDRAWN) && gdk_window_is_viewable(gdk);
}

// True once the top-level window has drawn itself since it was last shown. The first question
// about a window starts watching it and asks it for a drawing; hiding it clears the answer.
bool hasDrawn(GtkWidget *window) {
    GObject *object = G_OBJECT(window);
    // The watched flag makes the handlers connect once per window; they are never disconnected and
    // live as long as the window.
    if (!g_object_get_data(object, kWatchedKey)) {
        g_object_set_data(object, kWatchedKey, GINT_TO_POINTER(1));
        // The unary + turns the capture-less lambda into a plain function pointer that G_CALLBACK
        // can cast.
        g_signal_connect(window, "draw", G_CALLBACK(+[](GtkWidget *w, cairo_t *, gpointer) {
                             g_object_set_data(G_OBJECT(w), kDrawnKey, GINT_TO_POINTER(1));
                             // FALSE lets the window's own drawing go on.
                             return FALSE;
                         }),
                         nullptr);
        g_signal_connect(window, "unmap", G_CALLBACK(+[](GtkWidget *w, gpointer) {
                             g_object_set_data(G_OBJECT(w), kDrawnKey, nullptr);
                         }),
                         nullptr);
        // A window that drew before watching began would otherwise never set the flag; this first
        // call still answers false.
        gtk_widget_queue_draw(window);
    }
    return g_object_get_data(object, kDrawnKey) != nullptr;
}

// The top-level window whose modal loop (a dialog, a message box, a pop-up menu) holds the
// input now, or null.
GtkWidget *grabbingWindow() {
    // gtk_grab_get_current gives the innermost widget holding a GTK grab, and its top level is the
    // window of the modal loop.
    GtkWidget *grab = gtk_grab_get_current();
    return grab ? gtk_widget_get_toplevel(grab) : nullptr;
}

// Asks the desktop to give the window the keyboard, as a window manager does for the window a
// user picks (without one, the X input focus is handed over directly).
void askForFocus(GtkWidget *window) {
    // The request time is kept in the data pointer itself, as an integer, so windowReady can space
    // out repeated requests.
    g_object_set_data(G_OBJECT(window), kFocusAskedKey,
                      reinterpret_cast<gpointer>(static_cast<intptr_t>(nowMs())));
    gtk_window_present(GTK_WINDOW(window));
    gdk_window_focus(gtk_widget_get_window(window), GDK_CURRENT_TIME);
}

// The shown top-level windows of this process with that title.
std::vector<GtkWidget *> shownWithTitle(const std::string &title) {
    std::vector<GtkWidget *> found;
    // The list is new, but its windows carry no added reference, so only the list is freed.
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        const gchar *text = gtk_window_get_title(GTK_WINDOW(widget));
        // The title must match exactly; windows are kept in GTK's list order, unmapped ones left
        // out.
        if (gtk_widget_get_mapped(widget) && text && title == text)
            found.push_back(widget);
    }
    g_list_free(windows);
    return found;
}

} // namespace

bool focusShownWindow(const std::string &title) {
    if (!Application::current())
        return false;
    const std::vector<GtkWidget *> found = shownWithTitle(title);
    if (found.empty())
        return false;
    // With several windows of one title, the first in GTK's list is chosen.
    GtkWidget *window = found.front();
    // The extra reference keeps the window alive if it closes while events are pumped and the
    // predicate still reads it.
    g_object_ref(window);
    askForFocus(window);
    // Keys sent before the focus has arrived would reach the window that had it.
    const bool focused = Application::pumpUntil(
        [&] {
            // A window unmapped in the meantime counts as not focused, even if it held the focus
            // before.
            return gtk_widget_get_mapped(window) &&
                   gtk_window_has_toplevel_focus(GTK_WINDOW(window));
        },
        2000);
    g_object_unref(window);
    return focused;
}

bool windowReady(const std::string &title) {
    if (!Application::current())
        return false;
    GtkWidget *grabbing = grabbingWindow();
    // Any window of that title may qualify, and the first focused one gives true.
    for (GtkWidget *window : shownWithTitle(title)) {
        // A grab held by the window itself is allowed; a grab by another window means input would
        // go to that other loop.
        if (!onDisplay(window) || !hasDrawn(window) || !gtk_widget_is_sensitive(window) ||
            (grabbing && grabbing != window))
            continue;
        if (gtk_window_has_toplevel_focus(GTK_WINDOW(window)))
            return true;
        // Asked again now and then: a request may be lost while the window is still settling.
        const auto asked =
            reinterpret_cast<intptr_t>(g_object_get_data(G_OBJECT(window), kFocusAskedKey));
        // Zero means focus was never asked for. If it was asked at 10000 ms, a check at 10300
        // sends nothing, and one at 10600 asks again.
        if (asked == 0 || nowMs() - asked > 500)
            askForFocus(window);
    }
    return false;
}

bool inputSettled() {
    if (!Application::current())
        return true;
    GList *windows = gtk_window_list_toplevels();
    bool allOnDisplay = true;
    for (GList *item = windows; item && allOnDisplay; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        // Stops at the first mapped window that the display has not yet put on the screen.
        if (gtk_widget_get_mapped(widget) && !onDisplay(widget))
            allOnDisplay = false;
    }
    g_list_free(windows);
    if (!allOnDisplay)
        return false;
    // Windows all disabled with no modal loop holding the input (the program waits for another
    // one) is a still screen too: the steps then act on the other program's windows.
    if (GtkWidget *grabbing = grabbingWindow())
        return onDisplay(grabbing) && gtk_widget_is_sensitive(grabbing) && hasDrawn(grabbing);
    return true;
}

// Each line is the quoted title (empty quotes when there is none) followed by flags in a fixed
// order, such as "Open" modal on-display drawn enabled focused holds-the-input.
std::string describeShownWindows() {
    std::string lines;
    if (!Application::current())
        return lines;
    GtkWidget *grabbing = grabbingWindow();
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!gtk_widget_get_mapped(widget))
            continue;
        GtkWindow *window = GTK_WINDOW(widget);
        const gchar *title = gtk_window_get_title(window);
        std::string line = "\"" + std::string(title ? title : "") + "\"";
        if (gtk_window_get_window_type(window) == GTK_WINDOW_POPUP)
            line += " pop-up";
        if (gtk_window_get_modal(window))
            line += " modal";
        line += onDisplay(widget) ? " on-display" : " not-yet-on-display";
        // hasDrawn starts watching a window on its first question, so describing windows can
        // connect handlers and queue a draw.
        line += hasDrawn(widget) ? " drawn" : " not-drawn";
        line += gtk_widget_is_sensitive(widget) ? " enabled" : " disabled";
        if (gtk_window_has_toplevel_focus(window))
            line += " focused";
        if (widget == grabbing)
            line += " holds-the-input";
        lines += (lines.empty() ? "" : "\n") + line;
    }
    g_list_free(windows);
    // With an Application present, the result is never empty: this fixed text stands when no
    // window is mapped.
    return lines.empty() ? "no window shown" : lines;
}

std::vector<ShownWindow> shownWindows() {
    std::vector<ShownWindow> result;
    if (!Application::current())
        return result;
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!gtk_widget_get_mapped(widget))
            continue;
        ShownWindow shown;
        if (const gchar *title = gtk_window_get_title(GTK_WINDOW(widget)))
            shown.title = title;
        // Only message dialogs fill message and icon; other windows leave both empty.
        if (GTK_IS_MESSAGE_DIALOG(widget)) {
            gchar *text = nullptr;
            // g_object_get returns a copy of the string, which is freed once it has been copied
            // into shown.message.
            g_object_get(widget, "text", &text, nullptr);
            if (text)
                shown.message = text;
            g_free(text);
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            GtkWidget *image = gtk_message_dialog_get_image(GTK_MESSAGE_DIALOG(widget));
            G_GNUC_END_IGNORE_DEPRECATIONS
            const gchar *name = nullptr;
            // The icon is read only from a visible image set by icon name; a pixbuf or a hidden
            // image leaves it empty.
            if (image && GTK_IS_IMAGE(image) && gtk_widget_get_visible(image) &&
                gtk_image_get_storage_type(GTK_IMAGE(image)) == GTK_IMAGE_ICON_NAME)
                gtk_image_get_icon_name(GTK_IMAGE(image), &name, nullptr);
            if (name)
                shown.icon = name;
        }
        result.push_back(shown);
    }
    g_list_free(windows);
    return result;
}

namespace {

// The widget's rectangle on the desktop, empty when it has no window or no size. A widget with
// a window of its own (a top-level window included) starts at that window's origin; one without
// is placed by its allocation within its parent's window.
Rect screenRectOf(GtkWidget *widget) {
    GdkWindow *window = gtk_widget_get_window(widget);
    if (!window)
        return Rect{};
    GtkAllocation box;
    gtk_widget_get_allocation(widget, &box);
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    if (!gtk_widget_get_has_window(widget) && !gtk_widget_is_toplevel(widget)) {
        // A button with allocation (10,20) in a parent window whose origin is (100,200) yields
        // (110,220) to (110+width,220+height).
        x += box.x;
        y += box.y;
    }
    return Rect{x, y, x + box.width, y + box.height};
}

// Depth first, each parent before its children; an unmapped widget is skipped with its whole
// subtree, and a zero-sized one is left out while its children are still visited.
void collectAreas(GtkWidget *widget, const ShownArea &top, std::vector<ShownArea> &areas) {
    if (!gtk_widget_get_mapped(widget))
        return;
    // Each area copies the window's title and its modal and file-chooser flags from top.
    ShownArea area = top;
    area.kind = G_OBJECT_TYPE_NAME(widget);
    area.screenRect = screenRectOf(widget);
    if (!area.screenRect.isEmpty())
        areas.push_back(area);
    if (!GTK_IS_CONTAINER(widget))
        return;
    GList *children = nullptr;
    // forall also reaches internal children that gtk_container_get_children leaves out, such as
    // the parts of composite widgets.
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget *child, gpointer list) {
            *static_cast<GList **>(list) = g_list_append(*static_cast<GList **>(list), child);
        },
        &children);
    for (GList *item = children; item; item = item->next)
        collectAreas(GTK_WIDGET(item->data), top, areas);
    g_list_free(children);
}

// Takes only the menu's direct items; a sub-menu's items come from its own pop-up window, found by
// shownMenuEntries.
void collectMenuEntries(GtkWidget *menu, std::vector<ShownMenuEntry> &entries) {
    GList *children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList *item = children; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!GTK_IS_MENU_ITEM(widget) || GTK_IS_SEPARATOR_MENU_ITEM(widget) ||
            !gtk_widget_get_mapped(widget))
            continue;
        ShownMenuEntry entry;
        if (const gchar *label = gtk_menu_item_get_label(GTK_MENU_ITEM(widget)))
            for (const gchar *c = label; *c; ++c)
                if (*c != '_')
                    entry.text += *c;
        GtkAllocation box;
        gtk_widget_get_allocation(widget, &box);
        int originX = 0, originY = 0;
        gdk_window_get_origin(gtk_widget_get_window(widget), &originX, &originY);
        // The allocation is relative to the item's window, so that window's origin is added to
        // place the rectangle on the desktop.
        entry.screenRect = Rect{originX + box.x, originY + box.y, originX + box.x + box.width,
                                originY + box.y + box.height};
        entry.enabled = gtk_widget_get_sensitive(widget);
        // Highlighted is the item's prelight state flag.
        entry.highlighted = (gtk_widget_get_state_flags(widget) & GTK_STATE_FLAG_PRELIGHT) != 0;
        entries.push_back(entry);
    }
    g_list_free(children);
}

} // namespace

std::vector<ShownArea> shownAreas() {
    std::vector<ShownArea> areas;
    if (!Application::current())
        return areas;
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        // Pop-up windows (menus and tooltips) are left out here; shownMenuEntries reads the menus
        // among them.
        if (!gtk_widget_get_mapped(widget) ||
            gtk_window_get_window_type(GTK_WINDOW(widget)) == GTK_WINDOW_POPUP)
            continue;
        ShownArea top;
        if (const gchar *title = gtk_window_get_title(GTK_WINDOW(widget)))
            top.window = title;
        top.modal = gtk_window_get_modal(GTK_WINDOW(widget));
        top.fileChooser = GTK_IS_FILE_CHOOSER(widget);
        collectAreas(widget, top, areas);
    }
    g_list_free(windows);
    return areas;
}

std::vector<ShownMenuEntry> shownMenuEntries() {
    std::vector<ShownMenuEntry> entries;
    if (!Application::current())
        return entries;
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!gtk_widget_get_mapped(widget) ||
            gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_POPUP)
            continue;
        // A GtkMenu sits directly in its pop-up window; a pop-up with no menu child, such as a
        // tooltip, is skipped.
        GtkWidget *child = gtk_bin_get_child(GTK_BIN(widget));
        if (child && GTK_IS_MENU(child))
            collectMenuEntries(child, entries);
    }
    g_list_free(windows);
    return entries;
}

} // namespace platform
