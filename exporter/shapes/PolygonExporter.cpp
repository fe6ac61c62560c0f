/*
 * Builds a white shape definition for a polygon actor and installs it at the given depth. The
 * actor's points are scaled to its design size in twips, then the bounds are centred on the
 * origin, widened on every side by a margin when outlined. One move to the first point comes next,
 * then one straight edge per consecutive pair of points; only a filled polygon gets a closing
 * edge.
 */
#include "exporter/shapes/PolygonExporter.h"

#include "document/shapes/PolygonActor.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineShape3.h"

#include <memory>
#include <vector>

namespace {

constexpr SwfRgba kWhite{255, 255, 255, 255};
// An outline polygon's line, and the margin that keeps its stroke inside the
// bounds.
constexpr int32_t kOutlineTwips = 80;
// Half the line width, because the stroke is centred on the path and spills half its width outside
// the points.
constexpr int32_t kOutlineMargin = kOutlineTwips / 2;

} // namespace

PolygonExporter::PolygonExporter(Actor *element) : ColoredActorExporter(element) {}

void PolygonExporter::define(int32_t depth) {
    auto *polygon = static_cast<PolygonActor *>(element);
    int16_t designWidth = 0;
    int16_t designHeight = 0;
    element->getSize(designWidth, designHeight);
    const int32_t width = pixelsToTwips(designWidth);
    const int32_t height = pixelsToTwips(designHeight);
    updateColor();
    // The points read next are the ones this call has just scaled.
    polygon->scaleTo(width, height, false, false);
    const std::vector<PolygonActor::Point> &points = polygon->getScaledPoints();

    const bool outline = polygon->isOutline();
    // The top left corner of the bounds; the points, relative to the actor's top
    // left, are shifted by exactly this much.
    int32_t originX = 0;
    int32_t originY = 0;
    SwfRect bounds;
    if (outline) {
        // Example: a 400-twip-wide outline gives originX = -40 - 200 = -240 and bounds from -240
        // to 240.
        originX = -kOutlineMargin - width / 2;
        originY = -kOutlineMargin - height / 2;
        bounds = {SwfTwips(originX), SwfTwips(originX + width + 2 * kOutlineMargin),
                  SwfTwips(originY), SwfTwips(originY + height + 2 * kOutlineMargin)};
    } else {
        originX = -width / 2;
        originY = -height / 2;
        bounds = {SwfTwips(originX), SwfTwips(originX + width), SwfTwips(originY),
                  SwfTwips(originY + height)};
    }
    auto shape = std::make_unique<SwfDefineShape3>(bounds);
    SwfShape::StyleChange start;
    start.moves = true;
    if (outline)
        start.lineStyle = shape->addLineStyle(SwfTwips(kOutlineTwips), kWhite);
    else
        start.fillStyle1 = shape->addSolidFill(kWhite);

    SwfShape &records = shape->shape();
    if (!points.empty()) {
        // Points are relative to the actor's top left, so adding the origin places them inside the
        // centred bounds.
        start.moveX = SwfTwips(points.front().x + originX);
        start.moveY = SwfTwips(points.front().y + originY);
        records.styleChange(start);
        // SWF edges are deltas from the previous point, not absolute positions.
        for (size_t i = 1; i < points.size(); ++i) {
            records.straightEdge(SwfTwips(points[i].x - points[i - 1].x),
                                 SwfTwips(points[i].y - points[i - 1].y));
        }
        // An outline stays open from the last point; a fill is closed back to the first.
        if (!outline) {
            records.straightEdge(SwfTwips(points.front().x - points.back().x),
                                 SwfTwips(points.front().y - points.back().y));
        }
    }
    records.end();
    install(std::move(shape), depth);
}
