#pragma once
// Helpers shared by the sources of the roduz (HvRoduzCore) and its icons, and used by nothing
// outside didavude: rectangle arithmetic in logical units, a lookup in the selection and the
// scope of a plain move.

#include "didavude/Icon.h"
#include "didavude/IconManager.h"
#include "platform/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace roduzhelpers {

inline platform::Rect offsetRect(platform::Rect r, int32_t dx, int32_t dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}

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

inline bool contains(const platform::Rect &r, platform::Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

inline platform::Point minus(platform::Point a, platform::Point b) {
    return platform::Point{a.x - b.x, a.y - b.y};
}

inline bool inSelection(const IconManager &selection, Icon *icon) {
    return std::find(selection.begin(), selection.end(), icon) != selection.end();
}

// Forces moveSizeId to 0 (a plain move) for a scope.
class PlainMoveScope {
public:
    PlainMoveScope() : saved(moveSizeId) { moveSizeId = 0; }
    ~PlainMoveScope() { moveSizeId = saved; }
    PlainMoveScope(const PlainMoveScope &) = delete;
    PlainMoveScope &operator=(const PlainMoveScope &) = delete;

private:
    int32_t saved;
};

} // namespace roduzhelpers
