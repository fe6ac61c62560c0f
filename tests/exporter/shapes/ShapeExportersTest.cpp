/*
 * Exports rectangles, ellipses, pies and polygons to DefineShape3 tags and reads them back to
 * check bounds, the opening style change, edge deltas and curve accuracy, in twips at 20 to a
 * pixel. Shapes are centred on the origin, and the actor's position reaches only the placement
 * matrix. The container tests build child exporters, define the container and capture frames. They
 * then decode the PlaceObject2 tags of its sprite to check the shared stage rectangle, colour
 * transforms and the red substitutes used for actors that no exporter supports.
 */
#include "ShapeExportTestSupport.h"

#include "document/elements/ActorContainer.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/shapes/PolygonActor.h"
#include "document/shapes/StockShapeLibrary.h"
#include "exporter/run/ActorContainerExporter.h"
#include "exporter/shapes/EllipseExporter.h"
#include "exporter/shapes/PolygonExporter.h"
#include "exporter/shapes/RectangleExporter.h"
#include "exporter/swf/SwfControlTag.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfSprite.h"
#include "exporter/swf/SwfTagCode.h"
#include "platform/Color.h"

#include <cmath>
#include <memory>

using namespace shapeexport;

namespace {

// Colours keep red in the low byte: kRed gives a red multiply of 256 and nothing for green and
// blue.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
const swfread::Rgba kWhite{255, 255, 255, 255};

// Actors made here are ended with destroy when the pointer goes out of scope.
template <class T> using Owned = std::unique_ptr<T, SubjectDeleter>;

void expectBounds(const swfread::Shape3 &shape, int32_t xMin, int32_t yMin, int32_t xMax,
                  int32_t yMax) {
    EXPECT_EQ(shape.bounds.xMin, xMin);
    EXPECT_EQ(shape.bounds.yMin, yMin);
    EXPECT_EQ(shape.bounds.xMax, xMax);
    EXPECT_EQ(shape.bounds.yMax, yMax);
}

// The one style change that starts every shape here: a move and the filled shape's fill 1, or
// the outlined shape's line 1, and nothing else.
void expectStart(const swfread::Shape3 &shape, Pen move, bool filled) {
    ASSERT_FALSE(shape.records.empty());
    const swfread::ShapeRecord &start = shape.records.front();
    ASSERT_EQ(start.kind, swfread::ShapeRecord::Kind::StyleChange);
    EXPECT_TRUE(start.moveTo);
    EXPECT_EQ((Pen{start.moveX, start.moveY}), move);
    // No new styles in the records, so the single fill or line comes from the shape's own style
    // arrays.
    EXPECT_FALSE(start.newStyles);
    EXPECT_FALSE(start.fill0Flag);
    EXPECT_EQ(start.fill1Flag, filled);
    EXPECT_EQ(start.lineStyleFlag, !filled);
    if (filled) {
        EXPECT_EQ(start.fill1, 1u);
        ASSERT_EQ(shape.fills.size(), 1u);
        // Fill type 0 is a solid fill.
        EXPECT_EQ(shape.fills[0].type, 0);
        EXPECT_EQ(shape.fills[0].color, kWhite);
        EXPECT_TRUE(shape.lines.empty());
    } else {
        EXPECT_EQ(start.line, 1u);
        ASSERT_EQ(shape.lines.size(), 1u);
        EXPECT_EQ(shape.lines[0].color, kWhite);
        EXPECT_TRUE(shape.fills.empty());
    }
}

int countStyleChanges(const swfread::Shape3 &shape) {
    int count = 0;
    for (const auto &record : shape.records)
        count += record.kind == swfread::ShapeRecord::Kind::StyleChange;
    return count;
}

// The point of the ellipse of half axes a, b at the angle, in SWF axes, rounded.
Pen ellipsePoint(double a, double b, double degrees) {
    const double radians = degrees * M_PI / 180;
    // The sine is negated because SWF y grows downwards: 90 degrees on half axes 1000 x 500 gives
    // (0, -500).
    return {static_cast<int32_t>(std::lround(std::cos(radians) * a)),
            static_cast<int32_t>(-std::lround(std::sin(radians) * b))};
}

// Checks that the curves end on the ellipse at the given angles and that each curve's middle
// stays within 0.5 % of the true ellipse (one 45-degree quadratic strays by about 0.3 %).
void expectArcs(const std::vector<Segment> &curves, double a, double b,
                const std::vector<double> &endAngles) {
    ASSERT_EQ(curves.size(), endAngles.size());
    for (size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "arc to " << endAngles[i]);
        EXPECT_TRUE(curves[i].curved);
        EXPECT_EQ(curves[i].to, ellipsePoint(a, b, endAngles[i]));
        // The midpoint of a quadratic curve at t = 0.5 is (from + 2 control + to) / 4. On the true
        // ellipse, (x/a)^2 + (y/b)^2 = 1, so the hypot of the scaled point is 1.
        const double mx = (curves[i].from.x + 2.0 * curves[i].control.x + curves[i].to.x) / 4;
        const double my = (curves[i].from.y + 2.0 * curves[i].control.y + curves[i].to.y) / 4;
        EXPECT_NEAR(std::hypot(mx / a, my / b), 1.0, 0.005);
    }
}

