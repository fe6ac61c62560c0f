// The stage painted into an image: shapes in their colours at the current time, blended by
// intensity, with drop shadows, rings, rounded corners and pie angles; the decoration pass and
// selection handles.

#include "StageTestSupport.h"

#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/scripts/AttributeKind.h"
#include "platform/Color.h"
#include "platform/MessageService.h"

#include <string>

#include <gtest/gtest.h>

using platform::rgb;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = rgb(255, 0, 0);
constexpr uint32_t kBlue = rgb(0, 0, 255);

} // namespace

// Each row gets a fresh fixture and sets intensity and Shown as current attributes after
// rebuild(), so the paint reads these play-time values. Intensity runs from 0 to 10000. The half
// row fits white minus the truncated share of each channel's distance from white: green is 255 -
// 255 * 5000 / 10000 = 255 - 127 = 128. Intensity 0 and Shown 0 both leave the background.
TEST(ShapeIconPaintTest, RectangleIsDrawnAtItsPlaceInItsColourBlendedByIntensity) {
    const struct {
        const char *name;
        int16_t intensity;
        bool shown;
        uint32_t inside;
    } rows[] = {
        {"opaque", 10000, true, kRed},
        {"half transparent", 5000, true, rgb(255, 128, 128)},
        {"transparent", 0, true, kWhite},
        {"hidden by an action", 10000, false, kWhite},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        RectangleActor *box = stage.addRectangle(kRed, 40, 30, 50, 20);
        stage.rebuild();
        box->setCurrentAttribute(AttributeKind::Intensity, row.intensity);
        box->setCurrentAttribute(AttributeKind::Shown, row.shown ? 1 : 0);
        platform::Canvas canvas = stage.paint();
        // The rectangle at (40, 30), 50 x 20, covers x 40..89 and y 30..49, so (65, 40) is well
        // inside and (41, 31) is one pixel in from the corner.
        EXPECT_EQ(stage.pixel(canvas, 65, 40), row.inside);
        EXPECT_EQ(stage.pixel(canvas, 41, 31), row.inside) << "just inside the top-left corner";
        // x 91 and y 51 lie just past the exclusive right (90) and bottom (50) edges.
        EXPECT_EQ(stage.pixel(canvas, 91, 40), kWhite) << "right of the rectangle";
        EXPECT_EQ(stage.pixel(canvas, 65, 51), kWhite) << "below the rectangle";
    }
}

// The design rectangle sits at (10, 10), but the play-time position and size replace it. Left =
// round(99.5) = 100, top = round(60.4) = 60, right = round(99.5 + 20) = 120 and bottom =
// round(60.4 + 10) = round(70.4) = 70, both exclusive. So x 100..119 and y 60..69 are blue.
TEST(ShapeIconPaintTest, PlayTimePositionAndSizeAreRoundedHalfUp) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kBlue, 10, 10, 10, 10);
    stage.rebuild();
    // Position and size are set after rebuild() as current values, so only the played place is
    // painted.
    box->setCurrentPosition(99.5f, 60.4f);
    box->setCurrentSize(20.0f, 10.0f);
    platform::Canvas canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 100, 60), kBlue);
    EXPECT_EQ(stage.pixel(canvas, 99, 65), kWhite) << "99.5 rounds up to 100";
    // (119, 69) is the last pixel inside both exclusive edges.
    EXPECT_EQ(stage.pixel(canvas, 119, 69), kBlue);
    EXPECT_EQ(stage.pixel(canvas, 120, 65), kWhite) << "right edge round(119.5) = 120, exclusive";
    EXPECT_EQ(stage.pixel(canvas, 15, 15), kWhite) << "the design place is not painted";
}

