/*
 * Builds shape objects from a stream by class id and hands every other id to the element tests'
 * factory.
 */
#include "ShapeTestSupport.h"

namespace shapetest {

Pobject *makeShape(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case PolygonActor::classId:
        return new PolygonActor(in);
    case StockShapeLibrary::classId:
        return new StockShapeLibrary(in);
    default:
        return elementtest::makeElement(classId, in);
    }
}

} // namespace shapetest
