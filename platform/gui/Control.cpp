/*
 * Implements Control's window operations on the toolkit window its Impl holds. While no window
 * exists, each does nothing or returns an empty or unchanged value. Free helpers shared by other
 * controls sit beside them. They translate toolkit key events into KeyEvent codes and convert text
 * between design text, shown text, file paths and the toolkit's strings. They also read a shown
 * window's pixels back from the screen, hide lingering tooltips, and keep chosen children sized to
 * their parent's client area. A registry of aligned windows is shared: alignToParent fills it, and
 * fitAlignedChildren resizes through it.
 */
#include "platform/gui/Control.h"

#include "platform/gui/ControlImpl.h"

#include "platform/Charset.h"
#include "platform/MessageService.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <exception>
#include <set>

namespace platform {

KeyEvent keyEventOf(const wxKeyEvent &event) {
    // Keys outside the cases below keep KeyEvent's default code, with only the modifiers set.
    KeyEvent key;
    const int code = event.GetKeyCode();
    switch (code) {
    case WXK_TAB:
        key.keyCode = kKeyTab;
        break;
    case WXK_LEFT:
        key.keyCode = kKeyLeft;
        break;
    case WXK_UP:
        key.keyCode = kKeyUp;
        break;
    case WXK_RIGHT:
        key.keyCode = kKeyRight;
        break;
    case WXK_DOWN:
        key.keyCode = kKeyDown;
        break;
    case WXK_DELETE:
        // Delete and Return get the fixed codes written here rather than a named constant.
        key.keyCode = 0x2E;
        break;
    case WXK_ESCAPE:
        key.keyCode = kKeyEscape;
        break;
    case WXK_RETURN:
        key.keyCode = 0x0D;
        break;
    default:
        // Digits and capital letters pass through as their character codes.
        if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
            key.keyCode = code;
        else if (code >= WXK_F1 && code <= WXK_F12)
            key.keyCode = kKeyF1 + (code - WXK_F1);
        break;
    }
    key.flags = (event.ShiftDown() ? kKeyShift : 0) | (event.ControlDown() ? kKeyControl : 0) |
                (event.AltDown() ? kKeyAlt : 0);
    return key;
}

Control::Control() : impl(std::make_unique<Impl>()) {}

Control::~Control() = default;

Control::Impl &implOf(const Control &control) { return *control.impl; }

bool Control::exists() const { return impl->window.get() != nullptr; }

void Control::show() {
    if (wxWindow *w = impl->window.get())
        w->Show(true);
}

void Control::hide() {
    if (wxWindow *w = impl->window.get())
        w->Show(false);
}

void Control::setFocus() {
    if (wxWindow *w = impl->window.get())
        w->SetFocus();
}

bool Control::isShown() const {
    wxWindow *w = impl->window.get();
    return w && w->IsShownOnScreen();
}

Rect Control::bounds() const {
    wxWindow *w = impl->window.get();
    if (!w)
        return Rect{};
    const wxRect r = w->GetRect();
    // Rect keeps right and bottom edges, so a 50×20 window at (10, 5) gives (10, 5, 60, 25).
    return Rect{r.x, r.y, r.x + r.width, r.y + r.height};
}

void Control::setBounds(const Rect &bounds) {
    // A window too small for its parent's layout gets no room rather than a size below zero,
    // which the toolkit refuses with a failed check.
    if (wxWindow *w = impl->window.get())
        w->SetSize(bounds.left, bounds.top, std::max(0, bounds.width()),
                   std::max(0, bounds.height()));
}

Size Control::clientSize() const {
    wxWindow *w = impl->window.get();
    if (!w)
        return Size{};
    const wxSize s = w->GetClientSize();
    return Size{s.x, s.y};
}

Point Control::clientToScreen(Point point) const {
    wxWindow *w = impl->window.get();
    if (!w)
        return point;
    const wxPoint p = w->ClientToScreen(wxPoint(point.x, point.y));
    return Point{p.x, p.y};
}

namespace {

// Windows kept covering their parents' client areas.
std::set<wxWindow *> &alignedWindows() {
    // Holds raw pointers, each removed by the destroy handler that alignToParent binds to its
    // window.
    static std::set<wxWindow *> windows;
    return windows;
}

} // namespace

void hideToolTips() {
    GList *windows = gtk_window_list_toplevels();
    for (GList *node = windows; node; node = node->next) {
        GtkWidget *window = GTK_WIDGET(node->data);
        // Only visible top-level windows whose type is named GtkTooltipWindow are hidden.
        if (gtk_widget_get_visible(window) &&
            g_strcmp0(G_OBJECT_TYPE_NAME(window), "GtkTooltipWindow") == 0)
            gtk_widget_hide(window);
    }
    // Only the list is freed; the windows it names are not released.
    g_list_free(windows);
}

void fitAlignedChildren(wxWindow *parent, wxSize clientSize) {
    for (wxWindow *child : parent->GetChildren()) {
        // Children never registered by alignToParent keep their size, and their own children are
        // not visited.
        if (alignedWindows().count(child) == 0)
            continue;
        child->SetSize(clientSize);
        // The recursion uses the child's new client size, so a chain of aligned windows all fill,
        // down to the innermost.
        fitAlignedChildren(child, child->GetClientSize());
    }
}

void Control::alignToParent() {
    wxWindow *w = impl->window.get();
    if (!w || !w->GetParent())
        return;
    // A second call for the same window returns here, so its handlers are bound only once.
    if (!alignedWindows().insert(w).second)
        return;
    w->Bind(wxEVT_DESTROY, [w](wxWindowDestroyEvent &event) {
        // Only the window's own destroy event removes it from the registry.
        if (event.GetWindow() == w)
            alignedWindows().erase(w);
        event.Skip();
    });
    wxWindow *parent = w->GetParent();
    // A weak reference lets the parent's size handler outlive the child; once the child is gone,
    // the handler does nothing.
    wxWeakRef<wxWindow> child(w);
    parent->Bind(wxEVT_SIZE, [parent, child](wxSizeEvent &event) {
        if (wxWindow *c = child.get())
            c->SetSize(parent->GetClientSize());
        // Skip lets the parent's other size handlers still run.
        event.Skip();
    });
    // Sized once now, since no size event may come until the parent changes.
    w->SetSize(parent->GetClientSize());
}

WindowImage Control::grab() const {
    WindowImage image;
    wxWindow *w = impl->window.get();
    if (!w || !w->IsShownOnScreen())
        return image;
    // The top-level window's drawing reads the framebuffer, children included; the client area
    // lies at its offset inside it.
    wxWindow *top = wxGetTopLevelParent(w);
    // The native top-level window's contents are read, and the client area's offset inside it is
    // computed below.
    GdkWindow *gdkWindow = top ? gtk_widget_get_window(top->GetHandle()) : nullptr;
    if (!gdkWindow)
        return image;
    int originX = 0, originY = 0;
    gdk_window_get_origin(gdkWindow, &originX, &originY);
    const wxPoint client = w->ClientToScreen(wxPoint(0, 0));
    const wxSize size = w->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return image;
    // Offsets are screen positions minus the top-level origin: a client area at (110, 240) with
    // the origin at (100, 200) is read from (10, 40).
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_window(gdkWindow, client.x - originX,
                                                   client.y - originY, size.x, size.y);
    if (!pixbuf)
        return image;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    // Each pixel has three or four channels; any alpha is dropped, and red lands in the low byte
    // like the program's colours.
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar *data = gdk_pixbuf_read_pixels(pixbuf);
    image.width = width;
    image.height = height;
    // Pixels are stored row after row, without the pixbuf's row padding.
    image.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const guchar *row = data + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x) {
            const guchar *p = row + size_t(x) * size_t(channels);
            image.pixels[size_t(y) * size_t(width) + size_t(x)] =
                uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        }
    }
    g_object_unref(pixbuf);
    return image;
}

