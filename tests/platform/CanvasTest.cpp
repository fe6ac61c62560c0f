/*
 * Checks Canvas: a pixel surface with an origin, pen and brush stacks, raster operations,
 * clipping, recorded paths and text drawn through Font. A line leaves out its end point and a
 * rectangle its right and bottom edges, and the tests read results back with pixelAt, which gives
 * 0 outside the surface. countColor tallies matching pixels in a device rectangle. The text
 * helpers turn a rendered glyph into a picture, or into a count of ink runs, to check thin
 * strokes.
 */
#include "platform/Canvas.h"

#include "platform/Color.h"
#include "platform/TextEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace platform;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = rgb(255, 0, 0);
constexpr uint32_t kBlue = rgb(0, 0, 255);

// Counts the pixels of a colour inside a device rectangle.
int countColor(const Canvas &canvas, uint32_t color, Rect area) {
    int count = 0;
    // Bounds are half-open, so {0, 0, 8, 6} covers 8 by 6 = 48 pixels.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += canvas.pixelAt(x, y) == color;
    return count;
}

} // namespace

TEST(Canvas, NewSurfaceIsFilledWithTheBackgroundAndOutsidePixelsReadZero) {
    Canvas canvas(8, 6, kRed);
    EXPECT_EQ(canvas.width(), 8);
    EXPECT_EQ(canvas.height(), 6);
    EXPECT_TRUE(canvas.ownsSurface());
    EXPECT_EQ(countColor(canvas, kRed, {0, 0, 8, 6}), 48);
    // Column 8 is one past the last, so it reads as 0, the same as a negative coordinate.
    EXPECT_EQ(canvas.pixelAt(8, 0), 0u);
    EXPECT_EQ(canvas.pixelAt(-1, 0), 0u);
}

TEST(Canvas, SurfaceTooLargeToMakeIsEmptyAndDrawsNothing) {
    // A 40000 by 10 surface is not made; the canvas ends up 0 by 0, and every later call draws
    // nothing rather than failing.
    Canvas canvas(40000, 10, kRed);
    EXPECT_EQ(canvas.width(), 0);
    EXPECT_EQ(canvas.height(), 0);
    canvas.selectBrush(Brush::solid(kBlue));
    canvas.rectangle({0, 0, 20, 5});
    canvas.moveTo(0, 0);
    canvas.lineTo(30, 8);
    EXPECT_EQ(canvas.pixelAt(1, 1), 0u);
    EXPECT_EQ(canvas.pixelAt(39000, 5), 0u);
}

TEST(Canvas, LineToLeavesOutItsEndPointInEveryDirection) {
    struct Row {
        const char *name;
        Point from, to;
        int pixels;
    };
    // Every end point is left out, so a 7-step line gives 7 pixels. The shallow line moves 9 in x
    // and 3 in y and takes one pixel per step along the longer axis, 9 in all.
    const Row rows[] = {
        {"right", {2, 5}, {9, 5}, 7},    {"left", {9, 5}, {2, 5}, 7},
        {"down", {5, 1}, {5, 8}, 7},     {"up", {5, 8}, {5, 1}, 7},
        {"diagonal", {1, 1}, {8, 8}, 7}, {"shallow", {0, 0}, {9, 3}, 9},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Canvas canvas(12, 12);
        canvas.moveTo(row.from.x, row.from.y);
        canvas.lineTo(row.to.x, row.to.y);
        EXPECT_EQ(countColor(canvas, kBlack, {0, 0, 12, 12}), row.pixels);
        EXPECT_EQ(canvas.pixelAt(row.from.x, row.from.y), kBlack);
        EXPECT_EQ(canvas.pixelAt(row.to.x, row.to.y), kWhite);
        // The current position moves to the end point even though that pixel stays white.
        EXPECT_EQ(canvas.currentPosition(), row.to);
    }
}

