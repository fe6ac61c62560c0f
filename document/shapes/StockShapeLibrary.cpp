/*
 * Builds the stock shape library: a circle, a square and five black polygons, each 100 by 100 at
 * the origin, kept in a list in the order they are added. getShape returns a shape by that list
 * index, or null when the index is out of range. The library is written as a 16-bit count followed
 * by actor references. Reading keeps only the references that come back as actors not already in
 * the list.
 */
#include "document/shapes/StockShapeLibrary.h"

#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/shapes/PolygonActor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBlack = 0;
constexpr int16_t kShapeSize = 100;

// A filled black polygon of the stock size whose points, given in its 100 x 100 box, are
// stored as they are converted (x 100), not normalised: the cross spans 0 to 9900.
Actor *makePolygon(const char *name, std::initializer_list<PolygonActor::Point> points) {
    auto *polygon = new PolygonActor(kBlack, 0, 0, kShapeSize, kShapeSize, false);
    const std::vector<PolygonActor::Point> list(points);
    // setNormalizedPoints scales each coordinate by 10000 / 100 and neither normalises nor
    // rescales. The right triangle's (100, 50) is therefore stored as (10000, 5000).
    polygon->setNormalizedPoints(list.data(), static_cast<int32_t>(list.size()));
    polygon->setName(name);
    return polygon;
}

} // namespace

StockShapeLibrary::StockShapeLibrary() { makeShapes(); }

StockShapeLibrary::StockShapeLibrary(ObjInputStream &in) : Pobject(in) {}

void StockShapeLibrary::makeShapes() {
    auto *circle = new EllipseActor(kBlack, 0, 0, kShapeSize, kShapeSize);
    circle->setName("Circle");
    // The order of the adds fixes the indices getShape answers: 0 is the circle, 1 the square,
    // then the polygons as listed.
    addShape(circle);
    auto *square = new RectangleActor(kBlack, 0, 0, kShapeSize, kShapeSize);
    square->setName("Square");
    addShape(square);
    addShape(makePolygon("Triangle (right)", {{0, 0}, {100, 50}, {0, 100}}));
    addShape(makePolygon("Triangle (left)", {{100, 0}, {0, 50}, {100, 100}}));
    addShape(makePolygon("Cross", {{0, 33},
                                   {33, 33},
                                   {33, 0},
                                   {66, 0},
                                   {66, 33},
                                   {99, 33},
                                   {99, 66},
                                   {66, 66},
                                   {66, 99},
                                   {33, 99},
                                   {33, 66},
                                   {0, 66}}));
    addShape(makePolygon("Arrow head (right)",
                         {{0, 0}, {50, 0}, {100, 50}, {50, 100}, {0, 100}, {50, 50}}));
    addShape(makePolygon("Arrow head (left)",
                         {{100, 0}, {50, 0}, {0, 50}, {50, 100}, {100, 100}, {50, 50}}));
}

void StockShapeLibrary::addShape(Actor *actor) { shapes.push_back(actor); }

Actor *StockShapeLibrary::getShape(int32_t index) const {
    // A negative index or one at or past the end gives null instead of reading outside the list.
    if (index < 0 || static_cast<size_t>(index) >= shapes.size())
        return nullptr;
    return shapes[static_cast<size_t>(index)];
}

// Record of the library:
//   shape count                uint16
//   shapes                     object references; reading keeps the actors only
void StockShapeLibrary::write(ObjOutputStream &out) const {
    Pobject::write(out);
    // The count field has only 16 bits. A longer list stops the write with an exception instead of
    // recording a cut-off count that would not match the references after it.
    if (shapes.size() > 0xFFFF)
        throw TrovException("Stock shapes: shapes: more than 65535 shapes");
    out << static_cast<uint16_t>(shapes.size());
    for (Actor *shape : shapes)
        writeActorRef(out, shape);
}

void StockShapeLibrary::read(ObjInputStream &in) {
    Pobject::read(in);
    shapes.flush();
    uint16_t count = 0;
    in >> count;
    // The count is unsigned 16 bits, so at most 65535 references are read.
    for (uint16_t i = 0; i < count; ++i) {
        Actor *shape = readActorRef(in);
        // Checked after each reference, so a count beyond the data stops at the first reference
        // that could not be read.
        if (!in.isOk())
            throw TrovException("Stock shapes: shapes: count beyond the end of the data");
        // A second reference to a shape already held would make the list end it twice.
        if (shape && !shapes.contains(shape))
            shapes.push_back(shape);
    }
}
