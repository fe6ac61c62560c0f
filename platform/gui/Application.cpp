/*
 * Wraps the toolkit's application object in a single, lazily made Application. start opens the
 * display once, resets the numeric locale and installs the window-based message service; later
 * calls reach the toolkit through wxTheApp, so most of them do nothing when no application was
 * ever started. The title is kept twice, in the object and in a file-level copy, because the
 * toolkit's exception hooks have no Application to ask. Event pumping for waits drives the native
 * queue by hand, and a nesting counter lets a failed check make every later wait return at once.
 */
#include "platform/gui/Application.h"

#include "platform/MessageService.h"
#include "platform/gui/ControlImpl.h"
#include "platform/gui/WindowMessageService.h"

#include <wx/app.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

namespace platform {

namespace {

// Caption for escaped errors and the name in the fatal message; the constructor and setTitle keep
// it equal to the title.
std::string currentTitle;
std::function<void(const std::string &)> toolkitCheckHandler;
// Nesting depth of abandonWaits: each true adds one, each false takes one, and any count above
// zero cuts waits short.
int abandonedWaits = 0;

void reportEscaped(const std::string &what) { showMessage(what, currentTitle, MessageIcon::Error); }

class ToolkitApp : public wxApp {
public:
    bool OnInit() override {
        // A logged toolkit error would otherwise open a box at idle time.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxInitAllImageHandlers();
        // The main loop ends once the last top-level frame is deleted, which is what lets run
        // return.
        SetExitOnFrameDelete(true);
        return true;
    }

    bool OnExceptionInMainLoop() override {
        try {
            // Rethrowing the exception in flight lets the catch clauses below read its type and
            // message.
            throw;
        } catch (const std::exception &e) {
            reportEscaped(e.what());
        } catch (...) {
            reportEscaped("An unexpected error occurred.");
        }
        // True keeps the main loop running after the error has been shown.
        return true;
    }

    void OnUnhandledException() override {
        std::fprintf(stderr, "%s: an unexpected error ended the program.\n", currentTitle.c_str());
    }

    // Debian's toolkit keeps its internal checks on; a failed one must not open a dialog that
    // nobody may be there to close.
    void OnAssertFailure(const wxChar *file, int line, const wxChar *func, const wxChar *cond,
                         const wxChar *msg) override {
        // Builds "file:line: function: condition (message)" in UTF-8 from the toolkit's wide
        // strings.
        const std::string what =
            std::string(wxString(file).utf8_str()) + ":" + std::to_string(line) + ": " +
            std::string(wxString(func).utf8_str()) + ": " + std::string(wxString(cond).utf8_str()) +
            " (" + std::string(wxString(msg).utf8_str()) + ")";
        std::fprintf(stderr, "toolkit check failed: %s\n", what.c_str());
        // With no handler set, the failure is only written to standard error.
        if (toolkitCheckHandler)
            toolkitCheckHandler(what);
    }
};

Application *instance = nullptr;
// Set once a start fails, so later calls return null at once instead of trying the display again.
bool startFailed = false;
WindowMessageService windowMessages;

bool named(const char *variable) {
    const char *value = std::getenv(variable);
    return value && *value;
}

} // namespace

bool Application::displayNamed() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

Application *Application::current() { return instance; }

Application::InterfaceFont Application::desktopFont() {
    InterfaceFont font;
    if (!instance)
        return font;
    const wxFont desktop = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.faceName = fromWxUtf8(desktop.GetFaceName());
    // The screen's resolution can be unset, which shows as zero or below; 96 dots per inch is used
    // then.
    double dotsPerInch = gdk_screen_get_resolution(gdk_screen_get_default());
    if (dotsPerInch <= 0)
        dotsPerInch = 96;
    // The toolkit's "small" text is five sixths of the normal size.
    const double pixels = desktop.GetFractionalPointSize() * dotsPerInch / 72.0 * 5.0 / 6.0;
    // Adding a half rounds to the nearest pixel: 9 points at 96 dots per inch give 9 × 96 / 72 =
    // 12, and 12 × 5/6 = 10 pixels.
    font.smallPixels = int32_t(pixels + 0.5);
    return font;
}

Application *Application::start(const std::string &title) {
    if (instance)
        return instance;
    // Without a non-empty DISPLAY or WAYLAND_DISPLAY the display is never opened.
    if (startFailed || !displayNamed())
        return nullptr;
    // Our application class is installed before entry starts, so the toolkit creates no default
    // one.
    wxApp::SetInstance(new ToolkitApp);
    // Static, so the argument vector stays valid after this call returns.
    static int argc = 1;
    static char programName[] = "kivo";
    static char *argv[] = {programName, nullptr};
    if (!wxEntryStart(argc, argv)) {
        startFailed = true;
        return nullptr;
    }
    // Opening the display sets the locale from the environment; numbers written after it (the
    // export of a preview runs now) must still use the C form.
    std::setlocale(LC_NUMERIC, "C");
    // OnInit runs only now, after the locale reset; a refusal there cleans up the toolkit and
    // marks the start as failed.
    if (!wxTheApp || !wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        startFailed = true;
        return nullptr;
    }
    // Never deleted, matching the toolkit staying open until the process ends.
    instance = new Application(title);
    setMessageService(&windowMessages);
    return instance;
}

Application::Application(const std::string &title) : appTitle(title) {
    currentTitle = title;
    if (wxTheApp)
        wxTheApp->SetAppDisplayName(toWxShown(title));
}

// The toolkit stays open until the process ends: tearing it down and opening it again is not
// supported by the web view.
Application::~Application() = default;

void Application::setTitle(const std::string &title) {
    appTitle = title;
    currentTitle = title;
    if (wxTheApp)
        wxTheApp->SetAppDisplayName(toWxShown(title));
}

void Application::run() {
    // With no top-level window there is none whose closing could end the loop, so the loop is not
    // entered.
    if (!wxTheApp || wxTopLevelWindows.empty())
        return;
    wxTheApp->OnRun();
}

void Application::exitLoop() {
    if (wxTheApp)
        wxTheApp->ExitMainLoop();
}

void Application::callAfter(std::function<void()> step) {
    if (wxTheApp)
        wxTheApp->CallAfter([step = std::move(step)] { step(); });
}

void Application::pump() {
    if (!wxTheApp)
        return;
    // Drains the native queue without blocking, then the toolkit's own pending events, then one
    // idle pass.
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

bool Application::pumpUntil(const std::function<bool()> &done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The condition is tested before any pumping, so a wait that is already met returns
        // without handling events. A timeout of zero or below tests it once more and returns.
        if (done())
            return true;
        // Each pass pumps and then sleeps 5 ms, so the deadline is kept to within one pass.
        if (abandonedWaits > 0 || std::chrono::steady_clock::now() >= deadline)
            return done();
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Application::abandonWaits(bool abandon) { abandonedWaits += abandon ? 1 : -1; }

void Application::onToolkitCheckFailed(std::function<void(const std::string &)> handler) {
    toolkitCheckHandler = std::move(handler);
}

void Application::setBusy(bool busy) {
    // The toolkit counts nested begins. The end is skipped when no busy cursor is shown, so an
    // unmatched false does nothing.
    if (busy)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

} // namespace platform