// The actor covers x 40..79 and y 30..49. A shadow of 10 pixels shifts a grey copy to x 50..89 and
// y 40..59, and the actor is drawn over it where they overlap.
TEST(ShapeIconPaintTest, DropShadowIsGreyBlendedAndOffsetByShadowTimesHeight) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 40, 20);
    box->setInitialShadow(50); // 50 % of 20 = 10 pixels
    // The shadow is set as an initial value, and resetPlayState() is called after it so the
    // painted state starts from it.
    box->resetPlayState();
    stage.rebuild();
    // The intensity blends the shadow as well as the actor. Grey 128 becomes 255 - (255 - 128) / 2
    // = 255 - 63 = 192, and red becomes (255, 128, 128).
    box->setCurrentAttribute(AttributeKind::Intensity, 5000);
    platform::Canvas canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 85, 55), rgb(192, 192, 192))
        << "grey 128 half way to white, truncated toward the grey";
    EXPECT_EQ(stage.pixel(canvas, 60, 40), rgb(255, 128, 128)) << "the actor over its shadow";
    EXPECT_EQ(stage.pixel(canvas, 89, 59), rgb(192, 192, 192));
    EXPECT_EQ(stage.pixel(canvas, 90, 60), kWhite) << "shadow ends 10 pixels past the actor";
    // x 45 is below the actor but left of the shadow's start at x 50.
    EXPECT_EQ(stage.pixel(canvas, 45, 55), kWhite) << "left of the shadow";
}

// Runs twice, with square corners and with a rounding of 10, because sampling the middle of the
// sides (y 50) must give the same rings either way. The rectangle spans x 40..99 and y 30..69.
// Three rings fill x 40..42 and 97..99 and leave x 43..96 empty.
TEST(ShapeIconPaintTest, OutlineOfThreeIsThreeNestedRings) {
    for (int8_t rounding : {int8_t(0), int8_t(10)}) {
        SCOPED_TRACE(rounding);
        StageFixture stage;
        RectangleActor *box = stage.addRectangle(kBlue, 40, 30, 60, 40);
        box->setOutlineWidth(3);
        box->setCornerRounding(rounding, rounding);
        stage.rebuild();
        platform::Canvas canvas = stage.paint();
        // One ring per pixel of outline width, stepping inward from the left edge.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stage.pixel(canvas, 40 + i, 50), kBlue) << "left ring " << i;
        EXPECT_EQ(stage.pixel(canvas, 43, 50), kWhite) << "inside the rings is not filled";
        EXPECT_EQ(stage.pixel(canvas, 70, 50), kWhite);
        // The right rings, mirrored: x 99, 98 and 97 are rings and 96 is inside.
        EXPECT_EQ(stage.pixel(canvas, 99, 50), kBlue);
        EXPECT_EQ(stage.pixel(canvas, 97, 50), kBlue);
        EXPECT_EQ(stage.pixel(canvas, 96, 50), kWhite);
        // y 69 is the last row of the 40-high rectangle and carries the outermost ring.
        EXPECT_EQ(stage.pixel(canvas, 70, 69), kBlue) << "bottom ring";
    }
}

// For each rounding, (41, 31) lies one pixel inside the top-left corner and is cut away by any
// arc. The middles of the top and left edges stay filled. A second argument of -1 makes the
// corners circular from the width alone.
TEST(ShapeIconPaintTest, RoundedCornersLeaveTheCornerEmpty) {
    const struct {
        const char *name;
        int8_t a, b;
        bool cornerEmpty;
    } rows[] = {
        {"square", 0, 0, false},
        {"elliptical", 25, 25, true},
        {"circular from the width", 25, -1, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        RectangleActor *box = stage.addRectangle(kRed, 40, 30, 80, 40);
        box->setCornerRounding(row.a, row.b);
        stage.rebuild();
        platform::Canvas canvas = stage.paint();
        // Square corners keep the corner pixel red; both rounded rows leave it white.
        EXPECT_EQ(stage.pixel(canvas, 41, 31), row.cornerEmpty ? kWhite : kRed);
        EXPECT_EQ(stage.pixel(canvas, 80, 31), kRed) << "middle of the top edge";
        EXPECT_EQ(stage.pixel(canvas, 41, 50), kRed) << "middle of the left edge";
    }
    // Circular corners: 25 % of the width (80) twice = a 40 x 40 corner ellipse; on a 40-high
    // rectangle the left edge then has no straight part left.
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 80, 40);
    box->setCornerRounding(25, -1);
    stage.rebuild();
    platform::Canvas canvas = stage.paint();
    // With a 40 x 40 corner ellipse the arc has radius 20, so 4 pixels down the left edge it is
    // still far right of x 41.
    EXPECT_EQ(stage.pixel(canvas, 41, 34), kWhite) << "the corner arc reaches down the edge";
}

