#include "platform/GlyphOutline.h"

#include <cmath>

namespace platform {

namespace {

struct P {
    double x;
    double y;
};

P mid(P a, P b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

OutlinePoint rounded(P p) { return {int32_t(std::llround(p.x)), int32_t(std::llround(p.y))}; }

// Halving depth 6 gives at most 64 pieces.
constexpr int kDeepest = 6;

void split(P p0, P c1, P c2, P p3, double tolerance, int depth, std::vector<QuadPiece> &out,
           OutlinePoint exactEnd, bool last) {
    // The best single quadratic has its control at (3 (c1 + c2) - p0 - p3) / 4; it strays from
    // the cubic by at most sqrt(3) / 36 of |p3 - 3 c2 + 3 c1 - p0|.
    double dx = p3.x - 3 * c2.x + 3 * c1.x - p0.x;
    double dy = p3.y - 3 * c2.y + 3 * c1.y - p0.y;
    double error = std::sqrt(3.0) / 36 * std::hypot(dx, dy);
    if (error <= tolerance || depth >= kDeepest) {
        P control{(3 * (c1.x + c2.x) - p0.x - p3.x) / 4, (3 * (c1.y + c2.y) - p0.y - p3.y) / 4};
        out.push_back({rounded(control), last ? exactEnd : rounded(p3)});
        return;
    }
    // de Casteljau at t = 1/2.
    P a = mid(p0, c1);
    P b = mid(c1, c2);
    P c = mid(c2, p3);
    P ab = mid(a, b);
    P bc = mid(b, c);
    P m = mid(ab, bc);
    split(p0, a, ab, m, tolerance, depth + 1, out, exactEnd, false);
    split(m, bc, c, p3, tolerance, depth + 1, out, exactEnd, last);
}

P real(OutlinePoint p) { return {double(p.x), double(p.y)}; }

} // namespace

size_t GlyphOutline::pointCount() const {
    size_t count = 0;
    for (const OutlineContour &contour : contours) {
        ++count;
        for (const OutlineRun &run : contour.runs)
            count += run.points.size();
    }
    return count;
}

std::vector<QuadPiece> cubicToQuadratics(OutlinePoint p0, OutlinePoint c1, OutlinePoint c2,
                                         OutlinePoint p3, double tolerance) {
    std::vector<QuadPiece> pieces;
    split(real(p0), real(c1), real(c2), real(p3), tolerance > 0 ? tolerance : 0, 0, pieces, p3,
          true);
    return pieces;
}

} // namespace platform
