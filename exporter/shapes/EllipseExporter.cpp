#include "exporter/shapes/EllipseExporter.h"

#include "document/elements/EllipseActor.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "util/Rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr SwfRgba kWhite{255, 255, 255, 255};
constexpr double kPi = 3.14159265358979323846;
constexpr float kFullTurn = 360;
// The longest curve: beyond 45 degrees one quadratic strays visibly from the
// ellipse.
constexpr float kLongestArc = 45;

double radians(double degrees) { return degrees * 2 * kPi / 360; }

} // namespace

EllipseExporter::EllipseExporter(Actor *element) : ColoredActorExporter(element) {}

EllipseExporter::Vector EllipseExporter::pointAt(float angle) const {
    const double a = radians(angle);
    return {static_cast<float>(std::cos(a) * (width / 2)),
            static_cast<float>(std::sin(a) * (height / 2))};
}

EllipseExporter::Vector EllipseExporter::controlOffset(float start, float step) const {
    const double t = std::tan(step * kPi / 360);
    const double a = radians(start);
    return {static_cast<float>((width / 2) * t * std::sin(a)),
            static_cast<float>((height / 2) * t * std::cos(a))};
}

void EllipseExporter::addArc(float start, float step) {
    const Vector offset = controlOffset(start, step);
    const int32_t cx = roundHalfUp(offset.x);
    const int32_t cy = roundHalfUp(offset.y);
    const Vector end = pointAt(start + step);
    const int32_t ex = roundHalfUp(end.x);
    const int32_t ey = roundHalfUp(end.y);
    // SWF axes: y points down, so every y is negated.
    records.curvedEdge(SwfTwips(-cx), SwfTwips(-cy), SwfTwips(ex - penX + cx),
                       SwfTwips(-(ey - penY - cy)));
    penX = ex;
    penY = ey;
}

void EllipseExporter::define(int32_t depth) {
    auto *ellipse = static_cast<EllipseActor *>(element);
    const int32_t line = ellipse->getOutlineWidth();
    int16_t designWidth = 0;
    int16_t designHeight = 0;
    element->getSize(designWidth, designHeight);
    width = std::max(1, pixelsToTwips(designWidth));
    height = std::max(1, pixelsToTwips(designHeight));
    updateColor();
    const SwfRect bounds{SwfTwips(-width / 2), SwfTwips(width / 2), SwfTwips(-height / 2),
                         SwfTwips(height / 2)};
    auto shape = std::make_unique<SwfDefineShape3>(bounds);
    SwfShape::StyleChange start;
    start.moves = true;
    if (line > 0) {
        // The stroke is centred on the path: a smaller ellipse keeps it inside the
        // bounds.
        const int32_t lineTwips = pixelsToTwips(line);
        const int32_t inset = lineTwips / 2;
        width = std::max(0, width - 2 * inset);
        height = std::max(0, height - 2 * inset);
        start.lineStyle = shape->addLineStyle(SwfTwips(lineTwips), kWhite);
    } else {
        start.fillStyle1 = shape->addSolidFill(kWhite);
    }

    // The design sweep (sweep scripts do not reach the movie), kept to one turn:
    // a stored value beyond it would wind the outline round several times.
    const float sweep = std::clamp(static_cast<float>(ellipse->getSweepAngle()), 0.0f, kFullTurn);
    records = SwfShape();
    // Below a full turn the path runs through the centre, outlined or filled: an outline
    // strokes both radii.
    const bool wedge = sweep < kFullTurn;
    const Vector first = pointAt(wedge ? sweep : 0);
    penX = roundHalfUp(first.x);
    penY = roundHalfUp(first.y);
    start.moveX = SwfTwips(penX);
    start.moveY = SwfTwips(-penY);
    records.styleChange(start);
    if (wedge) {
        // From the end of the sweep to the centre, then out to angle 0, where the
        // arcs begin.
        records.straightEdge(SwfTwips(-penX), SwfTwips(penY));
        const Vector zero = pointAt(0);
        penX = roundHalfUp(zero.x);
        penY = roundHalfUp(zero.y);
        records.straightEdge(SwfTwips(penX), SwfTwips(-penY));
    }
    float angle = 0;
    float remaining = sweep;
    while (remaining > 0) {
        const float step = std::min(remaining, kLongestArc);
        addArc(angle, step);
        angle += step;
        remaining -= step;
    }
    records.end();
    shape->shape() = records;
    install(std::move(shape), depth);
}
