/*
 * Shows a stay-on-top frame centred on the screen, with a picture, a version line under it and a
 * notice at the bottom. A left click, Space or Escape in any of the program's windows, the timer,
 * a close request or SplashWindow::close all end in closeNow. closeNow runs once, queues the
 * closed handler and destroys the frame. SplashWindow reaches the frame through windowOf.
 */
#include "platform/gui/SplashWindow.h"

#include "platform/gui/ControlImpl.h"

#include <wx/dcclient.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

#include <functional>
#include <memory>

namespace platform {

namespace {

constexpr int kMargin = 7;

// Space and Escape close the splash wherever the keyboard focus is (the main window may hold
// it): a filter sees every key of the program's windows before any of them does.
class SplashKeys : public wxEventFilter {
public:
    // Registered for the whole program while it lives; closeNow deletes it, and its keys then
    // reach the windows again.
    explicit SplashKeys(std::function<void()> close) : close(std::move(close)) {
        wxEvtHandler::AddFilter(this);
    }
    ~SplashKeys() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent &event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK) {
            const int key = static_cast<wxKeyEvent &>(event).GetKeyCode();
            if (key == WXK_SPACE || key == WXK_ESCAPE) {
                close();
                // A taken key is not passed to any window; every other event goes on unchanged.
                return Event_Processed;
            }
        }
        return Event_Skip;
    }

private:
    std::function<void()> close;
};

class SplashFrame : public wxFrame {
public:
    SplashFrame(wxWindow *parent, const IconPixels &picture, const wxString &version,
                const wxString &notice, int timerMs)
        : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                  wxBORDER_SIMPLE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW),
          version(version), notice(notice), timer(this) {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        // With an empty picture the loops do nothing, and the image is a single pixel.
        wxImage image(picture.width > 0 ? picture.width : 1,
                      picture.height > 0 ? picture.height : 1);
        for (int32_t y = 0; y < picture.height; ++y)
            for (int32_t x = 0; x < picture.width; ++x) {
                const uint32_t c = picture.pixels[static_cast<size_t>(y) * picture.width + x];
                // Red is the low byte, then green and blue, and the top byte is ignored:
                // 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
                image.SetRGB(x, y, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            }
        bitmap = wxBitmap(image);
        const int lineHeight = GetCharHeight();
        // A 300x200 picture with 15-pixel lines gives a 314x258 client area: a margin around the
        // picture and two text lines below it.
        SetClientSize(bitmap.GetWidth() + 2 * kMargin,
                      bitmap.GetHeight() + 2 * lineHeight + 4 * kMargin);
        // On the desktop's middle, whatever the parent's place and size.
        Centre(wxBOTH | wxCENTRE_ON_SCREEN);
        Bind(wxEVT_PAINT, [this](wxPaintEvent &) { paint(); });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent &) { closeNow(); });
        // Deferred because closeNow deletes this filter, which must not happen while its
        // FilterEvent is running.
        keys = std::make_unique<SplashKeys>([this] { CallAfter([this] { closeNow(); }); });
        // Under a window manager the splash itself takes the keyboard focus; it has no child
        // to pass its keys to, so they never become events the filter sees. The window's first
        // look at every event comes before the toolkit's own key handling, which keeps them.
        g_signal_connect(GetHandle(), "event", G_CALLBACK(eventArrived), this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent &) { closeNow(); });
        // wxWidgets requires a handler for lost capture while a window has the mouse captured;
        // nothing needs to be done here.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent &) {});
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { closeNow(); });
        Show();
        SetFocus();
        CaptureMouse();
        if (timerMs > 0)
            timer.StartOnce(timerMs);
    }

    void closeNow() {
        // A key and the timer, or a click and then the destructor, can both arrive for one splash;
        // only the first one closes it.
        if (closing)
            return;
        closing = true;
        keys.reset();
        timer.Stop();
        if (HasCapture())
            ReleaseMouse();
        if (closedHandler) {
            // The queued call gets its own copy and does not read the frame's member.
            auto handler = closedHandler;
            CallAfter([handler] { handler(); });
        }
        Destroy();
    }

    std::function<void()> closedHandler;

private:
    static gboolean eventArrived(GtkWidget *, GdkEvent *event, gpointer data) {
        if (event->type != GDK_KEY_PRESS)
            return FALSE;
        const guint key = event->key.keyval;
        if (key != GDK_KEY_space && key != GDK_KEY_Escape)
            return FALSE;
        auto *frame = static_cast<SplashFrame *>(data);
        frame->CallAfter([frame] { frame->closeNow(); });
        // TRUE stops GTK from handling this key any further; FALSE lets every other event and key
        // go on as usual.
        return TRUE;
    }

    void paint() {
        wxPaintDC dc(this);
        const wxSize client = GetClientSize();
        dc.DrawBitmap(bitmap, kMargin, kMargin);
        const wxSize versionSize = dc.GetTextExtent(version);
        // The version sits centred two margins below the picture's top edge offset; the notice is
        // centred with its bottom one margin above the client area's bottom.
        dc.DrawText(version, (client.x - versionSize.x) / 2, bitmap.GetHeight() + 2 * kMargin);
        const wxSize noticeSize = dc.GetTextExtent(notice);
        dc.DrawText(notice, (client.x - noticeSize.x) / 2, client.y - kMargin - noticeSize.y);
    }

    wxBitmap bitmap;
    wxString version;
    wxString notice;
    wxTimer timer;
    std::unique_ptr<SplashKeys> keys;
    bool closing = false;
};

} // namespace

SplashWindow::SplashWindow(Control *parent, const IconPixels &picture,
                           const std::string &versionLine, const std::string &noticeLine,
                           int32_t timerMs) {
    // Without a parent the frame stands alone.
    impl->window = new SplashFrame(parent ? windowOf(*parent) : nullptr, picture,
                                   toWxShown(versionLine), toWxShown(noticeLine), timerMs);
}

SplashWindow::~SplashWindow() {
    if (auto *frame = static_cast<SplashFrame *>(windowOf(*this))) {
        // Cleared first, so destroying the SplashWindow never calls its owner back.
        frame->closedHandler = nullptr;
        frame->closeNow();
    }
}

void SplashWindow::onClosed(std::function<void()> handler) {
    if (auto *frame = static_cast<SplashFrame *>(windowOf(*this)))
        frame->closedHandler = std::move(handler);
}

void SplashWindow::close() {
    if (auto *frame = static_cast<SplashFrame *>(windowOf(*this)))
        frame->closeNow();
}

} // namespace platform
