/*
 * Tests the stock shape library. The first test checks its seven fixed black shapes, each looked
 * up by a fixed index, for name, class, box, colour and, for polygons, normalized points. The
 * second checks that the production manager hands out a library whose shapes can be cloned. The
 * last two check the record round trip and how a read filters the entries it is given. The read
 * tests create a ShapeFactory first so that polygon and library records can be rebuilt from their
 * class ids. Every check goes through getShapeCount and getShape.
 */
#include "ShapeTestSupport.h"

#include "document/production/ProductionManager.h"
#include "document/production/ReadObjectTracker.h"

#include <gtest/gtest.h>

#include <memory>

using namespace elementtest;
using namespace shapetest;

// Each row pairs a fixed index with the name and class the library must hold there. Only polygon
// rows carry points, because the loop compares normalized points only when the shape casts to
// PolygonActor.
TEST(StockShapeLibraryTest, SevenBlackFilledShapesByFixedIndex) {
    StockShapeLibrary library;
    const struct {
        int32_t index;
        const char *name;
        int16_t classId;
        Points normalized;
    } rows[] = {
        {StockShapeLibrary::kCircle, "Circle", EllipseActor::classId, {}},
        {StockShapeLibrary::kSquare, "Square", RectangleActor::classId, {}},
        {StockShapeLibrary::kTriangleRight,
         "Triangle (right)",
         PolygonActor::classId,
         {{0, 0}, {10000, 5000}, {0, 10000}}},
        {StockShapeLibrary::kTriangleLeft,
         "Triangle (left)",
         PolygonActor::classId,
         {{10000, 0}, {0, 5000}, {10000, 10000}}},
        {StockShapeLibrary::kCross,
         "Cross",
         PolygonActor::classId,
         {{0, 3300},
          {3300, 3300},
          {3300, 0},
          {6600, 0},
          {6600, 3300},
          {9900, 3300},
          {9900, 6600},
          {6600, 6600},
          {6600, 9900},
          {3300, 9900},
          {3300, 6600},
          {0, 6600}}},
        {StockShapeLibrary::kArrowHeadRight,
         "Arrow head (right)",
         PolygonActor::classId,
         {{0, 0}, {5000, 0}, {10000, 5000}, {5000, 10000}, {0, 10000}, {5000, 5000}}},
        {StockShapeLibrary::kArrowHeadLeft,
         "Arrow head (left)",
         PolygonActor::classId,
         {{10000, 0}, {5000, 0}, {0, 5000}, {5000, 10000}, {10000, 10000}, {5000, 5000}}},
    };
    // A count of seven makes 0..6 the valid indexes; the last two checks of the test expect null
    // for 7 and -1.
    ASSERT_EQ(library.getShapeCount(), 7u);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Actor *shape = library.getShape(row.index);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getName(), row.name);
        EXPECT_EQ(shape->getClassId(), row.classId);
        // The outputs start at values the getters must overwrite, so a getter that leaves its
        // arguments alone fails for x and y.
        int16_t x = -1, y = -1, width = 0, height = 0;
        shape->getPosition(x, y);
        shape->getSize(width, height);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(width, 100);
        EXPECT_EQ(height, 100);
        // Every stock shape must be a ColoredActor; colour 0 with outline width 0 is what the test
        // name calls black filled.
        auto *colored = dynamic_cast<ColoredActor *>(shape);
        ASSERT_NE(colored, nullptr);
        EXPECT_EQ(colored->getColor(), 0u);
        EXPECT_EQ(colored->getOutlineWidth(), 0);
        // The ellipse and rectangle fail this cast and are checked by their own getters after the
        // loop.
        if (auto *polygon = dynamic_cast<PolygonActor *>(shape)) {
            EXPECT_FALSE(polygon->isOutline());
            EXPECT_EQ(polygon->getNormalizedPoints(), row.normalized);
        }
    }
    auto *circle = dynamic_cast<EllipseActor *>(library.getShape(StockShapeLibrary::kCircle));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getSweepAngle(), 360);
    auto *square = dynamic_cast<RectangleActor *>(library.getShape(StockShapeLibrary::kSquare));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->getCornerRoundingA(), 0);
    EXPECT_EQ(square->getCornerRoundingB(), 0);
    EXPECT_EQ(library.getShape(7), nullptr);
    EXPECT_EQ(library.getShape(-1), nullptr);
}

