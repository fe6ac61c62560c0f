#pragma once
// One glyph outline being assembled in glyph units, turned into the shape of a font glyph.
//
// Entry 0 is the absolute start point of the first contour. A straight entry (-32000, -32000)
// separates contours, and the entry after it is the absolute start point of the next contour.
// Every other entry is a delta from the previous point: a straight edge, or a curve with its
// control delta (from the previous point) and anchor delta (from the control point).

#include "exporter/swf/SwfShape.h"

#include <cstdint>
#include <vector>

class HFGlyph {
public:
    static constexpr int32_t kSeparator = -32000;

    struct Entry {
        bool straight = true;
        int32_t x = 0; // line delta, curve anchor delta, or absolute start point
        int32_t y = 0;
        int32_t controlX = 0; // curves only
        int32_t controlY = 0;
    };

    HFGlyph(int32_t startX, int32_t startY);

    // Records nothing for (0, 0).
    void addLine(int32_t dx, int32_t dy);
    // A curve; when its control or anchor delta is (0, 0), the two deltas as lines instead.
    void addCurve(int32_t controlDx, int32_t controlDy, int32_t anchorDx, int32_t anchorDy);
    // The separator, then the next contour's absolute start point (recorded also when (0, 0)).
    void addContour(int32_t startX, int32_t startY);

    const std::vector<Entry> &entries() const { return list; }
    size_t count() const { return list.size(); }

    // A move to the first start point selecting fill style 1 on the right (line style 0), then
    // a move for each further contour and an edge for each delta, then the end.
    SwfShape toShape() const;

private:
    std::vector<Entry> list;
};
