/*
 * Implements the polygon actor's two point lists: reading and writing the normalised points, node
 * edits, and scaling to a size. Every edit changes both lists at the same index. Insert, delete
 * and move then call normalize, so the normalised points span 0 to fullScale, and then scaleTo
 * with force and fit, which recomputes the scaled points from the normalised ones at the design
 * size. read, resetPlayState and restoreNormalizedPoints set the remembered size to kNoScaledSize,
 * so the next scaleTo recomputes both axes even without force. setNormalizedPoints only converts,
 * leaving normalising and scaling to later calls.
 */
#include "document/shapes/PolygonActor.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/Rounding.h"

#include <algorithm>

namespace {

// A pixel coordinate of an actor of the given extent in the normalised space; the product is
// taken in 64 bits so that far-off points do not overflow, and the quotient truncates toward
// zero.
int32_t pixelToNormalized(int32_t value, int32_t extent) {
    // For example 33 in an extent of 100 gives 33 * 10000 / 100 = 3300. Both callers reach this
    // only after hasArea, so extent is never zero here.
    return static_cast<int32_t>(static_cast<int64_t>(value) * PolygonActor::fullScale / extent);
}

bool validIndex(int32_t index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

} // namespace

PolygonActor::PolygonActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height,
                           bool outline)
    : ColoredActor(color, x, y, width, height), outline(outline) {}

PolygonActor::PolygonActor(ObjInputStream &in) : ColoredActor(in) {}

// Record of a polygon (after the coloured actor's part; the same in every stream kind and
// version):
//   point count n              int32
//   n points                   each x then y, int16, of the normalised point
//   outline                    bool
void PolygonActor::write(ObjOutputStream &out) const {
    ColoredActor::write(out);
    // read expects exactly this order: the count, then x and y of each point, then the outline
    // flag.
    out << static_cast<int32_t>(normalizedPoints.size());
    for (const Point &point : normalizedPoints) {
        out << static_cast<int16_t>(point.x);
        out << static_cast<int16_t>(point.y);
    }
    out << outline;
}

void PolygonActor::read(ObjInputStream &in) {
    ColoredActor::read(in);
    // Both lists are emptied first, so reading into an actor that already has points does not
    // append to them.
    normalizedPoints.clear();
    scaledPoints.clear();
    int32_t count = 0;
    in >> count;
    if (count < 0)
        throw TrovException("Polygon: points: negative count");
    // The lists grow only with points actually present, so a hostile count costs no memory.
    for (int32_t i = 0; i < count; ++i) {
        int16_t pointX = 0;
        int16_t pointY = 0;
        in >> pointX;
        in >> pointY;
        // Checked after each pair, so a count larger than the data stops at the first point that
        // could not be read, before it is added.
        if (!in.isOk())
            throw TrovException("Polygon: points: count beyond the end of the data");
        normalizedPoints.push_back({pointX, pointY});
        // The scaled list starts as a copy of the normalised values until scaleTo gives it real
        // sizes.
        scaledPoints.push_back({pointX, pointY});
    }
    in >> outline;
    // Forgets the scaled size so that the next scaleTo recomputes both axes for the points just
    // read.
    scaledWidth = kNoScaledSize;
    scaledHeight = kNoScaledSize;
}

std::string PolygonActor::getDescription() const {
    return "Polygon " + ColoredActor::getDescription();
}

Actor *PolygonActor::clone() const { return new PolygonActor(*this); }

void PolygonActor::resetPlayState() {
    ColoredActor::resetPlayState();
    scaledWidth = kNoScaledSize;
    scaledHeight = kNoScaledSize;
}

void PolygonActor::setOutline(bool on) {
    outline = on;
    changed();
}

PolygonActor::Point PolygonActor::toNormalized(Point point) const {
    // Example: (25, 10) in a 50 by 20 actor becomes (25 * 10000 / 50, 10 * 10000 / 20) = (5000,
    // 5000).
    return {pixelToNormalized(point.x, width), pixelToNormalized(point.y, height)};
}

bool PolygonActor::insertNormalizedPoint(Point point, int32_t index) {
    const size_t count = normalizedPoints.size();
    size_t at = count;
    // With three points, index -1 or 3 appends at 3, index 0 inserts at the front, and index 4
    // fails.
    if (index >= 0) {
        if (static_cast<size_t>(index) > count)
            return false;
        at = static_cast<size_t>(index);
    }
    normalizedPoints.insert(normalizedPoints.begin() + static_cast<std::ptrdiff_t>(at), point);
    scaledPoints.insert(scaledPoints.begin() + static_cast<std::ptrdiff_t>(at), point);
    // normalize re-spans the points to absorb a new point outside the old bounds. The forced,
    // fitted scaleTo then recomputes every scaled point at the design size.
    normalize();
    scaleTo(width, height, true, true);
    return true;
}

bool PolygonActor::insertPoint(Point point, int32_t index) {
    if (!hasArea())
        return false;
    return insertNormalizedPoint(toNormalized(point), index);
}

void PolygonActor::setNormalizedPoints(const Point *points, int32_t count) {
    if (!hasArea())
        return;
    normalizedPoints.clear();
    scaledPoints.clear();
    for (int32_t i = 0; i < count; ++i) {
        const Point converted = toNormalized(points[i]);
        normalizedPoints.push_back(converted);
        scaledPoints.push_back(converted);
    }
}

bool PolygonActor::deletePoint(int32_t index) {
    // Deleting from three points is allowed and leaves two; with two or fewer nothing is removed.
    if (normalizedPoints.size() < 3 || !validIndex(index, normalizedPoints.size()))
        return false;
    normalizedPoints.erase(normalizedPoints.begin() + index);
    scaledPoints.erase(scaledPoints.begin() + index);
    normalize();
    scaleTo(width, height, true, true);
    return true;
}