TEST(Canvas, RectangleFillsWithTheBrushAndOutlinesWithThePen) {
    Canvas canvas(12, 12);
    canvas.selectPen(Pen::solid(kRed));
    canvas.selectBrush(Brush::solid(kBlue));
    canvas.rectangle({2, 3, 8, 9});
    // The outline covers columns 2..7 and rows 3..8; the inside is the brush.
    EXPECT_EQ(countColor(canvas, kRed, {0, 0, 12, 12}), 20);
    EXPECT_EQ(countColor(canvas, kBlue, {3, 4, 7, 8}), 16);
    // (7, 8) is the last pixel inside the right and bottom edges, so it carries the outline;
    // column 8 and row 9 are outside.
    EXPECT_EQ(canvas.pixelAt(7, 8), kRed);
    EXPECT_EQ(canvas.pixelAt(8, 8), kWhite);
    EXPECT_EQ(canvas.pixelAt(7, 9), kWhite);
}

TEST(Canvas, RectangleWithTheNullPenFillsOnePixelLess) {
    Canvas canvas(12, 12);
    canvas.selectPen(Pen::null());
    canvas.selectBrush(Brush::solid(kBlue));
    canvas.rectangle({2, 2, 8, 6});
    // With no pen the fill leaves out one more column and row: {2, 2, 8, 6} fills columns 2..6 and
    // rows 2..4, which is 5 by 3.
    EXPECT_EQ(countColor(canvas, kBlue, {0, 0, 12, 12}), 5 * 3);
    EXPECT_EQ(canvas.pixelAt(6, 4), kBlue);
    EXPECT_EQ(canvas.pixelAt(7, 4), kWhite);
}

TEST(Canvas, InsideFramePenKeepsItsWholeWidthInsideTheRectangle) {
    Canvas canvas(16, 16);
    canvas.selectPen(Pen::insideFrame(kRed, 3));
    canvas.selectBrush(Brush::null());
    canvas.rectangle({2, 2, 12, 12});
    EXPECT_EQ(canvas.pixelAt(2, 2), kRed);
    EXPECT_EQ(canvas.pixelAt(4, 7), kRed);
    // The 3-pixel frame takes columns 2..4 from the left edge, so 5 is the first inside pixel;
    // with a null brush the inside stays white.
    EXPECT_EQ(canvas.pixelAt(5, 7), kWhite); // first pixel inside the frame
    EXPECT_EQ(canvas.pixelAt(11, 11), kRed);
    EXPECT_EQ(canvas.pixelAt(12, 11), kWhite);
    // The frame is the 10 by 10 area minus the 4 by 4 inside: 100 - 16 = 84.
    EXPECT_EQ(countColor(canvas, kRed, {0, 0, 16, 16}), 100 - 16);
}

TEST(Canvas, InvertingPenTurnsEachPixelIntoItsComplementOnce) {
    Canvas canvas(10, 4, rgb(10, 100, 200));
    canvas.setRasterOp(RasterOp::Not);
    canvas.selectPen(Pen::solid(kRed));
    canvas.moveTo(0, 1);
    canvas.lineTo(6, 1);
    canvas.lineTo(6, 3);
    // Not replaces each channel by 255 minus it, whatever the pen colour: 10, 100, 200 becomes
    // 245, 155, 55.
    EXPECT_EQ(canvas.pixelAt(0, 1), rgb(245, 155, 55));
    EXPECT_EQ(canvas.pixelAt(6, 1), rgb(245, 155, 55)); // shared corner inverted once
    // (6, 3) is the end of the second segment, so it is left out and keeps its colour.
    EXPECT_EQ(canvas.pixelAt(6, 3), rgb(10, 100, 200));
    canvas.moveTo(0, 1);
    canvas.lineTo(6, 1);
    EXPECT_EQ(canvas.pixelAt(3, 1), rgb(10, 100, 200)); // inverting twice restores
}

