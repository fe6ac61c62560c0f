// HvRoduzCore: painting (background, page border, grid, icons, selection, drag feedback) and
// invalidation.
#include "didavude/HvRoduzCore.h"

#include "didavude/Icon.h"
#include "didavude/RoduzHelpers.h"
#include "didavude/SpaceTranslator.h"
#include "didavude/WindowServices.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <vector>

using platform::Rect;
using platform::Size;
using roduzhelpers::inflateRect;
using roduzhelpers::intersects;

// ----- painting -----

void HvRoduzCore::paintAll(platform::Canvas &dc, bool erase, const Rect &clip) {
    // Later layers cover earlier ones: background, page border, grid, icons, selection, overlays,
    // then drag feedback.
    paintBackground(dc, erase, clip);
    if (pageMode)
        drawPageBorder(dc);
    if (gridSize.cx != 0)
        drawGrid(dc, pageMode ? Size{pageRect.width(), pageRect.height()} : Size{2600, 2023});
    if (hasIcons()) {
        // Icons are painted with a transparent background mode, and the previous mode is restored
        // afterwards.
        platform::BackgroundMode saved =
            dc.setBackgroundMode(platform::BackgroundMode::Transparent);
        paintIcons(dc, erase, clip);
        dc.setBackgroundMode(saved);
    }
    if (showSelection) {
        // The selection is copied before the handles are drawn.
        std::vector<Icon *> selected(selection.begin(), selection.end());
        for (Icon *icon : selected) {
            SpaceTranslator translate(dc, icon->getParent());
            icon->drawSelection(dc);
        }
    }
    paintOverIcons(dc);
    // Drag feedback goes over everything else.
    feedback.paint(dc);
}

void HvRoduzCore::paintBackground(platform::Canvas &dc, bool, const Rect &clip) {
    // In page mode, the area outside the page is grey and only the page gets the background
    // colour.
    if (pageMode) {
        dc.fillRect(clip, platform::Brush::solid(platform::rgb(100, 100, 100)));
        dc.fillRect(pageRect, platform::Brush::solid(backgroundColor));
    } else {
        dc.fillRect(clip, platform::Brush::solid(backgroundColor));
    }
}

namespace {

// A two-pixel edge inside the rectangle: the outer ring's top and left in outerLight, its
// bottom and right in outerDark, then the inner ring the same way.
void drawEdge(platform::Canvas &dc, const Rect &r, uint32_t outerTopLeft, uint32_t outerBottomRight,
              uint32_t innerTopLeft, uint32_t innerBottomRight) {
    // One ring is a one-pixel frame inside q. The bottom and right strips are filled last, so the
    // top-right and bottom-left corners take the bottomRight colour. An empty q draws nothing.
    auto ring = [&dc](const Rect &q, uint32_t topLeft, uint32_t bottomRight) {
        if (q.isEmpty())
            return;
        dc.fillRect(Rect{q.left, q.top, q.right, q.top + 1}, platform::Brush::solid(topLeft));
        dc.fillRect(Rect{q.left, q.top, q.left + 1, q.bottom}, platform::Brush::solid(topLeft));
        dc.fillRect(Rect{q.left, q.bottom - 1, q.right, q.bottom},
                    platform::Brush::solid(bottomRight));
        dc.fillRect(Rect{q.right - 1, q.top, q.right, q.bottom},
                    platform::Brush::solid(bottomRight));
    };
    ring(r, outerTopLeft, outerBottomRight);
    ring(inflateRect(r, -1, -1), innerTopLeft, innerBottomRight);
}

} // namespace

void HvRoduzCore::drawPageBorder(platform::Canvas &dc) {
    using platform::systemColorValue;
    const uint32_t shadow = systemColorValue(platform::kColorBtnShadow);
    const uint32_t highlight = systemColorValue(platform::kColorBtnHighlight);
    const uint32_t dark = systemColorValue(platform::kColor3dDkShadow);
    const uint32_t light = systemColorValue(platform::kColorBtnFace);
    const platform::Brush lightGrey = platform::Brush::solid(platform::rgb(192, 192, 192));
    // A two-pixel edge lies on the page, two grey frames lie just outside it, and an outer edge
    // with the colours reversed lies beyond them.
    Rect r = pageRect;
    drawEdge(dc, r, shadow, highlight, dark, light);
    r = inflateRect(r, 1, 1);
    dc.frameRect(r, lightGrey);
    r = inflateRect(r, 1, 1);
    dc.frameRect(r, lightGrey);
    r = inflateRect(r, 2, 2);
    drawEdge(dc, r, light, dark, highlight, shadow);
}

void HvRoduzCore::drawGrid(platform::Canvas &dc, Size area) {
    // A step that is not positive has no dots (and would never end the loops).
    if (!gridVisible || gridSize.cx <= 0 || gridSize.cy <= 0)
        return;
    // A step of 1 is drawn as 2, so the dots stay apart.
    int32_t sx = gridSize.cx == 1 ? 2 : gridSize.cx;
    int32_t sy = gridSize.cy == 1 ? 2 : gridSize.cy;
    // Dots stop before the last whole step. With width 2600 and step 30, maxX is 2580 and the last
    // column is at 2550.
    int32_t maxX = area.cx / sx * sx, maxY = area.cy / sy * sy;
    const uint32_t grey = platform::rgb(128, 128, 128);
    for (int32_t x = sx; x < maxX; x += sx)
        for (int32_t y = sy; y < maxY; y += sy)
            dc.setPixel(x, y, grey);
}

void HvRoduzCore::paintIcons(platform::Canvas &dc, bool, const Rect &clip) {
    // With a scroller, every visible icon is painted. Otherwise only icons that meet the clip are
    // painted, plus those with empty rectangles.
    bool scrolls = windowServices && windowServices->hasScroller();
    for (size_t i = 0; icons && i < icons->size(); ++i) {
        Icon *icon = (*icons)[i];
        if (!icon->isVisible())
            continue;
        Rect r = icon->getRect();
        if (scrolls || r.isEmpty() || intersects(r, clip))
            icon->paint(dc, clip, false);
    }
}

void HvRoduzCore::setShowSelection(bool on) {
    // Every change to the selection display repaints the whole window.
    showSelection = on;
    invalidateAll();
}

void HvRoduzCore::invalidateRect(const Rect &logical, bool erase) {
    if (windowServices)
        windowServices->invalidateRect(logical, erase);
}

void HvRoduzCore::invalidateLogicalRect(const Rect &logical, bool withHandles) {
    Rect r = logical;
    // Handles can stick out of the rectangle, so it is grown by the device handle size on each
    // side.
    if (withHandles) {
        Size hs = getDeviceHandleSize();
        r = inflateRect(r, hs.cx, hs.cy);
    }
    invalidateRect(r, true);
}

void HvRoduzCore::invalidateAll() {
    if (windowServices)
        windowServices->invalidateAll();
}
