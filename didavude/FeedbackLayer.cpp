/*
 * Holds the drag feedback shapes in roduz coordinates and toggles them. The toggle functions shift
 * the caller's coordinates by the current origin. toggle removes an equal shape or adds a new one,
 * and either way it invalidates the shape's area through the invalidator. paint draws the
 * remaining shapes inverted.
 */
#include "didavude/FeedbackLayer.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <utility>

using platform::Point;
using platform::Rect;

namespace {

// Two shapes are equal when their kind, their rect and every point match.
bool sameShape(const FeedbackLayer::Shape &a, const FeedbackLayer::Shape &b) {
    if (a.polyline != b.polyline || a.rect != b.rect || a.points.size() != b.points.size())
        return false;
    for (size_t i = 0; i < a.points.size(); ++i) {
        if (a.points[i] != b.points[i])
            return false;
    }
    return true;
}

} // namespace

// Returns the old origin, so a caller can put it back afterwards.
Point FeedbackLayer::setOrigin(Point origin) { return std::exchange(originPoint, origin); }

Point FeedbackLayer::offsetOrigin(int32_t dx, int32_t dy) {
    return setOrigin(Point{originPoint.x + dx, originPoint.y + dy});
}

void FeedbackLayer::toggleFocusRect(const Rect &r) {
    Shape shape;
    // Shifts the rectangle into roduz coordinates.
    shape.rect = Rect{r.left + originPoint.x, r.top + originPoint.y, r.right + originPoint.x,
                      r.bottom + originPoint.y};
    toggle(std::move(shape));
}

void FeedbackLayer::togglePolyline(const std::vector<Point> &points) {
    // An empty point list toggles nothing.
    if (points.empty())
        return;
    Shape shape;
    shape.polyline = true;
    Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Point p : points) {
        p.x += originPoint.x;
        p.y += originPoint.y;
        shape.points.push_back(p);
    }
    for (Point p : shape.points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    // Adding 1 makes the bounds cover the last pixel column and row: points (10,5) and (20,8) at
    // origin zero give {10,5,21,9}.
    bounds = shape.points.empty()
                 ? bounds
                 : Rect{bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
    shape.rect = bounds;
    toggle(std::move(shape));
}

// An equal shape is removed, otherwise the shape is added; in both cases its area is invalidated.
// Toggling the same shape twice therefore leaves nothing shown.
void FeedbackLayer::toggle(Shape shape) {
    auto it = std::find_if(shapes.begin(), shapes.end(),
                           [&](const Shape &s) { return sameShape(s, shape); });
    if (it != shapes.end()) {
        // The shape is moved out before erasing so its area is still known for the invalidation.
        Shape gone = std::move(*it);
        shapes.erase(it);
        changed(gone);
    } else {
        shapes.push_back(std::move(shape));
        changed(shapes.back());
    }
}

void FeedbackLayer::clear() {
    std::vector<Shape> gone;
    // Swapping first leaves the list empty while the invalidations run.
    gone.swap(shapes);
    for (const Shape &s : gone)
        changed(s);
}

bool FeedbackLayer::showsFocusRect(const Rect &r) const {
    return std::any_of(shapes.begin(), shapes.end(),
                       [&](const Shape &s) { return !s.polyline && s.rect == r; });
}

void FeedbackLayer::changed(const Shape &shape) {
    // Normalizing lets rects given right-to-left still invalidate. Empty areas are skipped.
    if (invalidate && !shape.rect.normalized().isEmpty())
        invalidate(shape.rect.normalized());
}

void FeedbackLayer::paint(platform::Canvas &dc) const {
    // The Not raster op inverts the pixels under each shape. The previous op is restored after
    // drawing.
    platform::RasterOp savedRop = dc.setRasterOp(platform::RasterOp::Not);
    dc.selectPen(platform::Pen::solid(0));
    for (const Shape &s : shapes) {
        if (s.polyline)
            dc.polyline(s.points.data(), int(s.points.size()));
        else
            dc.drawFocusRect(s.rect.normalized());
    }
    dc.restorePen();
    dc.setRasterOp(savedRop);
}
