#pragma once
// Keys and clicks sent as if by the user, through the display's input extension; what the
// focused window receives is what a person's typing would give. For checks of windows.

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace platform {

enum class Key {
    Enter,
    Escape,
    Tab,
    Space,
    Up,
    Down,
    Left,
    Right,
    F1,
    F10,
    CapsLock,
    NumLock,
    // Given a modifier first where the display's keyboard map has none for it (a bare X
    // server's), so that it locks and lights its indicator as on a desktop.
    ScrollLock,
    Delete,
    Backspace,
    Home,
    End,
    PageUp,
    PageDown
};

class SyntheticInput {
public:
    static void press(Key key, bool withShift = false);
    // A letter or digit with Control held (Ctrl+Z, Ctrl+C, ...).
    static void pressWithControl(char letter);
    // Types the text into the focused window, key by key (ASCII letters, digits and signs).
    static void type(const std::string &text);
    // Puts text (UTF-8, any character) into the focused edit at its caret, as an input method
    // commits what the user composed; false when no edit has the focus.
    static bool commitText(const std::string &utf8);
    // A left click at a point of the desktop.
    static void click(Point screenPoint);
    // The mouse moved to a point of the desktop; the left button pressed or released there.
    static void moveMouse(Point screenPoint);
    // A right click at a point of the desktop.
    static void rightClick(Point screenPoint);
    // A left double click at a point of the desktop.
    static void doubleClick(Point screenPoint);
    static void pressLeft();
    static void releaseLeft();
};

// Input handed to the display in one piece, without letting the event loop run in between: the
// press, moves and release of a drag (or of a click) all reach the program even when the press
// opens a window that runs a loop of its own (a pop-up menu, a dialog), and the caller never
// runs inside that loop. For random input; false when the display has no input extension.
class QueuedInput {
public:
    static bool available();
    // A click of a button (1 left, 3 right) at a point of the desktop, `count` times (2: a
    // double click; 0: the pointer only moves there).
    static void click(Point screenPoint, int button, int count);
    // The left button pressed at one point, moved in `steps` steps and released at the other.
    static void drag(Point from, Point to, int steps);
    static void press(Key key);
    // A letter or digit with Control held.
    static void pressWithControl(char letter);
    // ASCII lower-case letters and digits, key by key.
    static void type(const std::string &text);
};

// A top-level window on the screen, as the desktop sees it.
struct ShownWindow {
    std::string title;
    // The message of a message box; empty for other windows.
    std::string message;
    // The name of the desktop icon a message box shows beside its message ("dialog-warning");
    // empty when it shows none.
    std::string icon;
};

// An entry of a pop-up menu on the screen (sub-menus included), where a click would reach it.
struct ShownMenuEntry {
    // The text without its mnemonic marks.
    std::string text;
    Rect screenRect;
    bool enabled = true;
    // The entry the pointer or the keys highlight.
    bool highlighted = false;
};

// A widget of a shown top-level window of this process, where the user could point at it.
struct ShownArea {
    // The title of its top-level window.
    std::string window;
    // The toolkit's type name of the widget ("GtkToolbar", "GtkButton", ...).
    std::string kind;
    Rect screenRect;
    // Its top-level window is modal (a dialog or a message box running its own loop).
    bool modal = false;
    // Its top-level window is the desktop's file chooser.
    bool fileChooser = false;
};

// Every mapped widget of every shown top-level window of this process (pop-up menus left
// out), each window's widgets after the window itself, windows in no set order.
std::vector<ShownArea> shownAreas();

// The entries of the pop-up menus open now: each menu top to bottom, the menus in no set order.
std::vector<ShownMenuEntry> shownMenuEntries();

// The top-level windows of this process that are on the screen now.
std::vector<ShownWindow> shownWindows();
// Gives the keyboard to the shown window with the title, as a window manager does for the window
// a user picks, and waits (at most 2 s) until the window has it; false when no such window is
// shown or it did not take the keyboard.
bool focusShownWindow(const std::string &title);

// True when a user's click or key would reach the window with that title now: the display has
// put it on the screen and it has drawn itself there, it is enabled, no other window's modal loop
// holds the input, and it has the keyboard focus. When all but the focus hold, the window is given
// the focus (as focusShownWindow does) and the answer is false until it has it.
bool windowReady(const std::string &title);

// True when the screen is still: every shown window is on the display, and the window whose
// modal loop holds the input (a running dialog, message box or pop-up menu), if any, is enabled
// and has drawn itself. False while a window is on its way to the screen or a modal loop is
// between two dialogs (one closed, the one beneath not yet enabled again): input sent then is
// lost. True when no window is shown.
bool inputSettled();

// Every top-level window of this process with what a user's input would meet: one line each
// ("\"Getting Started\" modal mapped drawn enabled focused grab"), for a check that gave up.
std::string describeShownWindows();

} // namespace platform