TEST(Canvas, LinesCutByTheSurfaceEdgeKeepTheirPixelsAndDashes) {
    // The same polylines on a large surface and on small windows into it: the part that a
    // window shows must be identical, dash phase included.
    const Point lines[][3] = {
        {{3, 7}, {150, 118}, {40, 190}},
        {{180, 20}, {20, 160}, {170, 171}},
        {{0, 100}, {199, 101}, {100, 0}},
        {{197, 3}, {5, 61}, {61, 199}},
    };
    // draw sets the same background colour and pen each time, so the whole surface and every
    // window draw the same lines apart from the origin.
    auto draw = [&](Canvas &canvas, PenStyle style) {
        canvas.setBackgroundColor(kBlue);
        canvas.selectPen({style, 1, kBlack});
        for (const auto &line : lines)
            canvas.polyline(line, 3);
    };
    for (PenStyle style : {PenStyle::Solid, PenStyle::DashDot, PenStyle::Dot}) {
        Canvas whole(200, 200, kWhite);
        draw(whole, style);
        // Offsets stepping by 13 and 7 put the 23 by 19 window at many places, some cutting lines
        // mid-dash, reaching 181 + 19 = 200 and 177 + 23 = 200 at the far edges.
        for (int oy = 0; oy <= 181; oy += 13) {
            for (int ox = 0; ox <= 177; ox += 7) {
                SCOPED_TRACE(::testing::Message()
                             << "style " << int(style) << " at " << ox << "," << oy);
                Canvas window(23, 19, kWhite);
                // A negative origin shifts the drawing so the window's pixel (x, y) shows the
                // whole surface's pixel (x + ox, y + oy).
                window.setOrigin({-ox, -oy});
                draw(window, style);
                for (int y = 0; y < 19; ++y)
                    for (int x = 0; x < 23; ++x)
                        ASSERT_EQ(window.pixelAt(x, y), whole.pixelAt(x + ox, y + oy))
                            << "x=" << x << " y=" << y;
            }
        }
    }
}

TEST(Canvas, LineReachingFarBeyondTheSurfaceDrawsOnlyItsVisiblePart) {
    Canvas canvas(20, 20);
    // The line runs along y = x - 5, so its visible part is the diagonal starting at (5, 0).
    canvas.moveTo(-2000000000 + 5, -2000000000);
    canvas.lineTo(2000000000 + 5, 2000000000);
    // With this origin the next segment lies far outside the 32-bit range on the surface, and the
    // test expects none of it on the mirrored diagonal below.
    canvas.setOrigin({0, 2147483000});
    canvas.lineTo(-2147483000, 0); // far off the surface after the origin shift
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(canvas.pixelAt(i + 5, i), kBlack);
        EXPECT_EQ(canvas.pixelAt(i, i + 5), kWhite);
    }
}

TEST(Canvas, DottedLineGapsFollowTheBackgroundMode) {
    for (BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        SCOPED_TRACE(mode == BackgroundMode::Opaque ? "opaque" : "transparent");
        Canvas canvas(14, 3, kRed);
        canvas.setBackgroundMode(mode);
        canvas.setBackgroundColor(kBlue);
        canvas.selectPen({PenStyle::Dot, 1, kBlack});
        canvas.moveTo(0, 1);
        canvas.lineTo(12, 1);
        // Three on, three off.
        for (int x = 0; x < 12; ++x) {
            // Dot is three pixels on and three off: x 0..2 and 6..8 are ink, while 3..5 and 9..11
            // are gaps, shown in the background colour only in opaque mode.
            bool on = (x / 3) % 2 == 0;
            uint32_t gap = mode == BackgroundMode::Opaque ? kBlue : kRed;
            EXPECT_EQ(canvas.pixelAt(x, 1), on ? kBlack : gap) << "x=" << x;
        }
    }
}

TEST(Canvas, OriginOffsetsEveryDrawingOperation) {
    Canvas canvas(20, 20);
    // offsetOrigin returns the origin from before the change.
    Point previous = canvas.offsetOrigin(5, 7);
    EXPECT_EQ(previous, (Point{0, 0}));
    // Logical {0, 0, 2, 2} lands on device columns 5..6 and rows 7..8, and logical (3, 0) lands on
    // device (8, 7).
    canvas.fillRect({0, 0, 2, 2}, Brush::solid(kRed));
    canvas.setPixel(3, 0, kBlue);
    EXPECT_EQ(canvas.pixelAt(5, 7), kRed);
    EXPECT_EQ(canvas.pixelAt(6, 8), kRed);
    EXPECT_EQ(canvas.pixelAt(8, 7), kBlue);
    EXPECT_EQ(canvas.pixelAt(0, 0), kWhite);
    canvas.setOrigin({0, 0});
    canvas.setPixel(0, 0, kBlue);
    EXPECT_EQ(canvas.pixelAt(0, 0), kBlue);
}