void PolygonActor::pointBounds(int32_t inflate, ModelRect &bounds, bool normalized,
                               int32_t exclude) const {
    const std::vector<Point> &points = normalized ? normalizedPoints : scaledPoints;
    // Starts inside-out so that the first point sets every side. With no points, or only the
    // excluded one, the result stays inside-out apart from inflate.
    bounds = {kNoPointBound, kNoPointBound, -kNoPointBound, -kNoPointBound};
    for (size_t i = 0; i < points.size(); ++i) {
        if (exclude >= 0 && static_cast<size_t>(exclude) == i)
            continue;
        bounds.left = std::min(bounds.left, points[i].x);
        bounds.top = std::min(bounds.top, points[i].y);
        bounds.right = std::max(bounds.right, points[i].x);
        bounds.bottom = std::max(bounds.bottom, points[i].y);
    }
    bounds.left -= inflate;
    bounds.top -= inflate;
    bounds.right += inflate;
    bounds.bottom += inflate;
}

const std::vector<PolygonActor::Point> &PolygonActor::getScaledPoints() const {
    return scaledPoints;
}

const std::vector<PolygonActor::Point> &PolygonActor::getNormalizedPoints() const {
    return normalizedPoints;
}

void PolygonActor::movePoint(int32_t index, int32_t dx, int32_t dy) {
    if (!hasArea() || !validIndex(index, scaledPoints.size()))
        return;
    // The scaled point moves by the raw pixel offset, and the scaled bounds are then taken with
    // the moved point in place.
    scaledPoints[static_cast<size_t>(index)].x += dx;
    scaledPoints[static_cast<size_t>(index)].y += dy;
    ModelRect scaled;
    pointBounds(0, scaled, false, -1);
    Point &moved = normalizedPoints[static_cast<size_t>(index)];
    // The same offset in normalised units: dx 5 on an actor 200 wide adds roundHalfUp(5 * 10000 /
    // 200) = 250.
    moved.x += roundHalfUp(double(dx) * fullScale / width);
    moved.y += roundHalfUp(double(dy) * fullScale / height);
    // The rectangle follows the scaled points' new top left corner.
    x = static_cast<int16_t>(x + scaled.left);
    y = static_cast<int16_t>(y + scaled.top);
    // normalize shifts the normalised points back to start at 0, which matches the corner move
    // above.
    normalize();
    ModelRect normalizedBounds;
    pointBounds(0, normalizedBounds, true, -1);
    // The new size is the scaled extent * fullScale / normalised extent. After normalize the
    // normalised extent is fullScale, so a scaled width of 180 gives 180. When either axis is
    // flat, neither width nor height changes.
    if (normalizedBounds.width() != 0 && normalizedBounds.height() != 0) {
        width = static_cast<int16_t>(
            roundHalfUp(double(scaled.width()) * fullScale / normalizedBounds.width()));
        height = static_cast<int16_t>(
            roundHalfUp(double(scaled.height()) * fullScale / normalizedBounds.height()));
    }
    changed();
    // Forced and fitted, so every scaled point is recomputed from the new normalised points,
    // relative to the new corner.
    scaleTo(width, height, true, true);
}

void PolygonActor::scaleTo(int32_t newWidth, int32_t newHeight, bool force, bool fit) {
    // Each axis is compared with its remembered size on its own. The remembered size is updated
    // even when the early return skips the recomputation.
    const bool xChanged = newWidth != scaledWidth;
    scaledWidth = newWidth;
    const bool yChanged = newHeight != scaledHeight;
    scaledHeight = newHeight;
    if (!xChanged && !yChanged && !force)
        return;
    double dx = fullScale;
    double dy = fullScale;
    // With fit, normalised bounds 9900 wide and a width of 100, x 9900 maps to roundHalfUp(100 *
    // 9900 / 9900) = 100. Without fit it maps to 99.
    if (fit) {
        ModelRect bounds;
        pointBounds(0, bounds, true, -1);
        // A zero extent leaves the divisor at fullScale, so a flat axis never divides by zero.
        if (bounds.width() != 0)
            dx = bounds.width();
        if (bounds.height() != 0)
            dy = bounds.height();
    }
    for (size_t i = 0; i < normalizedPoints.size(); ++i) {
        if (xChanged || force)
            scaledPoints[i].x = roundHalfUp(double(newWidth) * normalizedPoints[i].x / dx);
        if (yChanged || force)
            scaledPoints[i].y = roundHalfUp(double(newHeight) * normalizedPoints[i].y / dy);
    }
}

void PolygonActor::restoreNormalizedPoints(const std::vector<Point> &points) {
    normalizedPoints = points;
    scaledPoints = points;
    scaledWidth = kNoScaledSize;
    scaledHeight = kNoScaledSize;
}

void PolygonActor::normalize() {
    ModelRect bounds;
    pointBounds(0, bounds, true, -1);
    // The extents come from the bounds before shifting and are used for every point.
    const int32_t extentX = bounds.width();
    const int32_t extentY = bounds.height();
    for (Point &point : normalizedPoints) {
        // Example: x values 2000 and 7000 give left 2000 and extent 5000, so 2000 becomes 0 and
        // 7000 becomes 10000. When every point has the same x, the extent is 0 and all of them
        // become 0.
        point.x -= bounds.left;
        point.y -= bounds.top;
        if (extentX != 0)
            point.x = roundHalfUp(double(point.x) * fullScale / extentX);
        if (extentY != 0)
            point.y = roundHalfUp(double(point.y) * fullScale / extentY);
    }
}
