/*
 * Tests PolygonActor, which keeps its points twice: a normalised list on a 0..10000 scale per
 * axis, and a scaled list in pixels that scaleTo derives for a given size and remembers. The
 * helpers build a red polygon at (20, 30) from pixel points and place its scaled points on the
 * stage. The first tests cover inserting, deleting and dragging points, bounds, cloning and the
 * description. The rest write and read records: golden bytes, round trips through every stream
 * kind, older versions built by oldPolygonStart, rejected point counts and reading through the
 * class factory.
 */
#include "ShapeTestSupport.h"

#include "document/files/ModelClassFactory.h"
#include "document/production/ReadObjectTracker.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

using namespace elementtest;
using namespace shapetest;

namespace {

// Red sits in the low byte, as the description's (255, 0, 0) shows.
constexpr uint32_t kRed = 0x0000FF;

// A filled red polygon whose points are given in its own pixels and stored converted.
Owned<PolygonActor> polygonWith(int16_t width, int16_t height, const Points &pixels,
                                bool outline = false) {
    // Points are converted against width and height: in 100 x 100 the pixel point (100, 50)
    // becomes (10000, 5000).
    Owned<PolygonActor> polygon(new PolygonActor(kRed, 20, 30, width, height, outline));
    polygon->setNormalizedPoints(pixels.data(), static_cast<int32_t>(pixels.size()));
    return polygon;
}

// Where the scaled points lie in the container: the actor's position plus each point.
Points onStage(const PolygonActor &polygon) {
    int16_t x = 0;
    int16_t y = 0;
    polygon.getPosition(x, y);
    Points result;
    for (const auto &point : polygon.getScaledPoints())
        result.push_back({x + point.x, y + point.y});
    return result;
}

} // namespace

TEST(PolygonActorTest, InsertedPointsAreNormalisedToTheFullScale) {
    Owned<PolygonActor> polygon(new PolygonActor(kRed, 0, 0, 100, 50, false));
    // Index -1 appends.
    ASSERT_TRUE(polygon->insertPoint({50, 25}, -1));
    EXPECT_EQ(polygon->getNormalizedPoints(), (Points{{0, 0}})) << "one point has no extent";
    ASSERT_TRUE(polygon->insertPoint({100, 50}, -1));
    // With two points the bounds of (50, 25) and (100, 50) are stretched to fill 0..10000 on both
    // axes, so they become (0, 0) and (10000, 10000).
    EXPECT_EQ(polygon->getNormalizedPoints(), (Points{{0, 0}, {10000, 10000}}));
    EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {100, 50}}));

    // A point inserted before index 1 lands between the two and stretches nothing.
    ASSERT_TRUE(polygon->insertNormalizedPoint({5000, 2500}, 1));
    EXPECT_EQ(polygon->getNormalizedPoints(), (Points{{0, 0}, {5000, 2500}, {10000, 10000}}));
    // The middle point's scaled y is 2500 * 50 / 10000 = 12.5, rounded to 13.
    EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {50, 13}, {100, 50}}));

    EXPECT_FALSE(polygon->insertNormalizedPoint({1, 1}, 4)) << "index past the end";
    // The failed insert leaves the list at three.
    EXPECT_EQ(polygon->getNormalizedPoints().size(), 3u);
}

