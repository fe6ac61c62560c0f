#pragma once
// Which mouse cursor a view asks its window for: one of the desktop's stock cursors, or one of
// the program's own cursors by its number.

#include <cstdint>

namespace platform {

enum class StockCursor : int32_t {
    Arrow = 32512,
    Cross = 32515,
    SizeNWSE = 32642,
    SizeNESW = 32643,
    SizeWE = 32644,
    SizeNS = 32645,
    No = 32648,
};

// The program's cursors: a grabbing hand (hot spot 8,9), an arrow pointing left against a
// vertical bar (hot spot 10,7) and a vertical bar with an arrow pointing right (hot spot 1,7).
constexpr int32_t kCursorGrab = 30003;
constexpr int32_t kCursorSizeLeft = 30000;
constexpr int32_t kCursorSizeRight = 30001;
// Over a polygon's node: an arrow with a small cross; over one of its edges: an arrow with a
// four-headed cross. Both have their hot spot at the arrow's tip (0, 0).
constexpr int32_t kCursorNodeArrow = 30004;
constexpr int32_t kCursorNodeMove = 30005;
// The scene manager's drop cursors: an arrow carrying a sheet (a layer row may be dropped) and
// an arrow carrying a clapperboard (a scene row may be dropped); hot spot 0,0 on both.
constexpr int32_t kCursorLayerDrop = 28000;
constexpr int32_t kCursorSceneDrop = 28001;

struct CursorSpec {
    bool stock = true;
    int32_t id = static_cast<int32_t>(StockCursor::Arrow);

    static CursorSpec of(StockCursor cursor) { return {true, static_cast<int32_t>(cursor)}; }
    static CursorSpec program(int32_t id) { return {false, id}; }
};

inline bool operator==(const CursorSpec &a, const CursorSpec &b) {
    return a.stock == b.stock && a.id == b.id;
}
inline bool operator!=(const CursorSpec &a, const CursorSpec &b) { return !(a == b); }

} // namespace platform
