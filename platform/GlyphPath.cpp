/*
 * Turns a string into a filled-figure path. textPath walks the bytes, asks the font for each
 * glyph's outline and advance, and lets a PathBuilder placed at the pen and baseline append the
 * glyph's contours to one shared GlyphPath. The builder converts 16.16 outline points to pixels
 * with y flipped, adds lines directly, raises quadratic pieces to cubic triples, and closes each
 * figure on its last point.
 */
#include "platform/GlyphPath.h"

#include "platform/GlyphOutline.h"
#include "platform/TextEngine.h"

#include <cmath>

namespace platform {

namespace {

struct Exact {
    double x = 0;
    double y = 0;
};

class PathBuilder {
public:
    PathBuilder(GlyphPath &path, double originX, double baseline)
        : path(path), originX(originX), baseline(baseline) {}

    Exact at(const OutlinePoint &p) const {
        // y is subtracted because outline y grows upwards while path y grows downwards: a point
        // 10.5 units up with baseline 40 lands at 29.5.
        return {originX + p.x / 65536.0, baseline - p.y / 65536.0};
    }
    void add(const Exact &p, uint8_t type) {
        path.points.push_back(
            Point{int32_t(std::floor(p.x + 0.5)), int32_t(std::floor(p.y + 0.5))});
        path.types.push_back(type);
    }
    void quadratic(const Exact &p0, const Exact &q, const Exact &p2) {
        // Each cubic control lies two thirds of the way from an end toward the quadratic control:
        // p0 (0,0), q (3,0) and p2 (3,3) give (2,0) and (3,1).
        add({p0.x + 2.0 / 3 * (q.x - p0.x), p0.y + 2.0 / 3 * (q.y - p0.y)}, kPathBezierTo);
        add({p2.x + 2.0 / 3 * (q.x - p2.x), p2.y + 2.0 / 3 * (q.y - p2.y)}, kPathBezierTo);
        add(p2, kPathBezierTo);
    }
    void contour(const OutlineContour &c) {
        const size_t first = path.points.size();
        Exact current = at(c.start);
        add(current, kPathMoveTo);
        for (const OutlineRun &run : c.runs) {
            const std::vector<OutlinePoint> &pts = run.points;
            if (run.kind == OutlineRun::Kind::Line) {
                for (const OutlinePoint &p : pts) {
                    current = at(p);
                    add(current, kPathLineTo);
                }
                continue;
            }
            // Between two control points lies an implied on-curve point half way.
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                const Exact q = at(pts[i]);
                const Exact next = at(pts[i + 1]);
                // For controls a and b followed by end point e, the first piece ends at the
                // midpoint of a and b and the next at e, so only the last piece ends on a stored
                // point.
                const Exact end =
                    i + 2 == pts.size() ? next : Exact{(q.x + next.x) / 2, (q.y + next.y) / 2};
                quadratic(current, q, end);
                current = end;
            }
            // A one-point run has no control point and becomes a line to that point.
            if (pts.size() == 1) {
                current = at(pts[0]);
                add(current, kPathLineTo);
            }
        }
        if (path.points.size() - first < 2) {
            // A lone move draws nothing.
            path.points.resize(first);
            path.types.resize(first);
            return;
        }
        // Or-ing keeps the point's line or Bézier type while closing the figure.
        path.types.back() |= kPathCloseFigure;
    }

private:
    GlyphPath &path;
    double originX;
    double baseline;
};

} // namespace

GlyphPath textPath(const Font &font, int32_t x, int32_t y, const std::string &text) {
    GlyphPath path;
    // y is the top of the character cell, so the baseline lies one ascent below it.
    const double baseline = double(y) + font.metrics().ascent;
    int64_t pen = x;
    for (unsigned char code : text) {
        GlyphOutline outline;
        if (font.glyphOutline(code, outline)) {
            PathBuilder builder(path, double(pen), baseline);
            for (const OutlineContour &c : outline.contours)
                builder.contour(c);
        }
        // A glyph without an outline still moves the pen by its advance.
        pen += font.charAdvance(code);
    }
    return path;
}

} // namespace platform