TEST(PolygonActorTest, ScaleToRecomputesOnlyChangedAxesUnlessForced) {
    Owned<PolygonActor> polygon = polygonWith(100, 100, {{0, 0}, {100, 50}, {0, 100}});
    ASSERT_EQ(polygon->getNormalizedPoints(), (Points{{0, 0}, {10000, 5000}, {0, 10000}}));
    // The third argument forces a recompute and the fourth fits the point bounds; these points
    // already span 0..10000, so (10000, 5000) becomes (200, 50) in 200 x 100.
    polygon->scaleTo(200, 100, false, true);
    EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {200, 50}, {0, 100}}));

    // New points are not rescaled: the scaled list holds the converted values.
    const Points other = {{0, 0}, {50, 50}, {100, 100}};
    polygon->setNormalizedPoints(other.data(), 3);
    const Points converted = {{0, 0}, {5000, 5000}, {10000, 10000}};
    EXPECT_EQ(polygon->getScaledPoints(), converted);
    polygon->scaleTo(200, 100, false, true);
    EXPECT_EQ(polygon->getScaledPoints(), converted) << "same size, not forced";
    polygon->scaleTo(300, 100, false, true);
    // Only x is recomputed for the changed width, 5000 * 300 / 10000 = 150, while y keeps the
    // unscaled 5000 and 10000.
    EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {150, 5000}, {300, 10000}}))
        << "only the width changed";
    // Forcing recomputes both axes.
    polygon->scaleTo(300, 100, true, true);
    EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {150, 50}, {300, 100}}));

    // A reset forgets the remembered size, so the next scaling recomputes.
    polygon->setNormalizedPoints(other.data(), 3);
    polygon->resetPlayState();
    polygon->scaleTo(300, 100, false, true);
    EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {150, 50}, {300, 100}}));
}

TEST(PolygonActorTest, FittingMapsThePointBoundsWhileTheFullScaleMapsTheWholeSpace) {
    // Points that span 0 to 9900, as the stock shapes store them.
    Owned<PolygonActor> polygon = polygonWith(100, 100, {{0, 0}, {99, 66}, {33, 99}});
    const struct {
        int32_t width, height;
        bool fit;
        Points expected;
    } rows[] = {
        {100, 100, true, {{0, 0}, {100, 67}, {33, 100}}},
        {100, 100, false, {{0, 0}, {99, 66}, {33, 99}}},
        {2000, 1000, false, {{0, 0}, {1980, 660}, {660, 990}}}, // twips, as the exporter asks
        {3, 3, false, {{0, 0}, {3, 2}, {1, 3}}},                // rounded to the nearest
    };
    // Fitting maps the bounds 0..9900 onto the size, so 6600 * 100 / 9900 = 66.7 gives 67; the
    // full scale maps 10000 onto it, so 6600 * 100 / 10000 = 66, and at 3 x 3, 6600 * 3 / 10000 =
    // 1.98 rounds to 2.
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height << " fit " << row.fit);
        // Forced each time, so every row recomputes even when the size repeats.
        polygon->scaleTo(row.width, row.height, true, row.fit);
        EXPECT_EQ(polygon->getScaledPoints(), row.expected);
    }
}

TEST(PolygonActorTest, DraggingTheLeftmostPointMovesAndWidensTheActor) {
    Owned<PolygonActor> polygon = polygonWith(100, 50, {{0, 25}, {100, 0}, {100, 50}});
    polygon->scaleTo(100, 50, true, true);
    ASSERT_EQ(onStage(*polygon), (Points{{20, 55}, {120, 30}, {120, 80}}));

    // Dragging point 0 left by 10 moves the actor to x 10 and widens it to 110; the points are
    // normalised again so point 0 stays at x 0, and its y of 25 in 50 gives 5000.
    polygon->movePoint(0, -10, 0);
    int16_t x = 0, y = 0, width = 0, height = 0;
    polygon->getPosition(x, y);
    polygon->getSize(width, height);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(width, 110);
    EXPECT_EQ(height, 50);
    EXPECT_EQ(polygon->getNormalizedPoints(), (Points{{0, 5000}, {10000, 0}, {10000, 10000}}));
    EXPECT_EQ(onStage(*polygon), (Points{{10, 55}, {120, 30}, {120, 80}}))
        << "the other points keep their place";

    // Dragging a corner point outwards both ways grows the rectangle down and to the right.
    polygon->movePoint(2, 5, 20);
    polygon->getPosition(x, y);
    polygon->getSize(width, height);
    // Point 2 goes from (120, 80) to (125, 100): the position stays and the size grows by 5 to 115
    // and by 20 to 70.
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(width, 115);
    EXPECT_EQ(height, 70);
    EXPECT_EQ(onStage(*polygon), (Points{{10, 55}, {120, 30}, {125, 100}}));
}

