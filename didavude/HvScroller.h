#pragma once
// The scroll state of a roduz window: units (pixels per scroll step) and ranges (how far each
// axis can scroll, in units). An axis has a scroll bar exactly when its range is above 0 and
// the client area is not empty, so content one pixel past the edge can still be reached, and
// ranges are not clamped.

#include "platform/Geometry.h"

class HvScroller {
public:
    // Whether the horizontal (vertical) bar is needed for a client width (height).
    bool fitHorizontal(int32_t clientWidth) const;
    bool fitVertical(int32_t clientHeight) const;
    // The range of each axis for content of `extent` pixels in a client area of `client`.
    void setRangeFor(platform::Size extent, platform::Size client);
    // The scroll position that centres content of `extent` pixels in `client` (halves
    // truncated toward zero, never below 0).
    static platform::Point centreFor(platform::Size extent, platform::Size client);

    int32_t xUnit = 1;
    int32_t yUnit = 1;
    int32_t xRange = 0;
    int32_t yRange = 0;
};
