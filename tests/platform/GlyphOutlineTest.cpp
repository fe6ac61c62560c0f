// Glyph outlines from the text engine: contours of lines and quadratic splines, cubic faces
// split into quadratic pieces that follow the curve.

#include "platform/GlyphOutline.h"
#include "platform/TextEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Holds sampled positions of the cubic as plain doubles, apart from OutlinePoint.
struct XY {
    double x, y;
};

// Evaluates the cubic Bezier per axis in Bernstein form, (1-t)^3 p0 + 3(1-t)^2 t c1 + 3(1-t) t^2
// c2 + t^3 p3, so t = 0 gives p0 and t = 1 gives p3.
XY cubicAt(OutlinePoint p0, OutlinePoint c1, OutlinePoint c2, OutlinePoint p3, double t) {
    const double u = 1 - t;
    auto f = [&](double a, double b, double c, double d) {
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    return {f(p0.x, c1.x, c2.x, p3.x), f(p0.y, c1.y, c2.y, p3.y)};
}

// The largest distance from a point of the pieces to the cubic (both sampled densely).
double largestStray(OutlinePoint p0, OutlinePoint c1, OutlinePoint c2, OutlinePoint p3,
                    const std::vector<QuadPiece> &pieces) {
    // The cubic is sampled at 4001 evenly spaced t values and distances are taken to the nearest
    // sample, so a result can overstate the true gap slightly; the caller's allowance of one unit
    // over the tolerance leaves room for that.
    std::vector<XY> curve;
    for (int i = 0; i <= 4000; ++i)
        curve.push_back(cubicAt(p0, c1, c2, p3, i / 4000.0));
    double worst = 0;
    // Each quadratic piece starts where the previous one ended, so from carries that end point
    // forward, beginning at p0.
    OutlinePoint from = p0;
    for (const QuadPiece &piece : pieces) {
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            const double u = 1 - t;
            // A point on the quadratic Bezier from, control, end at parameter t.
            const XY q{u * u * from.x + 2 * u * t * piece.control.x + t * t * piece.end.x,
                       u * u * from.y + 2 * u * t * piece.control.y + t * t * piece.end.y};
            // Brute force: 21 points per piece, each checked against all 4001 curve samples.
            double nearest = 1e300;
            for (const XY &c : curve)
                nearest = std::min(nearest, std::hypot(c.x - q.x, c.y - q.y));
            worst = std::max(worst, nearest);
        }
        from = piece.end;
    }
    return worst;
}

// A request at regular weight 400; FontSpec fields not set here keep their defaults.
FontSpec spec(const char *face, int32_t height) {
    FontSpec s;
    s.faceName = face;
    s.height = height;
    s.weight = 400;
    return s;
}

} // namespace

TEST(GlyphOutline, CubicPiecesFollowTheCurveAndEndOnIt) {
    struct Row {
        const char *what;
        OutlinePoint p0, c1, c2, p3;
        double tolerance;
        size_t fewest, most;
    };
    // Per row: the tolerance, then the fewest and most pieces allowed. A tolerance of 0 can never
    // be met, so 64 pieces is the only bound left, and both limits are set to it.
    const Row rows[] = {
        {"a straight cubic is one piece", {0, 0}, {100, 0}, {200, 0}, {300, 0}, 1, 1, 1},
        {"an s-curve", {0, 0}, {1000, 3000}, {2000, -3000}, {3000, 0}, 5, 4, 64},
        {"a loop", {0, 0}, {4000, 4000}, {-1000, 4000}, {3000, 0}, 10, 4, 64},
        {"a tolerance of 0 stops at 64 pieces", {0, 0}, {10, 30}, {20, -30}, {31, 0}, 0, 64, 64},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<QuadPiece> pieces =
            cubicToQuadratics(row.p0, row.c1, row.c2, row.p3, row.tolerance);
        ASSERT_FALSE(pieces.empty());
        EXPECT_GE(pieces.size(), row.fewest);
        EXPECT_LE(pieces.size(), row.most);
        // The last piece must land exactly on p3, or the contour would open a gap at the join.
        EXPECT_EQ(pieces.back().end, row.p3);
        // The distance check is skipped at tolerance 0, where only the piece count is under test.
        if (row.tolerance > 0)
            EXPECT_LE(largestStray(row.p0, row.c1, row.c2, row.p3, pieces), row.tolerance + 1);
    }
}

TEST(GlyphOutline, TrueTypeGlyphsComeAsContoursOfLinesAndSplines) {
    auto font = Font::open(spec("Arial", 2048));
    ASSERT_NE(font, nullptr);
    GlyphOutline outline;
    ASSERT_TRUE(font->glyphOutline('O', outline));
    ASSERT_EQ(outline.contours.size(), 2u) << "the outer and the inner ring";
    bool splines = false;
    for (const OutlineContour &contour : outline.contours)
        for (const OutlineRun &run : contour.runs) {
            EXPECT_FALSE(run.points.empty());
            // Set once any run of either contour is a quadratic spline.
            splines = splines || run.kind == OutlineRun::Kind::QSpline;
        }
    EXPECT_TRUE(splines);

    GlyphOutline space;
    ASSERT_TRUE(font->glyphOutline(' ', space));
    // A space succeeds but has nothing to draw, so its outline has no contours.
    EXPECT_TRUE(space.contours.empty());
}

TEST(GlyphOutline, OutlinesLieWithinTheMeasuredBlackBox) {
    // A cubic (CFF) face when one is installed, else a TrueType one.
    for (const char *face : {"Nimbus Sans", "Arial"}) {
        SCOPED_TRACE(face);
        auto font = Font::open(spec(face, 1000));
        ASSERT_NE(font, nullptr);
        // When isFallback reports true for this face, the loop moves on to the next one.
        if (font->isFallback())
            continue;
        for (uint8_t code : {uint8_t('O'), uint8_t('S'), uint8_t('g'), uint8_t(0xE9)}) {
            SCOPED_TRACE(code);
            GlyphOutline outline;
            ASSERT_TRUE(font->glyphOutline(code, outline));
            ASSERT_FALSE(outline.contours.empty());
            double left = 1e9;
            double right = -1e9;
            for (const OutlineContour &contour : outline.contours) {
                // Coordinates are divided by 65536 before comparing with the ABC widths, and each
                // contour's start point counts as well as its run points.
                left = std::min(left, contour.start.x / 65536.0);
                right = std::max(right, contour.start.x / 65536.0);
                for (const OutlineRun &run : contour.runs)
                    for (const OutlinePoint &p : run.points) {
                        left = std::min(left, p.x / 65536.0);
                        right = std::max(right, p.x / 65536.0);
                    }
            }
            const AbcWidth abc = font->charAbcWidth(code);
            // Spline control points may lie a little outside the curve's own box.
            EXPECT_NEAR(left, abc.a, 12);
            EXPECT_NEAR(right, abc.a + int32_t(abc.b), 12);
        }
    }
}
