/*
 * Puts a view (a DrawingWindowClient) into a toolkit window that it paints through an off-screen
 * canvas and that hands it mouse, key, focus, size, scroll and idle events. The DrawingSurface is
 * the toolkit window and holds the state the view relies on: the back buffer, its generation, the
 * cursor, the extent and whether it scrolls. A DrawingWindow reaches its surface through windowOf,
 * and the surface reaches its view through its owner pointer. That pointer is cleared when the
 * surface is destroyed or the DrawingWindow goes, after which events reach no view. A registry of
 * live windows, oldest first, lets atScreenPoint find the window under a screen point.
 */
#include "platform/gui/DrawingWindow.h"

#include "platform/CairoCanvas.h"
#include "platform/gui/ControlImpl.h"

#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace platform {

DrawingWindowClient::~DrawingWindowClient() = default;

namespace {

// Every live drawing window, oldest first.
std::vector<DrawingWindow *> &liveWindows() {
    // A function-local static, so the list exists before any window registers, whatever the order
    // of static initialisation.
    static std::vector<DrawingWindow *> windows;
    return windows;
}

// The program's own cursors, drawn here: 16 x 16, '#' black, '.' white, others clear.
const char *const kGrabRows[16] = {
    "                ", "      ## ##     ", "     #..#..###  ", "     #..#..#..# ",
    "  ## #..#..#..# ", " #..##........# ", " #...#........# ", "  #...........# ",
    "  #...........# ", "   #..........# ", "   #.........#  ", "    #........#  ",
    "     #.......#  ", "     #.......#  ", "     #########  ", "                ",
};
const char *const kSizeLeftRows[16] = {
    "         ##     ", "         ##     ", "         ##     ", "     #   ##     ",
    "    ##   ##     ", "   #.#   ##     ", "  #..#####      ", " #.......##     ",
    "  #..#####      ", "   #.#   ##     ", "    ##   ##     ", "     #   ##     ",
    "         ##     ", "         ##     ", "         ##     ", "                ",
};
const char *const kSizeRightRows[16] = {
    " ##             ", " ##             ", " ##             ", " ##   #         ",
    " ##   ##        ", " ##   #.#       ", "  #####..#      ", " ##.......#     ",
    "  #####..#      ", " ##   #.#       ", " ##   ##        ", " ##   #         ",
    " ##             ", " ##             ", " ##             ", "                ",
};

// An arrow with its tip at (0, 0) and, below right of it, a small cross (over a polygon's
// node) or a four-headed cross (over one of its edges).
const char *const kNodeArrowRows[16] = {
    "#               ", "##              ", "#.#             ", "#..#            ",
    "#...#           ", "#....#          ", "#.....#         ", "#......#        ",
    "#....####       ", "#.#..#     #    ", "## #..#    #    ", "#  #..#  #####  ",
    "    #..#   #    ", "    ###    #    ", "                ", "                ",
};
const char *const kNodeMoveRows[16] = {
    "#               ", "##              ", "#.#             ", "#..#            ",
    "#...#           ", "#....#          ", "#.....#    #    ", "#......#  ###   ",
    "#....####  #    ", "#.#..#     #    ", "## #..# ####### ", "#  #..#    #    ",
    "    #..#   #    ", "    ###   ###   ", "           #    ", "                ",
};

// The scene manager's drop cursors: an arrow with a sheet of paper (a layer) or with a
// clapperboard (a scene) below its tip.
const char *const kLayerDropRows[16] = {
    "#               ", "##              ", "#.#             ", "#..#            ",
    "#...#           ", "#....#          ", "#.....#         ", "#..####         ",
    "#.#  #######    ", "##   #....##    ", "#    #.....#    ", "     #.###.#    ",
    "     #.....#    ", "     #.###.#    ", "     #.....#    ", "     #######    ",
};
const char *const kSceneDropRows[16] = {
    "#               ", "##              ", "#.#             ", "#..#            ",
    "#...#           ", "#....#          ", "#.....#         ", "#..####         ",
    "#.#  #########  ", "##   #.##.##.#  ", "#    #########  ", "     #########  ",
    "     ##.....##  ", "     #########  ", "     ##...####  ", "     #########  ",
};

// Builds a cursor from 16 rows of 16 characters: '#' becomes an opaque black pixel, '.' an opaque
// white one, and any other character a fully transparent one. The hot spot (hotX, hotY) is the
// pixel whose position the pointer reports.
wxCursor drawnCursor(const char *const rows[16], int hotX, int hotY) {
    wxImage image(16, 16);
    image.InitAlpha();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = rows[y][x];
            const unsigned char v = c == '.' ? 255 : 0;
            image.SetRGB(x, y, v, v, v);
            image.SetAlpha(x, y, c == '#' || c == '.' ? 255 : 0);
        }
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotY);
    return wxCursor(image);
}

