/*
 * Converts between device pixels and logical points by adding or subtracting viewOrigin plus
 * scroll; rectangles convert corner by corner, so their size never changes.
 */
#include "didavude/ViewMapping.h"

using platform::Point;
using platform::Rect;

Point ViewMapping::toLogical(Point device) const {
    return Point{device.x + viewOrigin.x + scroll.x, device.y + viewOrigin.y + scroll.y};
}

Point ViewMapping::toDevice(Point logical) const {
    // Example: viewOrigin (20, 10) and scroll (0, 100) map logical (25, 115) to device (5, 5).
    return Point{logical.x - viewOrigin.x - scroll.x, logical.y - viewOrigin.y - scroll.y};
}

Rect ViewMapping::toLogical(const Rect &device) const {
    const Point a = toLogical(Point{device.left, device.top});
    const Point b = toLogical(Point{device.right, device.bottom});
    return Rect{a.x, a.y, b.x, b.y};
}

Rect ViewMapping::toDevice(const Rect &logical) const {
    const Point a = toDevice(Point{logical.left, logical.top});
    const Point b = toDevice(Point{logical.right, logical.bottom});
    return Rect{a.x, a.y, b.x, b.y};
}

Point ViewMapping::canvasOrigin() const { return toDevice(Point{0, 0}); }
