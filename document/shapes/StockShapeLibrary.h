#pragma once
// The ready-made shapes that the production manager owns and menu bullets clone by index:
// circle, square, two triangles, a cross and two arrow heads, each black, at (0, 0), 100 x 100
// and filled. The shapes are never placed in a scene, only cloned. The library owns them.

#include "trov/Pobject.h"
#include "util/HvVector.h"

#include <cstddef>
#include <cstdint>

class Actor;

class StockShapeLibrary : public Pobject {
public:
    static constexpr int16_t classId = 2837;

    // The fixed indexes of the stock shapes.
    enum Index : int32_t {
        kCircle = 0,
        kSquare = 1,
        kTriangleRight = 2,
        kTriangleLeft = 3,
        kCross = 4,
        kArrowHeadRight = 5,
        kArrowHeadLeft = 6,
    };
    static constexpr int32_t kStockShapeCount = 7;

    // Holds the seven stock shapes.
    StockShapeLibrary();
    explicit StockShapeLibrary(ObjInputStream &in);
    StockShapeLibrary(const StockShapeLibrary &) = delete;
    StockShapeLibrary &operator=(const StockShapeLibrary &) = delete;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Appends the seven stock shapes in index order.
    virtual void makeShapes();
    // Appends an actor; the library owns it from now on.
    virtual void addShape(Actor *actor);

    size_t getShapeCount() const { return shapes.size(); }
    // The shape at index, or null for an index that names none.
    Actor *getShape(int32_t index) const;
    const HvVector<Actor *> &getShapes() const { return shapes; }

private:
    HvVector<Actor *> shapes{true};
};
