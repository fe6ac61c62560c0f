/*
 * Wraps a top-level toolkit frame as a form. It has a caption, a system menu and a close box, but
 * no resize border, and it uses the button-face colour and an 11-pixel Swiss font. Every way of
 * closing, whether the close box, Escape, close() or the destructor, goes through closeNow, which
 * runs the closing handler once and then destroys the frame. Idle events watch for the frame's
 * first mapping, mark the form as shown and call the shown handler after the current event.
 */
#include "platform/gui/Form.h"

#include "platform/gui/ControlImpl.h"

#include <wx/frame.h>
#include <wx/settings.h>

#include <gtk/gtk.h>

namespace platform {

namespace {

// This is the font's pixel height, passed as wxSize(0, height) so that the width follows from the
// font.
constexpr int kFontPixelHeight = 11;

class FormWindow : public wxFrame {
public:
    FormWindow(const wxString &caption, wxSize clientSize)
        : wxFrame(nullptr, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        SetFont(wxFont(wxFontInfo(wxSize(0, kFontPixelHeight))
                           .Family(wxFONTFAMILY_SWISS)
                           .FaceName("MS Sans Serif")));
        SetClientSize(clientSize);
        // The close event is never vetoed, so the frame always closes.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &) { closeNow(); });
        Bind(wxEVT_IDLE, [this](wxIdleEvent &event) { watchForFirstShow(event); });
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent &event) {
            // Only a bare Escape closes the form; every other key is skipped on to normal
            // handling.
            if (escapeCloses && event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
                closeNow();
                return;
            }
            event.Skip();
        });
    }

    void closeNow() {
        // This guards against reentry: a closing handler that calls close(), or events raised by
        // Destroy, return here instead of running the handler again.
        if (closing)
            return;
        closing = true;
        if (closingHandler)
            closingHandler();
        Destroy();
    }

    std::function<void()> closingHandler;
    std::function<void()> shownHandler;
    bool shown = false;
    bool escapeCloses = false;

private:
    bool closing = false;

    // The first idle time after the window is mapped: its first paint has been asked for and
    // handled by then.
    void watchForFirstShow(wxIdleEvent &event) {
        if (shown || !IsShown())
            return;
        // Shown but not mapped yet: RequestMore keeps idle events coming until GTK maps the
        // widget.
        if (!gtk_widget_get_mapped(GetHandle())) {
            event.RequestMore();
            return;
        }
        shown = true;
        // Update paints what is pending now, so the handler sees a painted window.
        Update();
        if (shownHandler)
            CallAfter([this] {
                // This is checked again because the handler may have been cleared between
                // scheduling and running, as the Form destructor does.
                if (shownHandler)
                    shownHandler();
            });
    }
};

// Assumes the control's window is a FormWindow, which holds because the Form constructor sets it;
// a null window stays null.
FormWindow *formOf(const Control &control) { return static_cast<FormWindow *>(windowOf(control)); }

int32_t metric(wxSystemMetric which, wxWindow *window) {
    const int value = wxSystemSettings::GetMetric(which, window);
    // The toolkit gives a negative value for a metric it cannot tell, and such values become 0.
    return value > 0 ? value : 0;
}

} // namespace

Form::Form(const std::string &caption, Size clientSize) {
    auto *window = new FormWindow(toWxShown(caption), wxSize(clientSize.cx, clientSize.cy));
    impl->window = window;
    window->Centre(wxBOTH);
}

Form::~Form() {
    if (FormWindow *window = formOf(*this)) {
        // Nobody is left to hear of the closing.
        window->closingHandler = nullptr;
        window->shownHandler = nullptr;
        // When the frame is already closing, closeNow returns at once.
        window->closeNow();
    }
}

std::string Form::caption() const {
    wxWindow *w = windowOf(*this);
    return w ? fromWxUtf8(w->GetLabel()) : std::string();
}

void Form::setCaption(const std::string &caption) {
    if (wxWindow *w = windowOf(*this))
        w->SetLabel(toWxShown(caption));
}

void Form::setClientSize(Size size) {
    if (wxWindow *w = windowOf(*this)) {
        // fitAlignedChildren gets the new client size before the window takes it.
        fitAlignedChildren(w, wxSize(size.cx, size.cy));
        w->SetClientSize(size.cx, size.cy);
    }
}

void Form::setSize(Size size) {
    wxWindow *w = windowOf(*this);
    if (!w)
        return;
    // Through the client size: once a client size has been set, the toolkit keeps it as the
    // least size of the window and a smaller outer size would not take.
    const wxSize client = wxSize(size.cx, size.cy) - (w->GetSize() - w->GetClientSize());
    fitAlignedChildren(w, client);
    w->SetClientSize(client);
}

void Form::centreOnDesktop() {
    if (wxWindow *w = windowOf(*this))
        w->Centre(wxBOTH);
}

FrameMetrics Form::frameMetrics() const {
    wxWindow *w = windowOf(*this);
    FrameMetrics m;
    m.dialogFrameWidth = metric(wxSYS_FRAMESIZE_X, w);
    m.dialogFrameHeight = metric(wxSYS_FRAMESIZE_Y, w);
    m.captionHeight = metric(wxSYS_CAPTION_Y, w);
    return m;
}

void Form::close() {
    if (FormWindow *window = formOf(*this))
        window->closeNow();
}

void Form::onClosing(std::function<void()> handler) {
    if (FormWindow *window = formOf(*this))
        window->closingHandler = std::move(handler);
}

void Form::onShown(std::function<void()> handler) {
    if (FormWindow *window = formOf(*this))
        window->shownHandler = std::move(handler);
}

void Form::closeOnEscape() {
    if (FormWindow *window = formOf(*this))
        window->escapeCloses = true;
}

bool Form::hasBeenShown() const {
    FormWindow *window = formOf(*this);
    // This stays false until an idle event has found the frame mapped, and stays true after that.
    return window && window->shown;
}

} // namespace platform
