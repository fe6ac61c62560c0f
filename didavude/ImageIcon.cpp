/*
 * A frame-only icon: a click forwards to clicked and reports 0, and painting draws the frame
 * around the icon's rectangle unless the style is none.
 */
#include "didavude/ImageIcon.h"

#include "util/DrawUtil.h"

ImageIcon::ImageIcon(HvRoduzCore *roduz, const platform::Rect &rect, IconGroup *parent,
                     uint8_t frameStyle)
    : Icon(roduz, rect, parent), frameStyle(frameStyle) {}

int ImageIcon::click(platform::Point, uint32_t) {
    clicked();
    return 0;
}

void ImageIcon::paint(platform::Canvas &dc, const platform::Rect &, bool) {
    if (frameStyle != kNoFrame)
        draw3dFrame(dc, rect, char(frameStyle));
}
