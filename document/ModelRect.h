#pragma once
// A rectangle in design pixels: left and top inclusive, right and bottom exclusive, relative to
// the element's container.

#include <cstdint>

struct ModelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const ModelRect &other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    bool operator!=(const ModelRect &other) const { return !(*this == other); }
};
