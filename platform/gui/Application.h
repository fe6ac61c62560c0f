#pragma once
// The windowed program's application object: it opens the display, owns the toolkit for the
// rest of the process and runs the message loop. At most one exists; it is made on demand by
// `start`, so a run that never needs a window never touches the display.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Application {
public:
    // True when the environment names a display (X11 or Wayland) that a window could use.
    static bool displayNamed();
    // The application object, opening the display on the first call. Null when no display can
    // be opened; the caller then works without windows.
    static Application *start(const std::string &title);
    // The application object once started, else null.
    static Application *current();

    // The desktop's interface font: its face and its small size in pixels (character height),
    // the size lists and labels drawn by the program's panes use. Empty face before `start`.
    struct InterfaceFont {
        std::string faceName;
        int32_t smallPixels = 0;
    };
    static InterfaceFont desktopFont();

    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    const std::string &title() const { return appTitle; }
    void setTitle(const std::string &title);

    // Runs the message loop until the last top-level window has closed. A loop may be run again
    // after it has ended. An exception that escapes an event handler is shown in a message box
    // captioned with the title, and the loop goes on.
    void run();
    // Ends the running loop after the current event.
    void exitLoop();

    // Runs `step` from the message loop once the events already queued have been handled.
    static void callAfter(std::function<void()> step);
    // Handles events until `done` answers true or `timeoutMs` has passed; returns done(). For
    // steps that must wait for a window to show something (and for tests).
    static bool pumpUntil(const std::function<bool()> &done, int timeoutMs);
    // While a check's scripted user has given up (calls nest, each true ended by one false),
    // pumpUntil answers at once with the condition as it stands: the check has failed, and its
    // later waits must not run on to their limits.
    static void abandonWaits(bool abandon);
    // Handles the events queued now, then returns.
    static void pump();
    // The desktop's busy cursor over every window of the program while `busy` holds; calls
    // nest, and each true is ended by one false.
    static void setBusy(bool busy);
    // Called with a description of each failed internal check of the toolkit (a misuse of a
    // control, say), after it is written to standard error. Tests make it a failure; the
    // program only reports it. Null: report only.
    static void onToolkitCheckFailed(std::function<void(const std::string &)> handler);

private:
    explicit Application(const std::string &title);
    ~Application();
    friend struct std::default_delete<Application>;

    std::string appTitle;
};

} // namespace platform