TEST(PolygonActorTest, PointsOnOneLineKeepTheActorSize) {
    Owned<PolygonActor> polygon = polygonWith(100, 50, {{0, 0}, {100, 0}});
    polygon->scaleTo(100, 50, true, true);
    // Both points have y 0; moving one 20 to the right leaves the size at 100 x 50.
    polygon->movePoint(1, 20, 0);
    int16_t width = 0, height = 0;
    polygon->getSize(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
}

TEST(PolygonActorTest, DeletingNeedsThreePointsAndAnExistingIndex) {
    Owned<PolygonActor> polygon = polygonWith(100, 100, {{0, 0}, {100, 50}, {0, 100}});
    // Index 3 is past the end of three points, and -1 is no index here, unlike in insertPoint.
    EXPECT_FALSE(polygon->deletePoint(3));
    EXPECT_FALSE(polygon->deletePoint(-1));
    EXPECT_EQ(polygon->getNormalizedPoints().size(), 3u);
    ASSERT_TRUE(polygon->deletePoint(1));
    // The scaled list loses the same point, so both lists stay the same length.
    EXPECT_EQ(polygon->getNormalizedPoints(), (Points{{0, 0}, {0, 10000}}));
    EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {0, 100}}));
    EXPECT_FALSE(polygon->deletePoint(0)) << "a two-point line keeps its points";
    EXPECT_EQ(polygon->getNormalizedPoints().size(), 2u);
}

TEST(PolygonActorTest, AnActorWithoutAreaTakesNoPoints) {
    const Points triangle = {{0, 0}, {10, 5}, {0, 10}};
    Owned<PolygonActor> flat(new PolygonActor(kRed, 0, 0, 10, 0, false));
    // With height 0 the actor has no area: insertion fails and setNormalizedPoints stores nothing.
    EXPECT_FALSE(flat->insertPoint({1, 1}, -1));
    flat->setNormalizedPoints(triangle.data(), 3);
    EXPECT_TRUE(flat->getNormalizedPoints().empty());

    // A polygon that has points and then loses its width keeps them through a drag.
    Owned<PolygonActor> thin = polygonWith(10, 10, triangle);
    thin->setSize(0, 10, Actor::kSetQuietly);
    const Points before = thin->getNormalizedPoints();
    // The drag and the empty setNormalizedPoints both leave the stored points and the position
    // (20, 30) as they were.
    thin->movePoint(0, 5, 5);
    thin->setNormalizedPoints(nullptr, 0);
    EXPECT_EQ(thin->getNormalizedPoints(), before);
    int16_t x = 0, y = 0;
    thin->getPosition(x, y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 30);
}

TEST(PolygonActorTest, PointBoundsSkipTheExcludedPointAndGrow) {
    Owned<PolygonActor> empty(new PolygonActor(kRed, 0, 0, 10, 10, false));
    ModelRect bounds;
    // With no points the result is inverted: left and top exceed right and bottom, so the
    // rectangle holds nothing.
    empty->pointBounds(2, bounds, true, -1);
    EXPECT_EQ(bounds, (ModelRect{3199998, 3199998, -3199998, -3199998}));

    Owned<PolygonActor> polygon = polygonWith(100, 50, {{0, 25}, {100, 0}, {90, 50}});
    polygon->scaleTo(100, 50, true, true);
    // The arguments are a margin, the result, whether to read the normalised list, and an index to
    // skip, with -1 skipping none.
    polygon->pointBounds(0, bounds, false, -1);
    EXPECT_EQ(bounds, (ModelRect{0, 0, 100, 50}));
    // Skipping point 0 leaves (100, 0) and (90, 50), x 90..100 and y 0..50, grown by 1 on each
    // side.
    polygon->pointBounds(1, bounds, false, 0);
    EXPECT_EQ(bounds, (ModelRect{89, -1, 101, 51}));
    // On the normalised list, without point 2, the points (0, 5000) and (10000, 0) bound 0..10000
    // by 0..5000.
    polygon->pointBounds(0, bounds, true, 2);
    EXPECT_EQ(bounds, (ModelRect{0, 0, 10000, 5000}));
}

