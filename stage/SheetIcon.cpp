/*
 * Draws the 32-pixel layer sheet at a given origin with two polygons and ruled lines.
 */
#include "stage/SheetIcon.h"

#include "platform/Canvas.h"
#include "platform/Color.h"

void SheetIcon::draw(platform::Canvas &dc, int32_t x, int32_t y) {
    // The page from (6, 2) to (25, 29) with its top-right corner folded over by 6 pixels.
    const platform::Point page[] = {
        {x + 6, y + 2}, {x + 19, y + 2}, {x + 25, y + 8}, {x + 25, y + 29}, {x + 6, y + 29}};
    // The grey triangle covers the page's cut corner, so the corner looks folded.
    const platform::Point fold[] = {{x + 19, y + 2}, {x + 19, y + 8}, {x + 25, y + 8}};
    dc.selectPen(platform::Pen::solid(0));
    dc.selectBrush(platform::Brush::solid(platform::rgb(255, 255, 255)));
    dc.polygon(page, 5);
    dc.selectBrush(platform::Brush::solid(platform::rgb(192, 192, 192)));
    dc.polygon(fold, 3);
    dc.restoreBrush();
    dc.restoreBrush();
    // Lines of writing.
    dc.selectPen(platform::Pen::solid(platform::rgb(128, 128, 128)));
    // The loop draws four grey lines, 12, 16, 20 and 24 pixels down, each running from x+9 to
    // x+22.
    for (int32_t line = 12; line <= 24; line += 4) {
        dc.moveTo(x + 9, y + line);
        dc.lineTo(x + 22, y + line);
    }
    dc.restorePen();
    dc.restorePen();
}