// A program-drawn cursor is built once per id and kept in a static map for the life of the
// program. An id it does not know is stored as the plain arrow, so the next lookup finds it in the
// map. Stock cursors are made afresh on each call, and an unknown stock id also gives the arrow.
wxCursor toolkitCursor(const CursorSpec &spec) {
    if (!spec.stock) {
        static std::map<int32_t, wxCursor> drawn;
        auto found = drawn.find(spec.id);
        if (found != drawn.end())
            return found->second;
        wxCursor cursor;
        switch (spec.id) {
        case kCursorGrab:
            cursor = drawnCursor(kGrabRows, 8, 9);
            break;
        case kCursorSizeLeft:
            cursor = drawnCursor(kSizeLeftRows, 10, 7);
            break;
        case kCursorSizeRight:
            cursor = drawnCursor(kSizeRightRows, 1, 7);
            break;
        case kCursorNodeArrow:
            cursor = drawnCursor(kNodeArrowRows, 0, 0);
            break;
        case kCursorNodeMove:
            cursor = drawnCursor(kNodeMoveRows, 0, 0);
            break;
        case kCursorLayerDrop:
            cursor = drawnCursor(kLayerDropRows, 0, 0);
            break;
        case kCursorSceneDrop:
            cursor = drawnCursor(kSceneDropRows, 0, 0);
            break;
        default:
            cursor = wxCursor(wxCURSOR_ARROW);
        }
        drawn[spec.id] = cursor;
        return cursor;
    }
    switch (static_cast<StockCursor>(spec.id)) {
    case StockCursor::Cross:
        return wxCursor(wxCURSOR_CROSS);
    case StockCursor::SizeNWSE:
        return wxCursor(wxCURSOR_SIZENWSE);
    case StockCursor::SizeNESW:
        return wxCursor(wxCURSOR_SIZENESW);
    case StockCursor::SizeWE:
        return wxCursor(wxCURSOR_SIZEWE);
    case StockCursor::SizeNS:
        return wxCursor(wxCURSOR_SIZENS);
    case StockCursor::No:
        return wxCursor(wxCURSOR_NO_ENTRY);
    default:
        return wxCursor(wxCURSOR_ARROW);
    }
}

// Takes a wxMouseState, so a wxMouseEvent (which derives from it) can be passed straight in.
// Buttons and keys held down become the program's own flag bits, or-ed together.
uint32_t modifierFlags(const wxMouseState &state) {
    uint32_t flags = 0;
    if (state.LeftIsDown())
        flags |= kMouseLeft;
    if (state.RightIsDown())
        flags |= kMouseRight;
    if (state.MiddleIsDown())
        flags |= kMouseMiddle;
    if (state.ShiftDown())
        flags |= kKeyShift;
    if (state.ControlDown())
        flags |= kKeyControl;
    if (state.AltDown())
        flags |= kKeyAlt;
    return flags;
}

