#pragma once
// A window on the screen: the form, a panel or a control inside one. The toolkit owns the
// window itself (a form its children); this object only reaches it, and does nothing once the
// toolkit has destroyed it.

#include "platform/Geometry.h"
#include "platform/gui/WindowImage.h"

#include <memory>

namespace platform {

class Control {
public:
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    // False once the window has been destroyed (its form was closed).
    bool exists() const;
    void show();
    void hide();
    // Shown and all of its parents shown.
    bool isShown() const;
    // Gives the control the keyboard focus within its window.
    void setFocus();

    // Position and size in the parent's client area (a form's: on the desktop, frame included).
    Rect bounds() const;
    void setBounds(const Rect &bounds);
    Size clientSize() const;
    // A point of the client area in desktop coordinates.
    Point clientToScreen(Point point) const;
    // Keeps the control covering the whole client area of its parent, now and after every
    // resize of the parent.
    void alignToParent();

    // The client area's pixels as they are on the screen now; empty when not on the screen.
    WindowImage grab() const;

    struct Impl;

protected:
    Control();
    std::unique_ptr<Impl> impl;

    friend Impl &implOf(const Control &control);
};

} // namespace platform
