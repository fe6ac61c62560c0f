#pragma once
// The roduz core's only road to the window that hosts it. The window implements this; tests
// use a recording implementation. Every rectangle and point is in the core's logical units
// unless it says device: the window keeps the mapping (scroll position, page centring) and
// converts.

#include "platform/Cursor.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class HvMenu;
class HvRoduzCore;

class WindowServices {
public:
    virtual ~WindowServices();

    // Painting. The core paints only when the window asks it to (HvRoduzCore::paintAll).
    virtual bool invalidateRect(const platform::Rect &logical, bool erase) = 0;
    virtual bool invalidateAll() = 0;
    // Paints pending updates at once.
    virtual void updateWindow() = 0;

    // Mapping and metrics.
    virtual platform::Point deviceToLogical(platform::Point device) const = 0;
    virtual platform::Size pixelsPerInch() const = 0;
    virtual platform::Size clientSize() const = 0;

    // Mouse.
    virtual void setCursor(const platform::CursorSpec &cursor) = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;

    // The user. messageBox answers the button chosen; trackContextMenu shows the menu at the
    // logical point and answers false when it could not; the chosen entry comes back later
    // through HvRoduzCore::contextCommand.
    virtual int messageBox(const std::string &text, const std::string &caption, uint32_t flags) = 0;
    virtual void setCaption(const std::string &text) = 0;
    virtual bool trackContextMenu(HvMenu &menu, platform::Point logical, bool rightButton) = 0;
    virtual void showGridOptions(HvRoduzCore &core) = 0;
    // Text justification and font dialogs of the window; a window without them tells the user
    // and answers false (no dialog was shown).
    virtual bool justificationDialog() { return false; }
    virtual bool fontDialog() { return false; }

    // Scrolling.
    virtual bool hasScroller() const = 0;
    virtual void updateScrollRange() = 0;
    virtual void scrollTo(platform::Point logical) = 0;
    virtual void centreView() = 0;

    // Drag between roduz windows of this process: the core of the roduz window under a device
    // point of this window, and that point in the other window's device pixels; null when no
    // roduz window is there.
    virtual HvRoduzCore *dragTargetAt(platform::Point device, platform::Point &targetDevice) = 0;

    // The desktop's clipboard, under a private format named by the roduz. putClipboard answers
    // false when the clipboard could not be opened (nothing was put); getClipboard answers false
    // when it holds no block of the format. A window without a clipboard has none of these.
    virtual bool putClipboard(const std::string &format, const std::vector<uint8_t> &block) {
        return false;
    }
    virtual bool getClipboard(const std::string &format, std::vector<uint8_t> &block) {
        return false;
    }
    virtual bool clipboardHolds(const std::string &format) const { return false; }

    // The window's frame.
    virtual void closeFrame() = 0;
    virtual void bringToTop() = 0;
    // The core is going: the window forgets it.
    virtual void detachWindow() = 0;
};