// The bullet is a clone held in Owned, so the test frees it while the library's own Cross stays
// with the manager.
TEST(StockShapeLibraryTest, ProductionManagerOwnsTheLibraryAndBulletsCloneFromIt) {
    ProductionManager manager;
    StockShapeLibrary *library = manager.getStockShapes();
    ASSERT_NE(library, nullptr);
    Owned<Actor> bullet(library->getShape(StockShapeLibrary::kCross)->clone());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getName(), "Cross");
    auto *cross = dynamic_cast<PolygonActor *>(bullet.get());
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->getNormalizedPoints().size(), 12u);
}

// An eighth shape is added to the seven stock ones, so the check covers every shape written and
// the order kept at each index.
TEST(StockShapeLibraryTest, RecordRoundTripKeepsTheShapesInOrder) {
    ShapeFactory factory;
    StockShapeLibrary library;
    library.addShape(new PolygonActor(0, 0, 0, 10, 10, true));
    const std::vector<uint8_t> bytes = writeRecord(&library);
    // readFirst rebuilds the first object of a design-file stream, which needs the ShapeFactory
    // created above to know the library and polygon classes.
    std::unique_ptr<StockShapeLibrary> read(readFirst<StockShapeLibrary>(bytes, kDesignFileId));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->getShapeCount(), 8u);
    for (int32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read->getShape(i)->getClassId(), library.getShape(i)->getClassId());
        EXPECT_EQ(read->getShape(i)->getName(), library.getShape(i)->getName());
    }
    auto *cross = dynamic_cast<PolygonActor *>(read->getShape(StockShapeLibrary::kCross));
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->getNormalizedPoints().size(), 12u);
}

// The hand-built library declares 5 entries: a rectangle, a null, a plain DesignElement, a second
// reference to the rectangle and a reference to the library itself. Only the rectangle may survive
// the read.
TEST(StockShapeLibraryTest, ReadKeepsOnlyActorsAndEachOnce) {
    ShapeFactory factory;
    Bytes stream;
    stream.header(kDesignFileId, kDesignFileVersion).newRecord(StockShapeLibrary::classId).u16(5);
    stream.newRecord(RectangleActor::classId).append(elementFields("kept"));
    // These are the rectangle's fields after its actor part; their values do not matter, because
    // only its name is checked.
    stream.append(actorFields(0, 0, 5, 5)).u32(0).u8(0).u8(0).u8(0);
    stream.null();
    stream.newRecord(DesignElement::classId).append(elementFields("no actor"));
    stream.ref(1); // the rectangle again
    stream.ref(0); // the library itself
    // The tracker sees every object made during the read, and the loop below uses it to find the
    // dropped element.
    ReadObjectTracker tracker;
    std::unique_ptr<StockShapeLibrary> read(
        readFirst<StockShapeLibrary>(stream.data(), kDesignFileId));
    // Nothing holds the dropped element; a reader of files ends such strays.
    for (Pobject *object : tracker.objects()) {
        if (object->getClassId() == DesignElement::classId)
            static_cast<DesignElement *>(object)->destroy();
    }
    ASSERT_NE(read, nullptr);
    // One shape is left, so the null, the non-actor, the repeated rectangle and the self reference
    // were each dropped.
    ASSERT_EQ(read->getShapeCount(), 1u);
    EXPECT_EQ(read->getShape(0)->getName(), "kept");
}
