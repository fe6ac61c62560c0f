#include "stage/RowPictures.h"

#include "didavude/ProgramIcons.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <algorithm>

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Point;
using platform::Rect;
using platform::rgb;

namespace {

// A white page with its top-right corner folded over and three grey lines of writing.
void drawSheet(Canvas &dc, Point at) {
    const Point page[] = {{at.x + 3, at.y + 1},
                          {at.x + 10, at.y + 1},
                          {at.x + 13, at.y + 4},
                          {at.x + 13, at.y + 15},
                          {at.x + 3, at.y + 15}};
    const Point fold[] = {{at.x + 10, at.y + 1}, {at.x + 10, at.y + 4}, {at.x + 13, at.y + 4}};
    dc.selectPen(Pen::solid(rgb(0, 0, 0), 1));
    dc.selectBrush(Brush::solid(rgb(255, 255, 255)));
    dc.polygon(page, int(sizeof page / sizeof page[0]));
    dc.selectBrush(Brush::solid(rgb(192, 192, 192)));
    dc.polygon(fold, int(sizeof fold / sizeof fold[0]));
    dc.restoreBrush();
    dc.restoreBrush();
    dc.restorePen();
    for (int32_t line = 7; line <= 13; line += 3)
        dc.fillRect(Rect{at.x + 5, at.y + line, at.x + 12, at.y + line + 1},
                    Brush::solid(rgb(128, 128, 128)));
}

// A clapperboard: a dark slate under a hinged clapper of black and white stripes.
void drawClapperboard(Canvas &dc, Point at) {
    const uint32_t dark = rgb(40, 40, 40);
    const uint32_t light = rgb(255, 255, 255);
    // The slate with two chalk lines.
    dc.fillRect(Rect{at.x + 1, at.y + 6, at.x + 15, at.y + 15}, Brush::solid(dark));
    dc.fillRect(Rect{at.x + 3, at.y + 9, at.x + 13, at.y + 10}, Brush::solid(light));
    dc.fillRect(Rect{at.x + 3, at.y + 12, at.x + 10, at.y + 13}, Brush::solid(light));
    // The clapper: alternating stripes, four pixels each.
    for (int32_t x = 1; x < 15; x += 4) {
        const bool black = ((x - 1) / 4) % 2 == 0;
        dc.fillRect(Rect{at.x + x, at.y + 2, at.x + std::min<int32_t>(x + 4, 15), at.y + 5},
                    Brush::solid(black ? dark : light));
    }
    dc.selectPen(Pen::solid(dark, 1));
    dc.selectBrush(Brush::null());
    dc.rectangle(Rect{at.x + 1, at.y + 2, at.x + 15, at.y + 5});
    dc.restoreBrush();
    dc.restorePen();
}

} // namespace

void RowPictures::install() {
    ProgramIcons::add(kLayer, drawSheet);
    ProgramIcons::add(kScene, drawClapperboard);
}