// The toolkit window: forwards its events to the DrawingWindow while that exists.
class DrawingSurface : public wxScrolled<wxWindow> {
public:
    // The window has a simple border and asks for every key, including Tab and arrows, so they
    // reach onKey. Scroll bars are added only when asked for.
    DrawingSurface(wxWindow *parent, const Rect &bounds, bool scrollBars, DrawingWindow *owner)
        : wxScrolled<wxWindow>(parent, wxID_ANY, wxPoint(bounds.left, bounds.top),
                               wxSize(bounds.width(), bounds.height()),
                               wxBORDER_SIMPLE | wxWANTS_CHARS |
                                   (scrollBars ? wxHSCROLL | wxVSCROLL : 0)),
          owner(owner), scrollBars(scrollBars) {
        // The view paints every pixel; the toolkit never erases first.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        if (scrollBars) {
            // One scroll unit per pixel, so GetViewStart and Scroll work in pixels, as
            // scrollPosition and scrollTo assume.
            SetScrollRate(1, 1);
            // Bars that stay on the screen whenever the drawing is larger than the window, as
            // the views' layouts assume, instead of the toolkit's overlay bars that show only
            // while the mouse moves over them: a user sees at once that there is more.
            if (GTK_IS_SCROLLED_WINDOW(GetHandle()))
                gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(GetHandle()), FALSE);
        }
        // Each handler below forwards only while client() finds a view, so a surface whose owner
        // or view has gone just takes the events.
        Bind(wxEVT_PAINT, &DrawingSurface::onPaint, this);
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent &e) { onMouse(MouseAction::LeftDown, e); });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent &e) { onMouse(MouseAction::LeftUp, e); });
        Bind(wxEVT_LEFT_DCLICK,
             [this](wxMouseEvent &e) { onMouse(MouseAction::LeftDoubleClick, e); });
        Bind(wxEVT_MOTION, [this](wxMouseEvent &e) { onMouse(MouseAction::Move, e); });
        Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent &e) { onMouse(MouseAction::RightDown, e); });
        Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent &e) { onMouse(MouseAction::RightUp, e); });
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent &) {
            if (DrawingWindowClient *c = client())
                c->captureLost();
        });
        Bind(wxEVT_KEY_DOWN, &DrawingSurface::onKey, this);
        // Skip lets the toolkit's own idle handling go on, and the view gets the chance to do its
        // idle work on every idle event.
        Bind(wxEVT_IDLE, [this](wxIdleEvent &e) {
            e.Skip();
            if (DrawingWindowClient *c = client())
                c->idle();
        });
        // Skip keeps the scrolled window's own size handling. The view gets the new client size,
        // not the outer size with the border and bars.
        Bind(wxEVT_SIZE, [this](wxSizeEvent &e) {
            e.Skip();
            if (DrawingWindowClient *c = client()) {
                const wxSize s = GetClientSize();
                c->sizeChanged(Size{s.x, s.y});
            }
        });
    }

    // Scrolling repaints the whole client area from the view rather than moving pixels, so
    // the back buffer and the screen never disagree.
    void ScrollWindow(int, int, const wxRect *) override {
        // Refresh(false) marks the whole client area for painting without erasing it first, since
        // the view paints every pixel.
        Refresh(false);
        if (DrawingWindowClient *c = client())
            c->scrolled();
    }

    // Null once the owner is detached (destroyed surface or deleted DrawingWindow), or while the
    // owner has no view.
    DrawingWindowClient *client() const { return owner ? owner->client() : nullptr; }

    DrawingWindow *owner;
    bool scrollBars;
    std::unique_ptr<Canvas> buffer;
    // Counts how many back buffers have been created; bufferGeneration hands it on, so a view can
    // tell that the canvas it painted before has been replaced.
    int generation = 0;
    CursorSpec cursorSpec;
    Size extent;

private:
    void onPaint(wxPaintEvent &) {
        wxPaintDC dc(this);
        const wxSize size = GetClientSize();
        if (size.x <= 0 || size.y <= 0)
            return;
        // A new buffer is made on the first paint and whenever the client size changes. Its
        // contents start from nothing, so the generation goes up with it.
        if (!buffer || buffer->width() != size.x || buffer->height() != size.y) {
            buffer = std::make_unique<Canvas>(size.x, size.y);
            // The panes' labels are interface text; a view that shows design text as the movie
            // does chooses its own rendering when it paints.
            buffer->setTextRendering(TextRendering::Smooth);
            ++generation;
        }
        // The bounding box of the region the toolkit wants painted. For example, an update at (10,
        // 20) of 50 x 30 gives the clip {10, 20, 60, 50}. An empty box means the whole client area
        // is painted.
        const wxRect box = GetUpdateRegion().GetBox();
        Rect clip{box.x, box.y, box.x + box.width, box.y + box.height};
        if (clip.isEmpty())
            clip = Rect{0, 0, size.x, size.y};
        // The origin goes back to (0, 0) on every paint, so an origin a view set in an earlier
        // paint does not shift this one.
        buffer->setOrigin(Point{0, 0});
        if (DrawingWindowClient *c = client())
            c->paint(*buffer, clip);
        // The canvas's drawing must be flushed before its cairo surface is read as a source below.
        buffer->flush();
        auto *cr = static_cast<cairo_t *>(dc.GetHandle());
        if (!cr)
            return;
        cairo_save(cr);
        cairo_set_source_surface(cr, buffer->impl().surface, 0, 0);
        // Only the clip rectangle is copied from the buffer to the window; pixels outside it stay
        // as the screen has them.
        cairo_rectangle(cr, clip.left, clip.top, clip.width(), clip.height());
        cairo_fill(cr);
        cairo_restore(cr);
    }

    void onMouse(MouseAction action, wxMouseEvent &event) {
        // A button press takes the keyboard focus, so the keys that follow reach this view's
        // onKey.
        if (action == MouseAction::LeftDown || action == MouseAction::RightDown)
            SetFocus();
        DrawingWindowClient *c = client();
        if (!c)
            return;
        MouseEvent m;
        m.point = Point{event.GetX(), event.GetY()};
        m.flags = modifierFlags(event);
        c->mouse(action, m);
    }

    void onKey(wxKeyEvent &event) {
        DrawingWindowClient *c = client();
        // The key goes on to the toolkit's own handling when there is no view, when keyEventOf
        // gives key code 0, or when the view's keyDown answers false.
        const KeyEvent k = keyEventOf(event);
        if (!c || k.keyCode == 0 || !c->keyDown(k))
            event.Skip();
    }
};

