/*
 * Paints the ruler over the script view and turns presses and drags on it into changes of the
 * production's current time. timeToClientX and clientXToTime map between times and client pixels
 * relative to rulerOrigin, and both painting and dragging go through them. A drag starts in
 * leftButtonDown, is followed by mouseMove while draggingMarker is set, and ends in leftButtonUp
 * or captureLost. Every call into the host is guarded, so the scale also works without a window.
 * Times reach the ProductionManager only through setTime.
 */
#include "sequencer/TimeScale.h"

#include "didavude/ProgramIcons.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/Canvas.h"
#include "platform/TextEngine.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/TimeLine.h"
#include "util/DrawUtil.h"

#include <algorithm>
#include <cstdio>

using platform::Point;
using platform::Rect;
using platform::Size;

TimeScaleHost::~TimeScaleHost() = default;

TimeScale::TimeScale(TimeScaleHost *host) : host(host) {
    registerTimeLineIcons();
    // The seconds' labels in the desktop's small interface font: readable, and still inside
    // the quarter second (20 pixels) after their line.
    font = interfaceFont();
}

TimeScale::~TimeScale() = default;

void TimeScale::setOrigin(int32_t ms) {
    rulerOrigin = ms;
    if (host)
        host->repaint();
}

// One pixel left of the plain mapping, so the marker icon, whose pole is one column right of its
// left edge, stands on the time: origin 0 and 1000 ms give timeToX 80, then 79, and the pole lands
// on column 80.
int32_t TimeScale::timeToClientX(int32_t ms) const { return timeToX(ms - rulerOrigin) - 1; }

// Not an exact inverse of timeToClientX: there is no one-pixel shift, and xToMs truncates. With
// origin 500, x 79 gives 500 + 987 = 1487 ms.
int32_t TimeScale::clientXToTime(int32_t x) const { return rulerOrigin + xToMs(x); }

void TimeScale::paint(platform::Canvas &canvas, Size clientSize) const {
    const Rect client{0, 0, clientSize.cx, clientSize.cy};
    canvas.fillRect(client, platform::Brush::solid(timeLineBackground));
    const platform::BackgroundMode savedMode =
        canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t savedColor = canvas.setTextColor(rulerText);
    canvas.selectPen(platform::Pen::solid(rulerPen, 1));

    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    const int32_t limit =
        scene ? ScriptViewRoduzCore::sceneLength() : timeLinePaintLimitWithoutScene;
    // Starts at the tick at or left of the origin, so a partly scrolled ruler still shows its
    // first tick. Origin 600 starts at 500, which maps to x -9, off the left edge. The loop ends
    // at the scene length or at the client's right edge, whichever comes first.
    for (int32_t t = rulerOrigin - rulerOrigin % kTickStep; t <= limit; t += kTickStep) {
        const int32_t x = timeToClientX(t);
        if (x > client.right)
            break;
        int32_t length = kQuarterTick;
        // Whole seconds get a label, but only at non-negative times and when a font was found, and
        // their tick spans the whole client height.
        if (t % msPerSecond == 0) {
            if (t >= 0 && font) {
                char label[16];
                // The label is the second's number, e.g. 3000 ms gives "3", drawn 2 pixels right
                // of its tick.
                std::snprintf(label, sizeof label, "%d", int(t / msPerSecond));
                canvas.textOut(x + 2, 1, label, *font);
            }
            length = client.height();
        } else if (t % (msPerSecond / 2) == 0) {
            length = kHalfTick;
        }
        canvas.moveTo(x, client.bottom);
        canvas.lineTo(x, client.bottom - length);
    }

    const int32_t now = manager ? manager->getCurrentTime() : 0;
    // The marker is drawn even when the current time lies outside the visible range.
    ProgramIcons::draw(canvas, timeMarkerIcon, Point{timeToClientX(now), client.top + 1});

    canvas.restorePen();
    canvas.setTextColor(savedColor);
    canvas.setBackgroundMode(savedMode);
}

// Refreshes the scene before moving the time. Without a manager the call does nothing.
void TimeScale::setTime(int32_t ms) {
    if (ProductionManager *manager = getProductionManager()) {
        manager->refreshScene();
        manager->setCurrentTime(ms);
    }
}

// Takes the mouse so that later moves and the release reach the scale. The time jumps to the
// pressed point at once.
void TimeScale::leftButtonDown(Point point) {
    if (host)
        host->captureMouse();
    draggingMarker = true;
    setTime(clientXToTime(point.x));
}

// A release without a drag, for example after captureLost, is ignored.
void TimeScale::leftButtonUp(Point) {
    if (!draggingMarker)
        return;
    draggingMarker = false;
    if (host)
        host->releaseMouse();
}

void TimeScale::captureLost() { draggingMarker = false; }

// Hovering only picks a cursor. Within kGrabSlack (25 ms, about 2 pixels) of the current time it
// is the grab cursor; otherwise it is a size cursor pointing toward the marker. With the time at
// 1000 and the mouse at 1030 ms, the size-right cursor shows.
void TimeScale::mouseMove(Point point) {
    ProductionManager *manager = getProductionManager();
    if (!draggingMarker) {
        const int32_t m = clientXToTime(point.x);
        const int32_t c = manager ? manager->getCurrentTime() : 0;
        int32_t cursor = platform::kCursorGrab;
        if (m > c + kGrabSlack)
            cursor = platform::kCursorSizeRight;
        else if (m < c - kGrabSlack)
            cursor = platform::kCursorSizeLeft;
        if (host)
            host->setCursor(platform::CursorSpec::program(cursor));
        return;
    }
    if (host)
        host->setCursor(platform::CursorSpec::program(platform::kCursorGrab));
    int32_t x = point.x;
    // At or past the left edge, each move shifts the origin back 1 ms while it is above 0, and the
    // time follows. At origin 0, x is pinned to 0, so the time never goes below 0.
    if (x <= 0) {
        // Left of the ruler the time creeps back a millisecond per mouse move.
        if (rulerOrigin > 0)
            --rulerOrigin;
        else
            x = 0;
    }
    // Without a host there is no right bound.
    const int32_t right = host ? host->clientSize().cx : x;
    if (x > right)
        x = right;
    // Also capped at the scene length, so a drag cannot move the time past the scene's end.
    const int32_t t = std::min(clientXToTime(x), ScriptViewRoduzCore::sceneLength());
    setTime(t);
    if (host) {
        // The repaint is flushed at once, so the marker and the moved origin keep up with the
        // mouse during the drag.
        host->repaint();
        host->updateNow();
    }
}
