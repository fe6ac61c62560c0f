#include "sequencer/TimeLine.h"

#include "didavude/ProgramIcons.h"
#include "platform/Canvas.h"

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Point;
using platform::rgb;

namespace {

// The current-time marker: a red pennant on a pole; the pole is the pixel column one right of
// the picture's left edge, which is where the time lies.
void drawTimeMarker(Canvas &dc, Point at) {
    const uint32_t red = rgb(200, 0, 0);
    dc.fillRect({at.x + 1, at.y, at.x + 2, at.y + 16}, Brush::solid(red));
    const Point flag[] = {{at.x + 2, at.y}, {at.x + 9, at.y + 3}, {at.x + 2, at.y + 6}};
    dc.selectPen(Pen::solid(red, 1));
    dc.selectBrush(Brush::solid(red));
    dc.polygon(flag, 3);
    dc.restoreBrush();
    dc.restorePen();
}

// No target: a grey circle struck through.
void drawNoTarget(Canvas &dc, Point at) {
    const uint32_t grey = rgb(128, 128, 128);
    dc.selectPen(Pen::solid(grey, 2));
    dc.selectBrush(Brush::null());
    dc.ellipse({at.x + 2, at.y + 2, at.x + 14, at.y + 14});
    dc.moveTo(at.x + 4, at.y + 12);
    dc.lineTo(at.x + 12, at.y + 4);
    dc.restoreBrush();
    dc.restorePen();
}

} // namespace

void registerTimeLineIcons() {
    static const bool registered = [] {
        ProgramIcons::add(timeMarkerIcon, drawTimeMarker);
        ProgramIcons::add(noTargetIcon, drawNoTarget);
        return true;
    }();
    (void)registered;
}