std::vector<Segment> curvesOf(const std::vector<Segment> &segments) {
    std::vector<Segment> curves;
    for (const Segment &segment : segments) {
        if (segment.curved)
            curves.push_back(segment);
    }
    return curves;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rectangles

TEST_F(ShapeExportTest, FilledRectangleIsAWhiteRectangleCentredOnTheOrigin) {
    // Turned off so the rectangle gets its own DefineShape3 instead of a placement of the shared
    // stage rectangle.
    session.setShareStageRectangle(false);
    Owned<RectangleActor> rectangle(new RectangleActor(kRed, 10, 20, 100, 50));
    rectangle->setCornerRounding(30, 30); // not exported
    RectangleExporter exporter(rectangle.get());
    EXPECT_FALSE(exporter.isSubstitute());
    exporter.define(1);
    const swfread::Shape3 shape = shapeOf(exporter);
    // 100 x 50 pixels become 2000 x 1000 twips around the origin; the position 10, 20 is not part
    // of the shape.
    expectBounds(shape, -1000, -500, 1000, 500);
    expectStart(shape, {1000, -500}, true);
    // From the top right corner the edges go down, left, up and right, closing where they began.
    EXPECT_EQ(straightDeltas(shape),
              (std::vector<Pen>{{0, 1000}, {-2000, 0}, {0, -1000}, {2000, 0}}));
    // One style change plus four edges.
    EXPECT_EQ(shape.records.size(), 5u);
    EXPECT_FALSE(exporter.usesSharedDefinition());
}

TEST_F(ShapeExportTest, OutlinedRectangleKeepsItsStrokeInsideTheBounds) {
    Owned<RectangleActor> rectangle(new RectangleActor(kRed, 10, 20, 100, 50));
    rectangle->setOutlineWidth(3);
    RectangleExporter exporter(rectangle.get());
    exporter.define(1);
    const swfread::Shape3 shape = shapeOf(exporter);
    expectBounds(shape, -1000, -500, 1000, 500);
    // A 3-pixel outline is a 60-twip line. The path is inset by half of it, 30 twips, so (1000,
    // -500) becomes (970, -470) and each side loses 60.
    expectStart(shape, {970, -470}, false);
    EXPECT_EQ(shape.lines[0].width, 60);
    EXPECT_EQ(straightDeltas(shape),
              (std::vector<Pen>{{0, 940}, {-1940, 0}, {0, -940}, {1940, 0}}));
}

TEST_F(ShapeExportTest, OutlineWiderThanTheRectangleLeavesNoSize) {
    Owned<RectangleActor> rectangle(new RectangleActor(kRed, 0, 0, 4, 2));
    rectangle->setOutlineWidth(15);
    RectangleExporter exporter(rectangle.get());
    exporter.define(1);
    // 4 x 2 pixels is 80 x 40 twips. Half of the 300-twip stroke exceeds both half sizes, and
    // every side is expected at zero length.
    EXPECT_EQ(straightDeltas(shapeOf(exporter)),
              (std::vector<Pen>{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

namespace {

struct Placed {
    uint16_t depth;
    swfread::PlaceObject2 place;
};

// Every PlaceObject2 of the container's sprite, in order.
std::vector<Placed> placementsIn(const ContainerExporter &container) {
    std::vector<Placed> placements;
    // The sprite is serialised and parsed back, so only placements written into its tags are seen.
    for (const swfread::Tag &tag : roundTrip(*container.sprite()).spriteTags) {
        if (tag.code != static_cast<uint16_t>(SwfTagCode::PlaceObject2))
            continue;
        swfread::PlaceObject2 place = swfread::decodePlaceObject2(tag);
        placements.push_back({place.depth, place});
    }
    return placements;
}

} // namespace

TEST_F(ShapeExportTest, FilledRectanglesShareTheStageRectangleScaledToTheirSize) {
    // The container's 500 x 500 pixels are the design size the stage rectangle is drawn at: 10000
    // twips, hence ±5000.
    Owned<ActorContainer> container(new ActorContainer(0, 0, 500, 500));
    container->insertChild(new RectangleActor(kRed, 10, 20, 100, 50), 0);
    ActorContainerExporter exporter(container.get());
    exporter.buildChildExporters();
    exporter.define(1);

    auto *rectangleExporter =
        dynamic_cast<RectangleExporter *>(exporter.getChildExporters()[0].get());
    ASSERT_NE(rectangleExporter, nullptr);
    EXPECT_TRUE(rectangleExporter->usesSharedDefinition());
    // The child's definition is the session's shared tag, not one of its own.
    EXPECT_EQ(rectangleExporter->definition(), session.getStageRectangle());
    const ExportSize design = rectangleExporter->designSize();
    EXPECT_EQ(design.width, 500);
    EXPECT_EQ(design.height, 500);

    const std::vector<swfread::Shape3> shapes = movieShapes(session);
    ASSERT_EQ(shapes.size(), 1u) << "only the stage rectangle";
    expectBounds(shapes[0], -5000, -5000, 5000, 5000);

    const std::vector<Placed> placements = placementsIn(exporter);
    ASSERT_EQ(placements.size(), 1u);
    const swfread::PlaceObject2 &place = placements[0].place;
    EXPECT_EQ(place.characterId, session.getStageRectangle()->characterId());
    ASSERT_TRUE(place.matrix);
    // The scale is the actor's size over the design size: 100 / 500 and 50 / 500.
    EXPECT_EQ(place.matrix->scaleX, 13107) << "0.2 in 16.16, truncated";
    EXPECT_EQ(place.matrix->scaleY, 6553) << "0.1 in 16.16, truncated";
    // The translation is the actor's centre in twips: (10 + 50) x 20 = 1200 and (20 + 25) x 20 =
    // 900.
    EXPECT_EQ(place.matrix->translateX, 1200);
    EXPECT_EQ(place.matrix->translateY, 900);
}

TEST_F(ShapeExportTest, ColourAndIntensityReachThePlacementWhenTheyChange) {
    Owned<ActorContainer> container(new ActorContainer(0, 0, 500, 500));
    auto *ellipse = new EllipseActor(kRed, 10, 20, 100, 50);
    container->insertChild(ellipse, 0);
    ActorContainerExporter exporter(container.get());
    exporter.buildChildExporters();
    exporter.define(1);
    exporter.captureFrame(); // nothing changed: no placement

    ellipse->setCurrentColor(kGreen);
    // Attribute 3 at 5000 is the half intensity seen as alpha 127 below; 10000 is full.
    ellipse->setCurrentAttribute(3, 5000);
    exporter.captureFrame();
    ellipse->setCurrentColor(platform::systemColorValue(5));
    ellipse->setCurrentAttribute(3, 10000);
    exporter.captureFrame();

    const std::vector<Placed> placements = placementsIn(exporter);
    // Three placements: the first from define, none from the unchanged capture, then one for each
    // change.
    ASSERT_EQ(placements.size(), 3u);
    const uint32_t system = platform::resolveColor(platform::systemColorValue(5));
    const struct {
        const char *name;
        std::array<int32_t, 4> multiply;
    } rows[] = {
        {"red", {256, 0, 0, 256}},
        {"green at half intensity", {0, 256, 0, 127}},
        {"system colour resolved",
         {int32_t(system & 0xFF) * 256 / 255, int32_t(system >> 8 & 0xFF) * 256 / 255,
          int32_t(system >> 16 & 0xFF) * 256 / 255, 256}},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].name);
        ASSERT_TRUE(placements[i].place.colorTransform);
        EXPECT_EQ(placements[i].place.colorTransform->multiply, rows[i].multiply);
        EXPECT_FALSE(placements[i].place.colorTransform->hasAdd);
    }

    auto *shapeExporter =
        dynamic_cast<ColoredActorExporter *>(exporter.getChildExporters()[0].get());
    ASSERT_NE(shapeExporter, nullptr);
    ellipse->setCurrentAttribute(3, 5000);
    // updateColor reads the actor's current intensity again, so 5000 gives alpha 127, the same
    // value as the alpha multiply.
    shapeExporter->updateColor();
    EXPECT_EQ(shapeExporter->getCurrentColor().alpha, 127);
}

TEST_F(ShapeExportTest, UnsupportedActorsAreRedOutlinesThatNeverMove) {
    Owned<ActorContainer> container(new ActorContainer(0, 0, 500, 500));
    auto *plain = new Actor(5, 5, 40, 30);
    auto *colored = new ColoredActor(kGreen, 100, 100, 40, 30);
    container->insertChild(plain, 0);
    container->insertChild(colored, 1);
    ActorContainerExporter exporter(container.get());
    exporter.buildChildExporters();
    // Neither a plain Actor nor a bare ColoredActor has an exporter, so each warns once while the
    // child exporters are built.
    ASSERT_EQ(host.warnings.size(), 2u);
    EXPECT_NE(host.warnings[0].find("could not be exported"), std::string::npos);
    EXPECT_NE(host.warnings[0].find(plain->getDescription()), std::string::npos);
    exporter.define(1);

    for (const auto &child : exporter.getChildExporters()) {
        auto *substitute = dynamic_cast<RectangleExporter *>(child.get());
        ASSERT_NE(substitute, nullptr);
        EXPECT_TRUE(substitute->isSubstitute());
        const swfread::Shape3 shape = shapeOf(*substitute);
        // Both actors are 40 x 30 pixels, so each substitute spans ±400 by ±300 twips with a
        // 1-pixel, 20-twip line inset by 10.
        expectBounds(shape, -400, -300, 400, 300);
        expectStart(shape, {390, -290}, false);
        EXPECT_EQ(shape.lines[0].width, 20);
        EXPECT_EQ(straightDeltas(shape),
                  (std::vector<Pen>{{0, 580}, {-780, 0}, {0, -580}, {780, 0}}));
    }

    // Position and colour changes after define add no placements: each substitute stays placed
    // once, in red.
    plain->setCurrentPosition(50, 60);
    colored->setCurrentPosition(50, 60);
    colored->setCurrentColor(kRed);
    exporter.captureFrame();
    const std::vector<Placed> placements = placementsIn(exporter);
    ASSERT_EQ(placements.size(), 2u) << "placed once each";
    for (const Placed &placed : placements) {
        SCOPED_TRACE(placed.depth);
        ASSERT_TRUE(placed.place.colorTransform);
        EXPECT_EQ(placed.place.colorTransform->multiply, (std::array<int32_t, 4>{256, 0, 0, 256}));
    }
}

// ---------------------------------------------------------------------------------------------
// Ellipses

TEST_F(ShapeExportTest, FullEllipseIsEightFortyFiveDegreeArcsOnTheTrueCurve) {
    Owned<EllipseActor> ellipse(new EllipseActor(kRed, 0, 0, 100, 50));
    EllipseExporter exporter(ellipse.get());
    exporter.define(1);
    const swfread::Shape3 shape = shapeOf(exporter);
    expectBounds(shape, -1000, -500, 1000, 500);
    // The outline starts at angle 0, the right end of the horizontal half axis.
    expectStart(shape, {1000, 0}, true);
    EXPECT_EQ(countStyleChanges(shape), 1);
    const std::vector<Segment> segments = segmentsOf(shape);
    ASSERT_EQ(segments.size(), 8u);
    // Eight 45-degree quadratic arcs, running upwards first because y is negated.
    expectArcs(segments, 1000, 500, {45, 90, 135, 180, 225, 270, 315, 360});
    EXPECT_EQ(segments.back().to, (Pen{1000, 0})) << "the outline closes exactly";
}

TEST_F(ShapeExportTest, CircleArcControlPointLiesWhereTheEndTangentsMeet) {
    Owned<EllipseActor> circle(new EllipseActor(kRed, 0, 0, 100, 100));
    EllipseExporter exporter(circle.get());
    exporter.define(1);
    const swfread::Shape3 shape = shapeOf(exporter);
    ASSERT_GE(shape.records.size(), 2u);
    const swfread::ShapeRecord &arc = shape.records[1];
    ASSERT_EQ(arc.kind, swfread::ShapeRecord::Kind::CurvedEdge);
    // From (1000, 0): control 1000 x tan 22.5 degrees up, then on to (707, -707).
    EXPECT_EQ(arc.deltaX, 0);
    EXPECT_EQ(arc.deltaY, -414);
    EXPECT_EQ(arc.anchorX, -293);
    EXPECT_EQ(arc.anchorY, -293);
    // Unlike the stored records, pointAt reports the 90-degree point with a positive y of 1000.
    EXPECT_EQ(exporter.pointAt(90).y, 1000.0f);
    // controlOffset(90, 45) reports an x of about 414.2, the radius times tan 22.5 degrees.
    EXPECT_NEAR(exporter.controlOffset(90, 45).x, 414.2f, 0.1f);
}

TEST_F(ShapeExportTest, PiesRunFromTheSweepEndThroughTheCentre) {
    // 100 x 50 pixels: half axes 1000 x 500 twips, less half the stroke when outlined.
    const struct {
        const char *row;
        int16_t sweep;
        int32_t outline;
        Pen start;
        std::vector<double> arcEnds;
    } rows[] = {
        {"sweep 90", 90, 0, {0, -500}, {45, 90}},
        {"sweep 100", 100, 0, {-174, -492}, {45, 90, 100}},
        {"sweep 0", 0, 0, {1000, 0}, {}},
        {"stored negative sweep: no arc", -30, 0, {1000, 0}, {}},
        {"outlined sweep 90: radii stroked too", 90, 2, {0, -480}, {45, 90}},
        {"outlined sweep 0", 0, 2, {980, 0}, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        Owned<EllipseActor> ellipse(new EllipseActor(kRed, 0, 0, 100, 50));
        ellipse->setSweepAngle(row.sweep);
        ellipse->setOutlineWidth(row.outline);
        EllipseExporter exporter(ellipse.get());
        exporter.define(1);
        const swfread::Shape3 shape = shapeOf(exporter);
        expectBounds(shape, -1000, -500, 1000, 500);
        // Only pies without an outline are filled; outlined pies stroke both radii and the arc.
        expectStart(shape, row.start, row.outline == 0);
        if (row.outline > 0) {
            ASSERT_EQ(shape.lines.size(), 1u);
            EXPECT_EQ(shape.lines[0].width, row.outline * 20);
        }
        // Half the stroke of outline x 20 twips: an outline of 2 shrinks the half axes to 980 x
        // 480.
        const int32_t inset = row.outline * 10;
        const std::vector<Segment> segments = segmentsOf(shape);
        // Two straight radii, to the centre and out to angle 0, then one curve per arc end.
        ASSERT_EQ(segments.size(), 2 + row.arcEnds.size());
        EXPECT_FALSE(segments[0].curved);
        EXPECT_EQ(segments[0].to, (Pen{0, 0})) << "to the centre";
        EXPECT_FALSE(segments[1].curved);
        EXPECT_EQ(segments[1].to, (Pen{1000 - inset, 0})) << "out to angle 0";
        expectArcs(curvesOf(segments), 1000 - inset, 500 - inset, row.arcEnds);
        EXPECT_EQ(segments.back().to, row.start) << "closed";
    }
}

TEST_F(ShapeExportTest, OversizedAndEmptyEllipses) {
    {
        SCOPED_TRACE("stored sweep of 1000 degrees");
        Owned<EllipseActor> ellipse(new EllipseActor(kRed, 0, 0, 100, 50));
        // A sweep beyond 360 degrees exports the full ellipse.
        ellipse->setSweepAngle(1000);
        EllipseExporter exporter(ellipse.get());
        exporter.define(1);
        const std::vector<Segment> segments = segmentsOf(shapeOf(exporter));
        expectArcs(segments, 1000, 500, {45, 90, 135, 180, 225, 270, 315, 360});
    }
    {
        SCOPED_TRACE("0 x 0");
        // A zero-size ellipse still draws eight curves, all collapsed onto the origin.
        Owned<EllipseActor> ellipse(new EllipseActor(kRed, 0, 0, 0, 0));
        EllipseExporter exporter(ellipse.get());
        exporter.define(1);
        const swfread::Shape3 shape = shapeOf(exporter);
        expectBounds(shape, 0, 0, 0, 0);
        expectStart(shape, {0, 0}, true);
        const std::vector<Segment> segments = segmentsOf(shape);
        ASSERT_EQ(segments.size(), 8u);
        for (const Segment &segment : segments) {
            EXPECT_TRUE(segment.curved);
            EXPECT_EQ(segment.control, (Pen{0, 0}));
            EXPECT_EQ(segment.to, (Pen{0, 0}));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Polygons

namespace {

Owned<PolygonActor> triangle(bool outline) {
    Owned<PolygonActor> polygon(new PolygonActor(kRed, 10, 20, 100, 50, outline));
    // The points sit at the left corners and the middle of the right edge, spanning the whole 100
    // x 50 rectangle.
    const std::vector<PolygonActor::Point> pixels = {{0, 0}, {100, 25}, {0, 50}};
    polygon->setNormalizedPoints(pixels.data(), 3);
    return polygon;
}

} // namespace

TEST_F(ShapeExportTest, FilledPolygonIsClosedAndCentred) {
    Owned<PolygonActor> polygon = triangle(false);
    PolygonExporter exporter(polygon.get());
    exporter.define(1);
    const swfread::Shape3 shape = shapeOf(exporter);
    expectBounds(shape, -1000, -500, 1000, 500);
    expectStart(shape, {-1000, -500}, true);
    // Three edges, the last closing back to the start.
    EXPECT_EQ(straightDeltas(shape), (std::vector<Pen>{{2000, 500}, {-2000, 500}, {0, -1000}}));
}

TEST_F(ShapeExportTest, OutlinePolygonIsAnOpenFourPixelLine) {
    Owned<PolygonActor> polygon = triangle(true);
    PolygonExporter exporter(polygon.get());
    exporter.define(1);
    const swfread::Shape3 shape = shapeOf(exporter);
    // The outline widens the bounds by 40 twips each way, half its 4-pixel, 80-twip line, and the
    // path starts at the widened corner.
    expectBounds(shape, -1040, -540, 1040, 540);
    expectStart(shape, {-1040, -540}, false);
    EXPECT_EQ(shape.lines[0].width, 80);
    // An outline polygon is left open: two edges and no closing one.
    EXPECT_EQ(straightDeltas(shape), (std::vector<Pen>{{2000, 500}, {-2000, 500}}));
}

TEST_F(ShapeExportTest, PolygonsOfOneOrNoPointExportWithoutFailing) {
    Owned<PolygonActor> single(new PolygonActor(kRed, 0, 0, 100, 50, false));
    ASSERT_TRUE(single->insertPoint({50, 25}, -1));
    PolygonExporter singleExporter(single.get());
    singleExporter.define(1);
    const swfread::Shape3 shape = shapeOf(singleExporter);
    // The single point starts the path at the top left corner, (-1000, -500).
    expectStart(shape, {-1000, -500}, true);
    EXPECT_EQ(straightDeltas(shape), (std::vector<Pen>{{0, 0}})) << "the closing edge";

    Owned<PolygonActor> empty(new PolygonActor(kRed, 0, 0, 100, 50, true));
    PolygonExporter emptyExporter(empty.get());
    emptyExporter.define(1);
    const swfread::Shape3 nothing = shapeOf(emptyExporter);
    expectBounds(nothing, -1040, -540, 1040, 540);
    // An empty outline polygon keeps its widened bounds but has no records, not even a style
    // change.
    EXPECT_TRUE(nothing.records.empty());
}

TEST_F(ShapeExportTest, PolygonMapsTheWholeNormalisedSpaceOntoItsRectangle) {
    // The stock cross spans 0 to 9900: exported unfitted it stops short of the bounds.
    StockShapeLibrary library;
    Owned<Actor> cross(library.getShape(StockShapeLibrary::kCross)->clone());
    PolygonExporter exporter(cross.get());
    exporter.define(1);
    const swfread::Shape3 shape = shapeOf(exporter);
    expectBounds(shape, -1000, -1000, 1000, 1000);
    int32_t right = -100000;
    int32_t bottom = -100000;
    for (const Segment &segment : segmentsOf(shape)) {
        right = std::max(right, segment.to.x);
        bottom = std::max(bottom, segment.to.y);
    }
    // The furthest points stop 20 twips short of the 1000 bound on both axes.
    EXPECT_EQ(right, 980);
    EXPECT_EQ(bottom, 980);
}
