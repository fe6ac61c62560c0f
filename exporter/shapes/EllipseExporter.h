#pragma once
// Exports an ellipse actor as a white ellipse, pie wedge or arc centred on the
// origin, in twips. The outline is built from quadratic curves of at most 45
// degrees whose control points lie where the tangents at both ends meet; every
// end point is rounded from the exact ellipse, so rounding errors do not add up
// along the outline.
//
// The definition draws the design sweep from angle 0 (at the right,
// counter-clockwise on screen); the placement's rotation turns it to the
// actor's start angle. Below 360 degrees the path is a pie wedge through the
// centre, filled or outlined: an outline strokes both radii as well as the arc.

#include "exporter/shapes/ColoredActorExporter.h"
#include "exporter/swf/SwfShape.h"

#include <cstdint>

class EllipseExporter : public ColoredActorExporter {
public:
    // A point of the ellipse or an offset, in its own axes (y upwards), in twips.
    struct Vector {
        float x = 0;
        float y = 0;
    };

    explicit EllipseExporter(Actor *element);

    void define(int32_t depth) override;

    // Appends one curve from the current point to the point at start + step
    // (degrees).
    virtual void addArc(float start, float step);
    // The point of the ellipse at the angle (degrees).
    virtual Vector pointAt(float angle) const;
    // How far the control point of the curve from start over step lies from its
    // start point, against the direction of travel: the tangent at start scaled
    // by tan(step / 2).
    virtual Vector controlOffset(float start, float step) const;

private:
    // Working state of one define call: the records of the outline, the ellipse's
    // size in twips and the current pen point (ellipse axes, y upwards).
    SwfShape records;
    int32_t width = 0;
    int32_t height = 0;
    int32_t penX = 0;
    int32_t penY = 0;
};