TEST(Canvas, SelectingAndRestoringPensAndBrushesIsAStack) {
    Canvas canvas(4, 4);
    const Pen initial = canvas.pen();
    EXPECT_EQ(initial, Pen::solid(kBlack));
    EXPECT_EQ(canvas.brush(), Brush::solid(kWhite));
    canvas.selectPen(Pen::solid(kRed, 2));
    canvas.selectPen(Pen::solid(kBlue, 3));
    // Two selections are stacked above the initial pen.
    EXPECT_EQ(canvas.selectedPenDepth(), 2);
    canvas.restorePen();
    EXPECT_EQ(canvas.pen(), Pen::solid(kRed, 2));
    canvas.restorePen();
    EXPECT_EQ(canvas.pen(), initial);
    canvas.restorePen(); // nothing left to restore
    EXPECT_EQ(canvas.pen(), initial);
    canvas.selectBrush(Brush::null());
    // restoreBrush returns the brush it takes off and puts back the one below it.
    EXPECT_EQ(canvas.restoreBrush(), Brush::null());
    EXPECT_EQ(canvas.brush(), Brush::solid(kWhite));
}

TEST(Canvas, FillAndFrameIgnoreThePenAndTheRasterOperation) {
    Canvas canvas(10, 10);
    canvas.setRasterOp(RasterOp::Not);
    canvas.fillRect({1, 1, 4, 3}, Brush::solid(kRed));
    // Despite RasterOp::Not, the fill is plain: 3 by 2 = 6 red pixels.
    EXPECT_EQ(countColor(canvas, kRed, {0, 0, 10, 10}), 6);
    canvas.frameRect({5, 5, 9, 9}, Brush::solid(kBlue));
    // frameRect draws a one-pixel frame in the brush colour: 4 by 4 minus the 2 by 2 inside is 12.
    EXPECT_EQ(countColor(canvas, kBlue, {0, 0, 10, 10}), 12);
    EXPECT_EQ(canvas.pixelAt(6, 6), kWhite);
    canvas.fillRect({5, 5, 5, 9}, Brush::solid(kRed)); // empty: nothing
    EXPECT_EQ(countColor(canvas, kRed, {0, 0, 10, 10}), 6);
}

TEST(Canvas, SystemColourValuesAreResolvedWhenDrawn) {
    Canvas canvas(4, 4);
    // The brush holds the system colour value, and drawing turns it into a plain colour.
    canvas.fillRect({0, 0, 4, 4}, Brush::solid(systemColorValue(kColorBtnShadow)));
    EXPECT_EQ(canvas.pixelAt(1, 1), rgb(128, 128, 128));
}

TEST(Canvas, PolygonFillsTheInsideAndOutlinesItsEdges) {
    Canvas canvas(12, 12);
    canvas.selectPen(Pen::solid(kRed));
    canvas.selectBrush(Brush::solid(kBlue));
    const Point square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    canvas.polygon(square, 4);
    EXPECT_EQ(canvas.pixelAt(5, 5), kBlue);
    EXPECT_EQ(canvas.pixelAt(2, 2), kRed);
    EXPECT_EQ(canvas.pixelAt(8, 8), kRed);
    EXPECT_EQ(canvas.pixelAt(9, 5), kWhite);
    // Drawing the polygon leaves the current position where it was.
    EXPECT_EQ(canvas.currentPosition(), (Point{0, 0}));
}