DrawingSurface *surfaceOf(const Control &control) {
    // Null when the control has no window or its window is not a DrawingSurface.
    return dynamic_cast<DrawingSurface *>(windowOf(control));
}

} // namespace

DrawingWindow::DrawingWindow(Control &parent, const Rect &bounds, bool scrollBars,
                             DrawingWindowClient *client)
    : clientView(client) {
    // The surface is created as a child of the parent's toolkit window, which owns it from then
    // on; the DrawingWindow keeps a pointer through impl.
    auto *surface = new DrawingSurface(windowOf(parent), bounds, scrollBars, this);
    impl->window = surface;
    liveWindows().push_back(this);
    // The view hears when its top-level frame becomes active or inactive. The handler is bound on
    // the frame and never unbound, and the frame can outlive this surface. That is why the handler
    // holds only a weak reference and does nothing once the surface is gone.
    if (wxWindow *top = wxGetTopLevelParent(surface); top && top != surface) {
        wxWeakRef<DrawingSurface> alive(surface);
        top->Bind(wxEVT_ACTIVATE, [alive](wxActivateEvent &event) {
            event.Skip();
            if (DrawingSurface *s = alive.get())
                if (DrawingWindowClient *c = s->client())
                    c->frameActivated(event.GetActive());
        });
    }
    // Runs when the toolkit destroys the surface, for example with its frame. It detaches the
    // owner, takes this window out of the live list and tells the view through windowGone.
    surface->Bind(wxEVT_DESTROY, [this, surface](wxWindowDestroyEvent &event) {
        event.Skip();
        // The handler reacts only to the surface's own destruction, not to that of a window inside
        // it.
        if (event.GetWindow() != surface)
            return;
        surface->owner = nullptr;
        liveWindows().erase(std::remove(liveWindows().begin(), liveWindows().end(), this),
                            liveWindows().end());
        if (clientView)
            clientView->windowGone();
    });
}

DrawingWindow::~DrawingWindow() {
    liveWindows().erase(std::remove(liveWindows().begin(), liveWindows().end(), this),
                        liveWindows().end());
    // The view is dropped first, so nothing during the teardown below calls back into it.
    clientView = nullptr;
    if (DrawingSurface *surface = surfaceOf(*this)) {
        surface->owner = nullptr;
        // A held mouse capture is released before the surface is destroyed.
        if (surface->HasCapture())
            surface->ReleaseMouse();
        surface->Destroy();
    }
}

void DrawingWindow::setClient(DrawingWindowClient *client) { clientView = client; }

DrawingWindowClient *DrawingWindow::client() const { return clientView; }

bool DrawingWindow::hasScrollBars() const {
    DrawingSurface *surface = surfaceOf(*this);
    return surface && surface->scrollBars;
}

void DrawingWindow::setExtent(Size size) {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface)
        return;
    // The extent is recorded even without scroll bars, but it sets the scrollable size only when
    // there are bars. Negative sizes become 0.
    surface->extent = size;
    if (surface->scrollBars)
        surface->SetVirtualSize(std::max(0, size.cx), std::max(0, size.cy));
}

Size DrawingWindow::extent() const {
    DrawingSurface *surface = surfaceOf(*this);
    return surface ? surface->extent : Size{};
}

Point DrawingWindow::scrollPosition() const {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface || !surface->scrollBars)
        return Point{};
    // In pixels, because the scroll rate is 1.
    const wxPoint p = surface->GetViewStart();
    return Point{p.x, p.y};
}

void DrawingWindow::scrollTo(Point position) {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface || !surface->scrollBars)
        return;
    const Point before = scrollPosition();
    // Negative positions are clamped to 0, and the toolkit keeps the position within the virtual
    // size.
    surface->Scroll(std::max(0, position.x), std::max(0, position.y));
    // A scroll asked for in code reaches the view before the toolkit records the new position;
    // tell the view again once scrollPosition answers it.
    if (scrollPosition() != before)
        if (DrawingWindowClient *c = client())
            c->scrolled();
}

