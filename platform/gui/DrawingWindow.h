#pragma once
// A child window whose whole client area a view paints, with optional scroll bars: the view
// paints into a back buffer of the client's size (kept between paints, remade when the size
// changes) that is then copied to the screen, so feedback drawn last in a paint never flickers.
// Mouse, keys, size and the loss of the mouse capture go to the window's client.
//
// Every live drawing window of the process is known, so a drag can find the one under a
// desktop point and talk to it directly.

#include "platform/Cursor.h"
#include "platform/Geometry.h"
#include "platform/KeyEvent.h"
#include "platform/MouseEvent.h"
#include "platform/gui/Control.h"

#include <string>

namespace platform {

class Canvas;

enum class MouseAction { LeftDown, LeftUp, LeftDoubleClick, Move, RightDown, RightUp };

// What a drawing window asks of the view it shows.
class DrawingWindowClient {
public:
    virtual ~DrawingWindowClient();
    // Paints the client area: `canvas` has the client's size with its origin at the client's
    // top-left; `clip` is the part that needs painting, in client pixels.
    virtual void paint(Canvas &canvas, const Rect &clip) = 0;
    // The point is in client pixels (outside the client area while the mouse is captured).
    virtual void mouse(MouseAction action, const MouseEvent &event) = 0;
    // True when the key was used; other keys go on to the frame's shortcuts.
    virtual bool keyDown(const KeyEvent &event) = 0;
    virtual void sizeChanged(Size clientSize) {}
    // The capture ended without a button release (another window or the desktop took it).
    virtual void captureLost() {}
    virtual void scrolled() {}
    // The top-level window around this one became the active one (or stopped being it).
    virtual void frameActivated(bool active) {}
    // The message loop has nothing else to do.
    virtual void idle() {}
    // The toolkit destroyed the window (its frame closed); nothing more arrives.
    virtual void windowGone() {}
};

class DrawingWindow : public Control {
public:
    // A child of `parent` at `bounds` (the parent's client pixels), with scroll bars when asked.
    DrawingWindow(Control &parent, const Rect &bounds, bool scrollBars,
                  DrawingWindowClient *client);
    // Destroys the toolkit window if it still exists.
    ~DrawingWindow() override;

    void setClient(DrawingWindowClient *client);
    DrawingWindowClient *client() const;

    // Scrolling, in pixels. The extent is the size of what can be scrolled through; an axis
    // whose extent does not fit into the client area gets its bar, the others none and are
    // scrolled back to 0.
    bool hasScrollBars() const;
    void setExtent(Size extent);
    Size extent() const;
    Point scrollPosition() const;
    void scrollTo(Point position);

    // Painting, in client pixels.
    void invalidate(const Rect &area);
    void invalidateAll();
    // Paints what is invalid now.
    void update();
    // How many back buffers have been made (one more after each change of the client size).
    int bufferGeneration() const;

    void setCursor(const CursorSpec &cursor);
    CursorSpec cursor() const;
    // Nested requests are harmless: the window captures once and releases once.
    void captureMouse();
    void releaseMouse();
    bool hasCapture() const;
    void focus();

    Size pixelsPerInch() const;
    // The client area in desktop coordinates.
    Rect screenRect() const;
    Point screenToClient(Point screen) const;
    // Where the mouse pointer is now, in client pixels (it may lie outside the client area).
    Point pointerPosition() const;
    void setLabel(const std::string &label);
    // The top-level window around this one: closed, or raised above the others.
    void closeFrame();
    void bringToTop();

    // The shown drawing window of this process whose client area holds the desktop point (the
    // latest made when several do), or null.
    static DrawingWindow *atScreenPoint(Point screen);

private:
    DrawingWindowClient *clientView = nullptr;
};

} // namespace platform