TEST(Canvas, CurvedFiguresStayInsideTheirRectangle) {
    // Each figure on (10, 10)-(50, 40): the outline runs through the outermost pixels, nothing
    // is drawn on the excluded right and bottom edges or beyond.
    const struct {
        const char *name;
        void (*draw)(Canvas &);
        bool centreFilled;
    } rows[] = {
        {"ellipse",
         [](Canvas &c) {
             c.ellipse({10, 10, 50, 40});
         },
         true},
        {"round rect",
         [](Canvas &c) {
             c.roundRect({10, 10, 50, 40}, 12, 8);
         },
         true},
        {"whole pie",
         [](Canvas &c) {
             // With the start and end rays equal, the pie covers the whole ellipse.
             c.pie({10, 10, 50, 40}, {60, 25}, {60, 25});
         },
         true},
        {"arc",
         [](Canvas &c) {
             // An arc has no inside, so the brush is not used and the centre stays white.
             c.arc({10, 10, 50, 40}, {30, 0}, {0, 25});
         },
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Canvas canvas(60, 50, kWhite);
        canvas.selectPen(Pen::solid(kBlue));
        canvas.selectBrush(Brush::solid(kRed));
        row.draw(canvas);
        EXPECT_EQ(canvas.pixelAt(30, 25), row.centreFilled ? kRed : kWhite);
        EXPECT_EQ(countColor(canvas, kBlue, {0, 0, 60, 10}), 0) << "above";
        // The rectangle's right and bottom edges are outside the figure, so columns from 50 and
        // rows from 40 stay free of outline.
        EXPECT_EQ(countColor(canvas, kBlue, {50, 0, 60, 50}), 0) << "right edge excluded";
        EXPECT_EQ(countColor(canvas, kBlue, {0, 40, 60, 50}), 0) << "bottom edge excluded";
        EXPECT_GT(countColor(canvas, kBlue, {10, 10, 50, 40}), 20) << "an outline was drawn";
    }
}

TEST(Canvas, PieRunsCounterclockwiseFromTheStartRay) {
    // Start ray straight up, end ray to the left: the upper-left quarter only.
    Canvas canvas(60, 60, kWhite);
    canvas.selectPen(Pen::solid(kRed));
    canvas.selectBrush(Brush::solid(kRed));
    // The centre is (30, 30). The start ray points straight up and the end ray to the left, and
    // the pie runs counterclockwise between them.
    canvas.pie({10, 10, 50, 50}, {30, -100}, {-100, 30});
    EXPECT_EQ(canvas.pixelAt(20, 20), kRed);
    EXPECT_EQ(canvas.pixelAt(40, 20), kWhite);
    EXPECT_EQ(canvas.pixelAt(20, 40), kWhite);
    EXPECT_EQ(canvas.pixelAt(40, 40), kWhite);
}

TEST(Canvas, TextIsFilledInTheTextColourInsideItsCell) {
    std::unique_ptr<Font> font =
        Font::open(FontSpec{-20, 0, 0, 0, 400, false, false, false, 1, "Arial"});
    ASSERT_NE(font, nullptr);
    Canvas canvas(120, 40, kWhite);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlue);
    // textOut returns the advance width, the same as textExtent gives for the two characters.
    const int32_t width = canvas.textOut(10, 5, "HH", *font);
    EXPECT_EQ(width, font->textExtent("HH", 2).cx);
    // The cell spans the returned width and the font's height from the starting point.
    const Rect cell{10, 5, 10 + width, 5 + font->metrics().height};
    EXPECT_GT(countColor(canvas, kBlue, cell), 40);
    EXPECT_EQ(countColor(canvas, kBlue, {0, 0, 120, 40}), countColor(canvas, kBlue, cell))
        << "nothing outside the cell";
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.setBackgroundColor(kRed);
    canvas.textOut(60, 5, "H", *font);
    EXPECT_EQ(canvas.pixelAt(61, 6), kRed) << "an opaque cell is filled first";
}