void DrawingWindow::invalidate(const Rect &area) {
    DrawingSurface *surface = surfaceOf(*this);
    // The rectangle is normalized first, so one given with its corners swapped still marks the
    // right area. An empty result marks nothing.
    const Rect r = area.normalized();
    if (surface && !r.isEmpty())
        surface->RefreshRect(wxRect(r.left, r.top, r.width(), r.height()), false);
}

void DrawingWindow::invalidateAll() {
    if (DrawingSurface *surface = surfaceOf(*this))
        surface->Refresh(false);
}

// Paints the marked areas now instead of waiting for the event loop.
void DrawingWindow::update() {
    if (DrawingSurface *surface = surfaceOf(*this))
        surface->Update();
}

int DrawingWindow::bufferGeneration() const {
    DrawingSurface *surface = surfaceOf(*this);
    return surface ? surface->generation : 0;
}

void DrawingWindow::setCursor(const CursorSpec &cursor) {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface)
        return;
    // The comparison skips setting the same cursor again. The IsOk check makes sure the first call
    // sets it even when the spec equals the default stored in cursorSpec.
    if (surface->cursorSpec == cursor && surface->GetCursor().IsOk())
        return;
    surface->cursorSpec = cursor;
    surface->SetCursor(toolkitCursor(cursor));
}

CursorSpec DrawingWindow::cursor() const {
    DrawingSurface *surface = surfaceOf(*this);
    return surface ? surface->cursorSpec : CursorSpec{};
}

void DrawingWindow::captureMouse() {
    DrawingSurface *surface = surfaceOf(*this);
    if (surface && !surface->HasCapture())
        surface->CaptureMouse();
}

void DrawingWindow::releaseMouse() {
    DrawingSurface *surface = surfaceOf(*this);
    if (surface && surface->HasCapture())
        surface->ReleaseMouse();
}

bool DrawingWindow::hasCapture() const {
    DrawingSurface *surface = surfaceOf(*this);
    return surface && surface->HasCapture();
}

void DrawingWindow::focus() {
    if (DrawingSurface *surface = surfaceOf(*this))
        surface->SetFocus();
}

Size DrawingWindow::pixelsPerInch() const {
    const wxSize ppi = wxGetDisplayPPI();
    // A display that reports no resolution on an axis is taken as 96 pixels per inch on that axis.
    return Size{ppi.x > 0 ? ppi.x : 96, ppi.y > 0 ? ppi.y : 96};
}

Rect DrawingWindow::screenRect() const {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface)
        return Rect{};
    const wxPoint p = surface->ClientToScreen(wxPoint(0, 0));
    const wxSize s = surface->GetClientSize();
    // Right and bottom lie just outside the area. A client area of 200 x 100 at screen (300, 50)
    // gives {300, 50, 500, 150}.
    return Rect{p.x, p.y, p.x + s.x, p.y + s.y};
}

Point DrawingWindow::screenToClient(Point screen) const {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface)
        return screen;
    const wxPoint p = surface->ScreenToClient(wxPoint(screen.x, screen.y));
    return Point{p.x, p.y};
}

Point DrawingWindow::pointerPosition() const {
    // The pointer in this window's client coordinates; it may lie outside the window, giving
    // negative values or values beyond its size.
    const wxPoint screen = wxGetMousePosition();
    return screenToClient(Point{screen.x, screen.y});
}

void DrawingWindow::setLabel(const std::string &label) {
    if (DrawingSurface *surface = surfaceOf(*this))
        surface->SetLabel(toWxShown(label));
}

void DrawingWindow::closeFrame() {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface)
        return;
    // Closes the top-level frame that holds the surface, which may refuse the close like any
    // toolkit close. With no frame, the surface itself is closed.
    wxWindow *top = wxGetTopLevelParent(surface);
    (top ? top : surface)->Close();
}

void DrawingWindow::bringToTop() {
    DrawingSurface *surface = surfaceOf(*this);
    if (!surface)
        return;
    wxWindow *top = wxGetTopLevelParent(surface);
    (top ? top : surface)->Raise();
}

DrawingWindow *DrawingWindow::atScreenPoint(Point screen) {
    const std::vector<DrawingWindow *> &windows = liveWindows();
    // The newest window is checked first, so where windows overlap the one created last wins,
    // whichever frame lies in front. Hidden windows are skipped, and a point on the right or
    // bottom edge is outside.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        DrawingSurface *surface = surfaceOf(**it);
        if (!surface || !surface->IsShownOnScreen())
            continue;
        const Rect r = (*it)->screenRect();
        if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom)
            return *it;
    }
    return nullptr;
}

} // namespace platform