// Rotation gives the pie's start angle and the sweep its extent. The rows fit angles counted
// anticlockwise from the right-hand axis with up as positive: start 90 with sweep 90 is the upper
// left quarter. A sweep of 0 or of 360 both draw the whole ellipse.
TEST(ShapeIconPaintTest, PieCoversTheQuartersItsAnglesSpan) {
    // Quarter centres of a 100 x 60 ellipse at (40, 30): upper left, upper right, lower left,
    // lower right.
    const platform::Point quarters[4] = {{65, 45}, {115, 45}, {65, 75}, {115, 75}};
    const struct {
        const char *name;
        int16_t start, sweep;
        bool filled[4];
    } rows[] = {
        {"start 90 sweep 90: upper left", 90, 90, {true, false, false, false}},
        {"start 0 sweep 90: upper right", 0, 90, {false, true, false, false}},
        {"start 180 sweep 180: lower half", 180, 180, {false, false, true, true}},
        {"sweep 360: whole", 0, 360, {true, true, true, true}},
        {"sweep 0: whole", 45, 0, {true, true, true, true}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        EllipseActor *pie = stage.addEllipse(kBlue, 40, 30, 100, 60);
        // The start angle is passed as an initial rotation, so resetPlayState() follows before
        // rebuild() for the paint to use it.
        pie->setInitialRotation(row.start);
        pie->setSweepAngle(row.sweep);
        pie->resetPlayState();
        stage.rebuild();
        platform::Canvas canvas = stage.paint();
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(stage.pixel(canvas, quarters[q].x, quarters[q].y),
                      row.filled[q] ? kBlue : kWhite)
                << "quarter " << q;
        // The bounding box's corner lies outside the ellipse's curve for every row.
        EXPECT_EQ(stage.pixel(canvas, 41, 31), kWhite) << "outside the ellipse";
    }
}

// A width-2 outline on an ellipse spanning x 40..139 draws two curves. At the centre row y 60 they
// touch x 40 and 41 on the left and x 139 on the right, and the middle stays empty.
TEST(ShapeIconPaintTest, OutlinedEllipseIsAnArcWithoutFill) {
    StageFixture stage;
    EllipseActor *ring = stage.addEllipse(kRed, 40, 30, 100, 60);
    ring->setOutlineWidth(2);
    stage.rebuild();
    platform::Canvas canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 40, 60), kRed) << "left end of the curve";
    EXPECT_EQ(stage.pixel(canvas, 41, 60), kRed) << "second ring";
    EXPECT_EQ(stage.pixel(canvas, 90, 60), kWhite) << "centre not filled";
    EXPECT_EQ(stage.pixel(canvas, 139, 60), kRed) << "right end";
}

