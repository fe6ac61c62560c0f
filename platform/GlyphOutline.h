#pragma once
// A glyph's outline in the form of the classic native outline query: contours, each a start
// point followed by runs of straight lines and runs of quadratic B-spline points. Coordinates
// are 16.16 fixed-point pixels of the font at its size, x to the right and y upwards from the
// baseline at the glyph's origin.
//
// In a spline run every point but the last is an off-curve control point and the last is on the
// curve; between two consecutive control points lies an implied on-curve point half way. Cubic
// outlines (CFF and Type 1 faces) arrive already split into quadratic pieces.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct OutlinePoint {
    int32_t x = 0; // 16.16 fixed
    int32_t y = 0;
};

inline bool operator==(const OutlinePoint &a, const OutlinePoint &b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const OutlinePoint &a, const OutlinePoint &b) { return !(a == b); }

struct OutlineRun {
    enum class Kind { Line, QSpline };
    Kind kind = Kind::Line;
    std::vector<OutlinePoint> points;
};

struct OutlineContour {
    OutlinePoint start;
    std::vector<OutlineRun> runs;
};

struct GlyphOutline {
    std::vector<OutlineContour> contours;
    // The number of points of all contours: each start point and every run point.
    size_t pointCount() const;
};

// A quadratic piece that stands for part of a cubic curve: control point, then end point.
struct QuadPiece {
    OutlinePoint control;
    OutlinePoint end;
};

// The quadratic pieces that follow the cubic from p0 through c1 and c2 to p3 within `tolerance`
// (same units as the points): the cubic is halved until each half's best quadratic stays
// within it, at most 64 pieces. The last piece ends exactly at p3.
std::vector<QuadPiece> cubicToQuadratics(OutlinePoint p0, OutlinePoint c1, OutlinePoint c2,
                                         OutlinePoint p3, double tolerance);

} // namespace platform
