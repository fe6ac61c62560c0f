/*
 * Computes the scroll ranges, scroll-bar needs and centring positions of a roduz window from its
 * content and client sizes.
 */
#include "didavude/HvScroller.h"

#include <algorithm>

using platform::Point;
using platform::Size;

bool HvScroller::fitHorizontal(int32_t clientWidth) const {
    return clientWidth > 0 && xUnit > 0 && xRange > 0;
}

bool HvScroller::fitVertical(int32_t clientHeight) const {
    return clientHeight > 0 && yUnit > 0 && yRange > 0;
}

void HvScroller::setRangeFor(Size extent, Size client) {
    // A range is the overflow counted in whole units. For example, extent 1000, client 400 and
    // unit 16 give 600/16 = 37.
    xRange = xUnit > 0 ? std::max(0, extent.cx - client.cx) / xUnit : 0;
    yRange = yUnit > 0 ? std::max(0, extent.cy - client.cy) / yUnit : 0;
}

Point HvScroller::centreFor(Size extent, Size client) {
    return Point{std::max(0, (extent.cx - client.cx) / 2),
                 std::max(0, (extent.cy - client.cy) / 2)};
}