// Outline mode 0 always frames the start point, mode 1 never does, and mode 2 frames it only while
// stopped. The frame is grey 128 on the bounding box corners (40, 30) and (99, 69), and a black
// "*" label is drawn near the top left. The actor's fill at (70, 50) is present in every mode.
TEST(ShapeIconPaintTest, DecorationPassFramesTheStartPointUnlessOutlinesAreHidden) {
    const uint32_t grey = rgb(128, 128, 128);
    const struct {
        const char *name;
        uint8_t outlineMode;
        bool playing;
        bool framed;
    } rows[] = {
        {"visible", 0, false, true},
        {"invisible", 1, false, false},
        {"hidden when playing, stopped", 2, false, true},
        {"hidden when playing, playing", 2, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        // An ellipse leaves its bounding rectangle's corners to the frame.
        stage.addEllipse(kRed, 40, 30, 60, 40);
        stage.rebuild();
        // The mode and playing state are set after rebuild(), directly on the manager, so they act
        // at paint time.
        stage.manager.setOutlineMode(row.outlineMode);
        if (row.playing)
            stage.manager.setPlaying(true);
        platform::Canvas canvas = stage.paint();
        EXPECT_EQ(stage.pixel(canvas, 40, 30), row.framed ? grey : kWhite);
        EXPECT_EQ(stage.pixel(canvas, 99, 69), row.framed ? grey : kWhite);
        EXPECT_EQ(stage.pixel(canvas, 70, 50), kRed) << "the actor is drawn in every mode";
        int label = 0; // the start point's "*" at (left + 2, top), in black
        // Counts black pixels in an 8 x 10 box beside the top-left corner where the label is
        // drawn; any ink there counts as the label.
        for (int y = 30; y < 40; ++y)
            for (int x = 42; x < 50; ++x)
                label += stage.pixel(canvas, x, y) == 0;
        EXPECT_EQ(label > 0, row.framed);
        stage.manager.setPlaying(false);
    }
}

// A click at (85, 55), the centre of the rectangle spanning x 60..109 and y 40..69, selects it.
// The painted images before and after are then compared around the top-left corner (60, 40), over
// x 50..69 and y 30..49.
TEST(ShapeIconPaintTest, SelectedStartPointShowsSizingHandles) {
    StageFixture stage;
    stage.addRectangle(kBlue, 60, 40, 50, 30);
    stage.rebuild();
    platform::Canvas before = stage.paint();
    stage.click(85, 55);
    platform::Canvas after = stage.paint();
    // The handle boxes sit on the corners, framed black and white inside.
    int changed = 0;
    for (int y = 30; y < 50; ++y)
        for (int x = 50; x < 70; ++x)
            if (stage.pixel(before, x, y) != stage.pixel(after, x, y))
                ++changed;
    // More than 8 changed pixels asks for a box with a frame, more than a stray pixel or two.
    EXPECT_GT(changed, 8) << "a handle appears at the top-left corner";
    EXPECT_EQ(stage.pixel(after, 85, 55), kBlue) << "the actor itself is unchanged";
}

// Reads the sample design from the examples folder and paints the whole stage at the production's
// page size. Outline mode 1 keeps frames and labels off the sampled points, which fall on single
// shapes, so only fill colours are compared.
TEST(ShapeIconPaintTest, SampleDesignShowsItsShapesInTheirColours) {
    ModelClassFactory::install();
    RecordingWindowServices window;
    RecordingStageManager manager;
    platform::ScopedRecordingMessages messages;
    const std::string base = std::string(KIVO_TEST_DATA) + "/../../examples/sample";
    // readFile is asked for the design file kind; the assertion message shows the path on failure.
    ASSERT_TRUE(manager.readFile(base, kDesignFileId, false)) << base;
    StageRoduzCore *core = manager.stageRoduzCore;
    core->setWindowServices(&window);
    int16_t width = 0, height = 0;
    manager.getProductionSize(width, height);
    // The page size comes from the production before rebuildIcons(), so the icons are built for
    // that page.
    core->setPageSize(width, height, false);
    manager.setOutlineMode(1);
    core->rebuildIcons();
    window.client = core->getExtent();
    // The canvas has the size of the stage's extent, and setViewOrigin(canvas) picks the stage
    // point that maps to its top-left pixel.
    platform::Canvas canvas(window.client.cx, window.client.cy);
    core->setViewOrigin(canvas);
    const platform::Point o = core->getViewOrigin();
    // The clip rectangle is given in stage coordinates, starting at the view origin and as large
    // as the canvas.
    core->paintAll(canvas, true,
                   platform::Rect{o.x, o.y, o.x + window.client.cx, o.y + window.client.cy});
    // Converts a stage point to a canvas pixel by subtracting the view origin, so the expectations
    // below are written in design coordinates.
    auto at = [&](int32_t x, int32_t y) { return canvas.pixelAt(x - o.x, y - o.y); };
    EXPECT_EQ(at(395, 65), rgb(255, 210, 40)) << "the sun";
    EXPECT_EQ(at(10, 300), rgb(90, 160, 70)) << "the ground";
    EXPECT_EQ(at(150, 220), rgb(100, 60, 30)) << "the door over the house";
    EXPECT_EQ(at(330, 170), rgb(40, 120, 50)) << "the tree";
}