namespace {

// Whether a pixel of black text on white carries at least a quarter of the ink.
bool inked(uint32_t pixel) { return greenOf(pixel) <= 191; }

// The character drawn in black on white at (4, 4), as rows of '#' (inked), '+' (touched) and
// '.' (white), for a failure's message.
std::string picture(const Canvas &canvas) {
    std::string text;
    for (int32_t y = 0; y < canvas.height(); ++y) {
        for (int32_t x = 0; x < canvas.width(); ++x) {
            const uint32_t p = canvas.pixelAt(x, y);
            // '+' marks pixels that smoothing touched without reaching a quarter of full ink.
            text += inked(p) ? '#' : p != kWhite ? '+' : '.';
        }
        text += '\n';
    }
    return text;
}

// How many separate inked runs the column down the middle of the ink crosses.
int inkRunsDownTheMiddle(const Canvas &canvas) {
    // Starts with an empty span, so a blank canvas ends with right < left and reports 0 runs.
    int32_t left = canvas.width(), right = -1;
    for (int32_t y = 0; y < canvas.height(); ++y)
        for (int32_t x = 0; x < canvas.width(); ++x)
            if (inked(canvas.pixelAt(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (right < left)
        return 0;
    // Uses the middle of the inked columns, not of the canvas, so where the glyph lands does not
    // matter.
    const int32_t middle = (left + right) / 2;
    int runs = 0;
    bool inRun = false;
    for (int32_t y = 0; y < canvas.height(); ++y) {
        const bool ink = inked(canvas.pixelAt(middle, y));
        // A run is counted where ink starts, either at the top or after a pixel without ink.
        runs += ink && !inRun;
        inRun = ink;
    }
    return runs;
}

} // namespace

// Labels of the interface at the sizes of the panes' rows keep their thin horizontal strokes
// when drawn smoothly: the crossbar of an "H" (else it reads as two bars) and the waist of an
// "8" (else it reads as a "0"). Aliased text stays two-coloured.
TEST(Canvas, SmoothTextKeepsTheThinStrokesOfSmallLabels) {
    // Down the middle, the H's crossbar is the only ink, while the 8 and the e each cross three
    // horizontal strokes.
    const struct {
        const char *text;
        int runs; // down the middle of the ink
    } glyphs[] = {{"H", 1}, {"8", 3}, {"e", 3}};
    for (const char *face : {"MS Sans Serif", "Arial", "Tahoma"}) {
        // Each face is tried at every height from 9 to 14 pixels.
        for (int32_t pixels = 9; pixels <= 14; ++pixels) {
            std::unique_ptr<Font> font =
                Font::open(FontSpec{-pixels, 0, 0, 0, 400, false, false, false, 1, face});
            ASSERT_NE(font, nullptr);
            for (const auto &glyph : glyphs) {
                SCOPED_TRACE(std::string(face) + " " + std::to_string(pixels) + " px \"" +
                             glyph.text + "\"");
                Canvas smooth(24, pixels + 10, kWhite);
                // Aliased is the default, so smooth text has to be asked for.
                EXPECT_EQ(smooth.textRendering(), TextRendering::Aliased) << "the default";
                smooth.setTextRendering(TextRendering::Smooth);
                smooth.setBackgroundMode(BackgroundMode::Transparent);
                smooth.setTextColor(kBlack);
                smooth.textOut(4, 4, glyph.text, *font);
                EXPECT_EQ(inkRunsDownTheMiddle(smooth), glyph.runs) << picture(smooth);

                Canvas aliased(24, pixels + 10, kWhite);
                aliased.setTextColor(kBlack);
                aliased.setBackgroundMode(BackgroundMode::Transparent);
                aliased.textOut(4, 4, glyph.text, *font);
                // Every pixel of aliased text must be pure white or pure black, with no blend.
                const int cells = aliased.width() * aliased.height();
                EXPECT_EQ(countColor(aliased, kWhite, {0, 0, 24, pixels + 10}) +
                              countColor(aliased, kBlack, {0, 0, 24, pixels + 10}),
                          cells)
                    << picture(aliased);
            }
        }
    }
}

TEST(Canvas, ARecordedPathIsFilledWhereItWasRecordedAndOnlyOnce) {
    Canvas canvas(40, 40, kWhite);
    // The path is recorded at origin (10, 10), so the outer square covers device 10..19 and the
    // hole 13..16.
    canvas.setOrigin({10, 10});
    canvas.beginPath();
    canvas.moveTo(0, 0);
    canvas.lineTo(10, 0);
    canvas.lineTo(10, 10);
    canvas.lineTo(0, 10);
    canvas.closeFigure();
    // An inner square: the alternate rule leaves it empty.
    canvas.moveTo(3, 3);
    canvas.lineTo(7, 3);
    canvas.lineTo(7, 7);
    canvas.lineTo(3, 7);
    canvas.closeFigure();
    canvas.endPath();
    EXPECT_EQ(countColor(canvas, kBlack, {0, 0, 40, 40}), 0) << "recording draws nothing";
    canvas.setOrigin({0, 0}); // the recorded path does not move with the origin
    canvas.selectBrush(Brush::solid(kBlue));
    // fillPath fills with the current brush and reports whether there was a path to fill.
    EXPECT_TRUE(canvas.fillPath());
    EXPECT_EQ(canvas.pixelAt(11, 11), kBlue);
    EXPECT_EQ(canvas.pixelAt(19, 19), kBlue);
    EXPECT_EQ(canvas.pixelAt(15, 15), kWhite) << "the hole";
    EXPECT_EQ(canvas.pixelAt(20, 20), kWhite);
    EXPECT_EQ(canvas.pixelAt(5, 5), kWhite);
    EXPECT_FALSE(canvas.fillPath()) << "the path is gone once filled";
}

TEST(Canvas, BezierFiguresFillBetweenTheirControlPoints) {
    Canvas canvas(40, 40, kWhite);
    canvas.beginPath();
    canvas.moveTo(5, 30);
    const Point curve[] = {{5, 0}, {35, 0}, {35, 30}};
    // Three points make one cubic segment, two control points and the end; the end becomes the
    // current position.
    canvas.polyBezierTo(curve, 3);
    EXPECT_EQ(canvas.currentPosition(), (Point{35, 30}));
    canvas.closeFigure();
    canvas.endPath();
    canvas.selectBrush(Brush::solid(kRed));
    ASSERT_TRUE(canvas.fillPath());
    EXPECT_EQ(canvas.pixelAt(20, 20), kRed);
    // The curve's highest point is y = 30/8 + 30/8 = 7.5 at its middle, well below the control
    // points' y = 0, so (20, 5) stays outside.
    EXPECT_EQ(canvas.pixelAt(20, 5), kWhite) << "the curve stays below its control points";
    EXPECT_EQ(canvas.pixelAt(20, 32), kWhite);
}

TEST(Canvas, PushedClipsNestAndLimitEveryDrawingUntilPopped) {
    Canvas canvas(40, 40, kWhite);
    canvas.setOrigin({5, 5});
    canvas.pushClip(Rect{0, 0, 20, 20});   // device 5..25
    // With origin (5, 5), the second clip is device 15..35, cut to the first clip, which leaves
    // 15..25: 10 by 10 = 100 pixels.
    canvas.pushClip(Rect{10, 10, 30, 30}); // within the first: device 15..25
    canvas.fillRect(Rect{-5, -5, 35, 35}, Brush::solid(kRed));
    EXPECT_EQ(countColor(canvas, kRed, {0, 0, 40, 40}), 10 * 10);
    EXPECT_EQ(canvas.pixelAt(15, 15), kRed);
    EXPECT_EQ(canvas.pixelAt(14, 20), kWhite);
    canvas.popClip();
    canvas.fillRect(Rect{-5, -5, 35, 35}, Brush::solid(kBlue));
    // After one pop the first clip alone limits drawing: device 5..25, 20 by 20.
    EXPECT_EQ(countColor(canvas, kBlue, {0, 0, 40, 40}), 20 * 20);
    canvas.popClip();
    canvas.popClip(); // one pop too many changes nothing
    // With all clips popped the fill reaches the whole surface, corners included.
    canvas.fillRect(Rect{-5, -5, 35, 35}, Brush::solid(kBlack));
    EXPECT_EQ(canvas.pixelAt(0, 0), kBlack);
    EXPECT_EQ(canvas.pixelAt(39, 39), kBlack);
    // A canvas given up with a clip still pushed is not a fault.
    Canvas other(4, 4, kWhite);
    // The canvas is destroyed with this clip still on its stack.
    other.pushClip(Rect{0, 0, 1, 1});
}
