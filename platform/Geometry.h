#pragma once
// Plain integer geometry that crosses the platform seam. Rectangles follow the device-context
// convention: right and bottom are exclusive, so a rectangle covers the pixels left..right-1 and
// top..bottom-1.

#include <cstdint>

namespace platform {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
};

inline bool operator==(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const Point &a, const Point &b) { return !(a == b); }
inline bool operator==(const Size &a, const Size &b) { return a.cx == b.cx && a.cy == b.cy; }
inline bool operator!=(const Size &a, const Size &b) { return !(a == b); }

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    // The same rectangle with left <= right and top <= bottom.
    Rect normalized() const {
        Rect r = *this;
        if (r.left > r.right) {
            int32_t t = r.left;
            r.left = r.right;
            r.right = t;
        }
        if (r.top > r.bottom) {
            int32_t t = r.top;
            r.top = r.bottom;
            r.bottom = t;
        }
        return r;
    }
};

inline bool operator==(const Rect &a, const Rect &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator!=(const Rect &a, const Rect &b) { return !(a == b); }

} // namespace platform
