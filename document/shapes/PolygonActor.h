#pragma once
// A user-drawn shape: a list of points that the actor's rectangle scales, drawn as a closed
// polygon filled with the colour, or (outline) as an open line through the points in order.
//
// The points are held twice. normalizedPoints lie in a space of 0 to fullScale on each axis:
// they are what is stored and what survives resizing, and after any node edit they span
// exactly 0 to fullScale on every axis that has extent. scaledPoints are the same points in
// the units of the size last given to scaleTo (pixels on the stage, twips in the exporter),
// relative to the actor's top left corner. Invariant: both lists hold the same number of
// points, and point i of one is point i of the other.

#include "document/elements/ColoredActor.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <vector>

class PolygonActor : public ColoredActor {
public:
    static constexpr int16_t classId = 1157;
    // Extent of the normalised space on each axis.
    static constexpr int32_t fullScale = 10000;
    // The remembered scaled size before any scaling: the next scaleTo always recomputes.
    static constexpr int32_t kNoScaledSize = -1000000;
    // pointBounds of no point at all, before growing: an inside-out rectangle.
    static constexpr int32_t kNoPointBound = 3200000;

    using Point = platform::Point;

    PolygonActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height, bool outline);
    PolygonActor(const PolygonActor &other) = default;
    explicit PolygonActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "Polygon " and the coloured actor's text.
    std::string getDescription() const override;
    Actor *clone() const override;
    // Also forgets the scaled size, so the next scaleTo recomputes.
    void resetPlayState() override;

    // Inserts a normalised point before index in both lists (index -1 appends), normalises and
    // rescales to the design size. False, changing nothing, for an index past the end.
    virtual bool insertNormalizedPoint(Point point, int32_t index);
    // As insertNormalizedPoint for a point in the actor's pixels. False, changing nothing, when
    // the actor has no width or no height.
    virtual bool insertPoint(Point point, int32_t index);
    // Replaces the points by the given ones, in the actor's pixels, converted to the normalised
    // space as insertPoint does but neither normalised nor rescaled: the scaled list holds the
    // converted values until the next scaleTo recomputes. Nothing changes when the actor has
    // no width or no height.
    virtual void setNormalizedPoints(const Point *points, int32_t count);
    // Removes a point, normalises and rescales. False, changing nothing, when fewer than three
    // points are left or the index names no point.
    virtual bool deletePoint(int32_t index);
    // The bounds (right and bottom being the largest coordinates) of the normalised or the
    // scaled points, leaving out the point at index exclude (-1 leaves out none), grown by
    // inflate on every side.
    virtual void pointBounds(int32_t inflate, ModelRect &bounds, bool normalized,
                             int32_t exclude) const;
    virtual const std::vector<Point> &getScaledPoints() const;
    virtual const std::vector<Point> &getNormalizedPoints() const;
    // Node dragging: moves one point by a pixel offset and refits the actor's rectangle to the
    // points (no undo record). Nothing happens without width or height or for a bad index.
    virtual void movePoint(int32_t index, int32_t dx, int32_t dy);
    // Recomputes the scaled points for the size (width, height). Only the axes whose size
    // differs from the remembered one are recomputed, unless force. With fit the normalised
    // points' bounds map onto the size; without, the whole normalised space does.
    virtual void scaleTo(int32_t width, int32_t height, bool force, bool fit);
    // Puts back normalised points taken earlier from getNormalizedPoints (an undo of a node
    // edit): both lists become those points and the next scaleTo recomputes every axis.
    virtual void restoreNormalizedPoints(const std::vector<Point> &points);
    // Shifts and stretches the normalised points to span 0 to fullScale on each axis that has
    // extent; an axis without extent is left at 0.
    virtual void normalize();

    // On: an open line through the points; off: a closed polygon filled with the colour.
    bool isOutline() const { return outline; }
    void setOutline(bool on);

private:
    // A pixel point of the actor converted to the normalised space (truncating toward zero).
    Point toNormalized(Point point) const;
    bool hasArea() const { return width != 0 && height != 0; }

    bool outline = false;
    std::vector<Point> normalizedPoints;
    std::vector<Point> scaledPoints;
    int32_t scaledWidth = kNoScaledSize;
    int32_t scaledHeight = kNoScaledSize;
};