TEST(PolygonActorTest, CloneCopiesPointsOutlineAndRememberedSize) {
    Owned<PolygonActor> polygon = polygonWith(100, 100, {{0, 0}, {100, 50}, {0, 100}}, true);
    polygon->setName("wedge");
    polygon->scaleTo(200, 100, false, true);
    const Points other = {{0, 0}, {50, 50}, {100, 100}};
    polygon->setNormalizedPoints(other.data(), 3); // scaled list now stale for 200 x 100

    // clone returns a base pointer, so dynamic_cast gives null if it made another type.
    Owned<PolygonActor> copy(dynamic_cast<PolygonActor *>(polygon->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "wedge");
    EXPECT_TRUE(copy->isOutline());
    EXPECT_EQ(copy->getNormalizedPoints(), polygon->getNormalizedPoints());
    EXPECT_EQ(copy->getScaledPoints(), polygon->getScaledPoints());
    // An unforced scaling to the remembered 200 x 100 changes nothing on the copy, just as on the
    // original.
    copy->scaleTo(200, 100, false, true);
    EXPECT_EQ(copy->getScaledPoints(), polygon->getScaledPoints()) << "same remembered size";
}

TEST(PolygonActorTest, DescriptionNamesThePolygonAndItsColour) {
    Owned<PolygonActor> polygon(new PolygonActor(kRed, 1, 2, 3, 4, false));
    polygon->setName("star");
    // Two spaces come before color.
    EXPECT_EQ(polygon->getDescription(), "Polygon 'star' x: 1 y: 2 w: 3 h: 4  color: (255, 0, 0)");
}

TEST(PolygonActorTest, TriangleRecordGoldenBytes) {
    Owned<PolygonActor> polygon = polygonWith(100, 100, {{0, 0}, {100, 50}, {0, 100}}, true);
    polygon->setPosition(0, 0, Actor::kSetQuietly);
    polygon->setName("tri");
    Bytes expected;
    // Header, record start and element fields, then actor fields and the colour.
    expected.header(kDesignFileId, 96).newRecord(1157).append(elementFields("tri"));
    expected.append(actorFields(0, 0, 100, 100)).u32(kRed);
    // The polygon part: the point count as u32, each normalised point as two u16, then the outline
    // flag as a byte.
    expected.u32(3).u16(0).u16(0).u16(10000).u16(5000).u16(0).u16(10000).u8(1);
    EXPECT_EQ(writeRecord(polygon.get()), expected.data());
}

TEST(PolygonActorTest, EveryStreamKindCarriesThePointsAndReadsThemBack) {
    ShapeFactory factory;
    Owned<PolygonActor> polygon = polygonWith(100, 50, {{0, 25}, {100, 0}, {90, 50}}, true);
    // The pixel points in 100 x 50 normalise to these: (0, 25) gives (0, 5000) and (90, 50) gives
    // (9000, 10000).
    const Bytes tail = Bytes().u32(3).u16(0).u16(5000).u16(10000).u16(0).u16(9000).u16(10000).u8(1);
    for (const document_test::StreamKind &row : document_test::everyStreamKind()) {
        SCOPED_TRACE(row.name);
        const std::vector<uint8_t> stream = writeRecord(polygon.get(), row.fileId, row.version);
        // What comes before the points varies with the stream kind; only the tail is compared.
        EXPECT_TRUE(document_test::endsWith(stream, tail));
        Owned<PolygonActor> read(readFirst<PolygonActor>(stream, row.fileId));
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->isOutline());
        EXPECT_EQ(read->getNormalizedPoints(), polygon->getNormalizedPoints());
        // The read points span 0..10000, so fitting equals the full scale and gives back the pixel
        // points.
        read->scaleTo(100, 50, false, true);
        EXPECT_EQ(read->getScaledPoints(), (Points{{0, 25}, {100, 0}, {90, 50}}));
    }
}

