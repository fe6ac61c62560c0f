#pragma once
// Helpers of the shape tests: a class factory that knows the shape classes, on top of the
// element tests' byte builder and stream helpers.

#include "../elements/ElementTestSupport.h"
#include "document/shapes/PolygonActor.h"
#include "document/shapes/StockShapeLibrary.h"

#include <ostream>
#include <vector>

namespace platform {
inline void PrintTo(const Point &point, std::ostream *out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
} // namespace platform

namespace shapetest {

using Points = std::vector<PolygonActor::Point>;

Pobject *makeShape(int16_t classId, ObjInputStream &in);

// Installs makeShape for the lifetime of the object.
class ShapeFactory {
public:
    ShapeFactory() : guard(&makeShape) {}

private:
    ScopedModelObjectFactory guard;
};

} // namespace shapetest
