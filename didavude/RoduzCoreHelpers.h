#pragma once
// Helpers shared by the source files of HvRoduzCore and used by no other class: rectangle
// arithmetic in logical units and a lookup in the selection.

#include "didavude/IconManager.h"
#include "platform/Geometry.h"

#include <algorithm>
#include <cstdint>

class Icon;

namespace roduzcore {

inline platform::Rect inflateRect(platform::Rect r, int32_t dx, int32_t dy) {
    r.left -= dx;
    r.right += dx;
    r.top -= dy;
    r.bottom += dy;
    return r;
}

inline bool intersects(const platform::Rect &a, const platform::Rect &b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

inline platform::Point minus(platform::Point a, platform::Point b) {
    return platform::Point{a.x - b.x, a.y - b.y};
}

inline bool inSelection(const IconManager &selection, Icon *icon) {
    return std::find(selection.begin(), selection.end(), icon) != selection.end();
}

} // namespace roduzcore
