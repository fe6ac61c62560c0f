/*
 * Keeps a map from 16-bit resource numbers to painter functions, seeded with the eye and the
 * padlock; add, has and draw all cast the id to uint16_t before the lookup. Each painter draws
 * within the 16 by 16 square at its top-left point.
 */
#include "didavude/ProgramIcons.h"

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <map>

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Point;
using platform::Rect;
using platform::rgb;

namespace {

// An open eye: a pointed outline, a blue iris, a black pupil with a glint.
void drawEye(Canvas &dc, Point at) {
    // The lid outline runs from x 1 to 15 and y 3 to 13, so it stays inside the 16-pixel square.
    const Point lid[] = {{at.x + 1, at.y + 8},  {at.x + 4, at.y + 4},  {at.x + 8, at.y + 3},
                         {at.x + 12, at.y + 4}, {at.x + 15, at.y + 8}, {at.x + 12, at.y + 12},
                         {at.x + 8, at.y + 13}, {at.x + 4, at.y + 12}};
    dc.selectPen(Pen::solid(rgb(0, 0, 0), 1));
    dc.selectBrush(Brush::solid(rgb(255, 255, 255)));
    dc.polygon(lid, int(sizeof lid / sizeof lid[0]));
    dc.selectBrush(Brush::solid(rgb(40, 90, 180)));
    dc.ellipse(Rect{at.x + 5, at.y + 4, at.x + 12, at.y + 12});
    dc.restoreBrush();
    dc.selectBrush(Brush::solid(rgb(0, 0, 0)));
    dc.ellipse(Rect{at.x + 7, at.y + 6, at.x + 10, at.y + 10});
    // Three selects and three restores: this restore brings back white, and the next one the
    // caller's brush.
    dc.restoreBrush();
    dc.restoreBrush();
    dc.restorePen();
    dc.setPixel(at.x + 7, at.y + 6, rgb(255, 255, 255));
}

// A closed padlock: a grey shackle over a brass body with a dark keyhole.
void drawPadlock(Canvas &dc, Point at) {
    const uint32_t steel = rgb(96, 96, 96);
    dc.fillRect(Rect{at.x + 4, at.y + 3, at.x + 6, at.y + 8}, Brush::solid(steel));
    dc.fillRect(Rect{at.x + 10, at.y + 3, at.x + 12, at.y + 8}, Brush::solid(steel));
    dc.fillRect(Rect{at.x + 5, at.y + 1, at.x + 11, at.y + 3}, Brush::solid(steel));
    dc.selectPen(Pen::solid(rgb(120, 80, 0), 1));
    dc.selectBrush(Brush::solid(rgb(230, 180, 40)));
    dc.rectangle(Rect{at.x + 2, at.y + 7, at.x + 14, at.y + 15});
    dc.restoreBrush();
    dc.restorePen();
    dc.fillRect(Rect{at.x + 7, at.y + 9, at.x + 9, at.y + 13}, Brush::solid(rgb(60, 40, 0)));
}

std::map<uint16_t, ProgramIcons::Painter> &table() {
    // A function-local static is built on its first call, so add can register pictures from any
    // static initialiser without depending on initialisation order.
    static std::map<uint16_t, ProgramIcons::Painter> painters{
        {uint16_t(ProgramIcons::kEye), drawEye},
        {uint16_t(ProgramIcons::kPadlock), drawPadlock},
    };
    return painters;
}

} // namespace

// The cast folds ids 65536 apart onto one key: 95536 replaces the picture of 30000.
void ProgramIcons::add(int32_t id, Painter painter) { table()[uint16_t(id)] = painter; }

bool ProgramIcons::has(int32_t id) { return table().count(uint16_t(id)) != 0; }

bool ProgramIcons::draw(Canvas &dc, int32_t id, Point topLeft) {
    auto it = table().find(uint16_t(id));
    if (it == table().end() || !it->second)
        return false;
    it->second(dc, topLeft);
    return true;
}