void runGuarded(const std::function<void()> &step) {
    try {
        step();
    } catch (const std::exception &e) {
        // The message box is captioned "Error" rather than with the application title, and the
        // exception goes no further.
        showMessage(e.what(), "Error", MessageIcon::Error);
    } catch (...) {
        showMessage("An unexpected error occurred.", "Error", MessageIcon::Error);
    }
}

wxString toWx(const std::string &designText) { return toWxUtf8(designTextToUtf8(designText)); }

std::string fromWx(const wxString &text) {
    std::string designText;
    designText.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const int32_t code = unicodeToAnsi(static_cast<char32_t>((*it).GetValue()));
        // Characters with no single-byte design code become '?', so the conversion loses them
        // without failing.
        designText += code < 0 ? '?' : static_cast<char>(code);
    }
    return designText;
}

char32_t firstCharacterOutsideDesignText(const wxString &text) {
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const auto c = static_cast<char32_t>((*it).GetValue());
        if (unicodeToAnsi(c) < 0)
            return c;
    }
    // Zero means every character has a design code.
    return 0;
}

wxString toWxShown(const std::string &text) { return toWxUtf8(shownTextToUtf8(text)); }

wxString toWxPath(const std::string &path) {
    const wxString converted(path.c_str(), *wxConvFileName);
    // Bytes the file-name converter cannot read are at least shown.
    return converted.empty() && !path.empty() ? toWxShown(path) : converted;
}

std::string fromWxPath(const wxString &path) {
    const wxCharBuffer bytes = path.fn_str();
    // A null buffer, or an empty one for a non-empty path, means the file-name conversion failed;
    // the UTF-8 bytes are returned then.
    if (bytes.data() && (bytes.length() > 0 || path.empty()))
        return std::string(bytes.data(), bytes.length());
    return fromWxUtf8(path);
}

} // namespace platform
