#pragma once
// Feedback shown over a roduz while the mouse drags: focus rectangles and thin outlines. The
// layer behaves like drawing in XOR without drawing anything at once: showing a shape that is
// already shown takes it away again, so the old protocol (draw to show, draw again to erase)
// keeps working. Every change invalidates the shape's area, and the roduz draws the shapes at
// the end of its next paint. Shapes are kept in roduz coordinates; callers give them in the
// coordinates of the current origin (a parent group's top-left while an icon draws).

#include "platform/Geometry.h"

#include <functional>
#include <vector>

namespace platform {
class Canvas;
}

class FeedbackLayer {
public:
    struct Shape {
        bool polyline = false;
        platform::Rect rect;                 // the focus rectangle, or the outline's bounds
        std::vector<platform::Point> points; // the outline's points
    };

    using Invalidator = std::function<void(const platform::Rect &)>;

    void setInvalidator(Invalidator invalidator) { invalidate = std::move(invalidator); }

    // Roduz point at which the caller's (0, 0) lies; returns the previous origin.
    platform::Point setOrigin(platform::Point origin);
    platform::Point offsetOrigin(int32_t dx, int32_t dy);
    platform::Point origin() const { return originPoint; }

    // Shows the focus rectangle, or takes it away when it is shown.
    void toggleFocusRect(const platform::Rect &r);
    // The same for an open outline through the points (a one-pixel inverted line).
    void togglePolyline(const std::vector<platform::Point> &points);
    // Takes every shape away.
    void clear();

    bool empty() const { return shapes.empty(); }
    const std::vector<Shape> &getShapes() const { return shapes; }
    // Whether the focus rectangle (in roduz coordinates) is shown.
    bool showsFocusRect(const platform::Rect &r) const;

    // Draws every shape inverted on a canvas whose origin is the roduz's.
    void paint(platform::Canvas &dc) const;

private:
    void toggle(Shape shape);
    void changed(const Shape &shape);

    std::vector<Shape> shapes;
    platform::Point originPoint;
    Invalidator invalidate;
};
