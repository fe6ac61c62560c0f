#pragma once
// The ruler above the script view: a tick every 250 ms (longer at half seconds, the client's
// height at whole seconds, which are labelled), and the current-time marker. A left press sets
// the current time under the mouse, and dragging moves it; near the marker the cursor offers
// to grab it, elsewhere it points toward it.
//
// This is the ruler's logic and painting; its window reaches it through the event operations
// and paint, and it reaches the window through a TimeScaleHost.

#include "platform/Cursor.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <memory>

namespace platform {
class Canvas;
class Font;
} // namespace platform

class TimeScaleHost {
public:
    virtual ~TimeScaleHost();
    virtual platform::Size clientSize() const = 0;
    // Repaint with erase; updateNow paints what is pending at once.
    virtual void repaint() = 0;
    virtual void updateNow() = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    virtual void setCursor(const platform::CursorSpec &cursor) = 0;
};

class TimeScale {
public:
    // ms between ticks.
    static constexpr int32_t kTickStep = 1000 / 4;
    // Tick lengths, pixels: half seconds and quarters (whole seconds span the client).
    static constexpr int32_t kHalfTick = 6;
    static constexpr int32_t kQuarterTick = 4;
    // How close to the current time (ms) the marker can be grabbed: about 2 pixels.
    static constexpr int32_t kGrabSlack = 25;

    explicit TimeScale(TimeScaleHost *host = nullptr);
    ~TimeScale();
    TimeScale(const TimeScale &) = delete;
    TimeScale &operator=(const TimeScale &) = delete;

    void setHost(TimeScaleHost *window) { host = window; }

    // The time at the left edge (ms); repaints.
    void setOrigin(int32_t ms);
    int32_t getOrigin() const { return rulerOrigin; }
    bool isDragging() const { return draggingMarker; }

    // Client x of a time, and the time of a client x.
    int32_t timeToClientX(int32_t ms) const;
    int32_t clientXToTime(int32_t x) const;

    void paint(platform::Canvas &canvas, platform::Size clientSize) const;
    void leftButtonDown(platform::Point point);
    void leftButtonUp(platform::Point point);
    void mouseMove(platform::Point point);
    // The window lost the mouse: the drag ends.
    void captureLost();

private:
    void setTime(int32_t ms);

    TimeScaleHost *host;
    std::shared_ptr<const platform::Font> font;
    int32_t rulerOrigin = 0;     // ms at the left edge
    bool draggingMarker = false; // the left button drags the marker
};