namespace {

// A stream's start up to the end of the coloured actor part in the form of the version: the
// element part, then the actor fields at (1, 2) of size 3 x 4, then the colour.
Bytes oldPolygonStart(uint16_t version) {
    Bytes bytes;
    bytes.header(kDesignFileId, version).newRecord(PolygonActor::classId);
    // Each field appears only from the version that added it, in stream order.
    if (version >= 64)
        bytes.str("");
    if (version >= 34)
        bytes.u16(0); // no triggers
    if (version >= 87)
        bytes.u8(1).u8(0); // visible, unlocked
    if (version >= 84)
        bytes.u8(1);
    // From 50 the actor fields are u16; before it they are u32, followed by the two old script
    // lists.
    if (version >= 50) {
        bytes.u16(10000).u16(1).u16(2).u16(3).u16(4).u8(0).u8(0);
        if (version >= 80)
            bytes.u16(0);
    } else {
        bytes.u32(10000).u32(1).u32(2).u32(3).u32(4).u8(0);
        if (version >= 35)
            bytes.u8(0);
        bytes.u16(0).u16(0); // the two old script lists
    }
    return bytes.u32(kRed);
}

} // namespace

TEST(PolygonActorTest, PointsFollowTheColouredPartInEveryVersion) {
    ShapeFactory factory;
    // The versions straddle the thresholds: 34 and 49 take the u32 layout, without and with the
    // byte added at 35; 50, 80 and 84 each add fields, and 96 carries all of them.
    for (uint16_t version :
         {uint16_t(34), uint16_t(49), uint16_t(50), uint16_t(80), uint16_t(84), uint16_t(96)}) {
        SCOPED_TRACE(version);
        Bytes stream = oldPolygonStart(version);
        // Two points and outline byte 0.
        stream.u32(2).u16(0).u16(0).u16(10000).u16(10000).u8(0);
        Owned<PolygonActor> polygon(readFirst<PolygonActor>(stream.data(), kDesignFileId));
        ASSERT_NE(polygon, nullptr);
        int16_t width = 0, height = 0;
        polygon->getSize(width, height);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 4);
        EXPECT_EQ(polygon->getColor(), kRed);
        EXPECT_FALSE(polygon->isOutline());
        // Read unchanged into both lists; the first scaling makes pixels of them.
        EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {10000, 10000}}));
        // Even unforced and without fitting, this call recomputes: 10000 maps to 3 and 4.
        polygon->scaleTo(3, 4, false, false);
        EXPECT_EQ(polygon->getScaledPoints(), (Points{{0, 0}, {3, 4}}));
    }
}

TEST(PolygonActorTest, ReadRejectsBadPointCounts) {
    ShapeFactory factory;
    const struct {
        const char *name;
        Bytes tail;
    } rows[] = {
        {"negative", Bytes().u32(0xFFFFFFFF).u8(0)},
        {"beyond the data", Bytes().u32(1000000).u16(1).u16(2).u16(3)},
        {"huge", Bytes().u32(0x7FFFFFFF)},
    };
    // Each tail follows a valid start in the current version: 0xFFFFFFFF, negative as an int32; a
    // million points before only six bytes; and 0x7FFFFFFF with no points at all.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Bytes stream = oldPolygonStart(kDesignFileVersion);
        stream.append(row.tail);
        // Each row gets its own tracker, disposed after the throw.
        ReadObjectTracker tracker;
        ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
        EXPECT_THROW(in.readObject(), TrovException);
        tracker.disposeAll();
    }
}

TEST(PolygonActorTest, DesignFilesMakePolygonsThroughTheClassFactory) {
    // Within the guard's scope, objects read from design files are made by
    // ModelClassFactory::create.
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    Owned<PolygonActor> polygon = polygonWith(100, 50, {{0, 25}, {100, 0}, {90, 50}});
    Owned<PolygonActor> read(readFirst<PolygonActor>(writeRecord(polygon.get()), kDesignFileId));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getNormalizedPoints(), polygon->getNormalizedPoints());
    EXPECT_EQ(ModelClassFactory::find(StockShapeLibrary::classId), nullptr)
        << "the shape library is never stored";
}
