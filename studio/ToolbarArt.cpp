/*
 * Draws a command's 16 x 16 button picture into a Canvas created with the key colour. drawCommand
 * then paints it with small helpers; each helper selects its pen and brush and restores them
 * afterwards, so the next helper finds the canvas as it was. drawCommand picks the drawing by
 * command id, and several ids share a drawing. An unknown id changes nothing, so every pixel stays
 * kKey. draw then reads the canvas back, row by row, into rgb() pixels.
 */
#include "studio/ToolbarArt.h"

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "studio/CommandIds.h"

#include <cmath>

namespace {

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Point;
using platform::Rect;
using platform::rgb;

// None of these colours is rgb(255, 0, 255), so every painted pixel stays visible against the key.
const uint32_t kInk = rgb(40, 40, 40);
const uint32_t kPaper = rgb(255, 255, 255);
const uint32_t kBlue = rgb(166, 202, 240);
const uint32_t kOrange = rgb(231, 165, 60);
const uint32_t kYellow = rgb(231, 231, 66);
const uint32_t kRed = rgb(200, 40, 40);
const uint32_t kGreen = rgb(40, 150, 60);
const uint32_t kDarkBlue = rgb(30, 70, 170);

// An outlined rectangle that defaults to an ink outline. Brush and pen are restored in the reverse
// order of their selection.
void box(Canvas &c, Rect r, uint32_t fill, uint32_t line = kInk) {
    c.selectPen(Pen::solid(line));
    c.selectBrush(Brush::solid(fill));
    c.rectangle(r);
    c.restoreBrush();
    c.restorePen();
}

// A fill with no outline, used for solid bars and marks.
void fill(Canvas &c, Rect r, uint32_t color) { c.fillRect(r, Brush::solid(color)); }

// A closed polygon that is always outlined in ink. With filled false the null brush leaves the
// inside showing the key colour, as for kNewOutlineShape.
void shape(Canvas &c, std::vector<Point> points, uint32_t fillColor, bool filled = true) {
    c.selectPen(Pen::solid(kInk));
    c.selectBrush(filled ? Brush::solid(fillColor) : Brush::null());
    c.polygon(points.data(), static_cast<int>(points.size()));
    c.restoreBrush();
    c.restorePen();
}

void line(Canvas &c, int x0, int y0, int x1, int y1, uint32_t color = kInk) {
    c.selectPen(Pen::solid(color));
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
    c.restorePen();
}

// 24 points, 15 degrees apart, each rounded to whole pixels. Because y grows downward, i = 6 (90
// degrees) gives (cx, cy + ry): for centre (8, 8) and radius 6 that is (8, 14), below the centre.
std::vector<Point> ellipsePoints(int cx, int cy, int rx, int ry) {
    std::vector<Point> points;
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * 3.14159265358979 / 24;
        points.push_back({cx + static_cast<int>(std::lround(rx * std::cos(a))),
                          cy + static_cast<int>(std::lround(ry * std::sin(a)))});
    }
    return points;
}

// A page with a folded corner.
void page(Canvas &c) { shape(c, {{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}, kPaper); }

// The shaft runs from x 6 to x 10 between y - 1 and y + 1; the head widens to y - 3 and y + 3 and
// reaches its tip at x 14.
void arrowRight(Canvas &c, int y, uint32_t color) {
    shape(c, {{6, y - 1}, {10, y - 1}, {10, y - 3}, {14, y}, {10, y + 3}, {10, y + 1}, {6, y + 1}},
          color);
}

void globe(Canvas &c, uint32_t color) {
    shape(c, ellipsePoints(8, 8, 6, 6), color);
    line(c, 2, 8, 14, 8);
    line(c, 8, 2, 8, 14);
}

// A triangle 5 wide spanning y 4 to 12. With dir > 0 its base is at x and it points right;
// otherwise its tip is at x and it points left.
void play(Canvas &c, int x, int dir) {
    if (dir > 0)
        shape(c, {{x, 4}, {x + 5, 8}, {x, 12}}, kGreen);
    else
        shape(c, {{x + 5, 4}, {x, 8}, {x + 5, 12}}, kGreen);
}

// Four one-pixel-high bars at y 3, 6, 9 and 12. A negative alignment starts each bar at x 2, zero
// centres it on 8, and a positive one ends it at 14. For example, the width-8 bar centred runs
// from 4 to 12.
void textLines(Canvas &c, int alignment) {
    const int widths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const int x = alignment < 0 ? 2 : alignment == 0 ? 8 - w / 2 : 14 - w;
        fill(c, {x, 3 + i * 3, x + w, 4 + i * 3}, kInk);
    }
}

void wand(Canvas &c, uint32_t star) {
    line(c, 2, 14, 10, 6);
    shape(c, {{11, 1}, {12, 4}, {15, 5}, {12, 6}, {11, 9}, {10, 6}, {7, 5}, {10, 4}}, star);
}

// kHelpSequencer and kHelpContents share one drawing, and the default case draws nothing.
void drawCommand(Canvas &c, int32_t id) {
    using namespace cm;
    switch (id) {
    case kNew:
        page(c);
        break;
    case kOpen:
        shape(c, {{1, 4}, {6, 4}, {7, 6}, {14, 6}, {14, 14}, {1, 14}}, kYellow);
        break;
    case kSave:
        box(c, {1, 1, 15, 15}, kDarkBlue);
        fill(c, {4, 2, 12, 7}, kPaper);
        break;
    case kCut:
        line(c, 4, 2, 11, 12);
        line(c, 11, 2, 4, 12);
        box(c, {2, 11, 6, 15}, kPaper);
        box(c, {9, 11, 13, 15}, kPaper);
        break;
    case kCopy:
        box(c, {1, 1, 10, 11}, kPaper);
        box(c, {6, 5, 15, 15}, kPaper);
        break;
    case kPaste:
        box(c, {2, 2, 12, 15}, kOrange);
        box(c, {6, 6, 15, 15}, kPaper);
        break;
    case kUndo:
        shape(c, {{1, 6}, {6, 1}, {6, 4}, {13, 4}, {13, 13}, {10, 13}, {10, 8}, {6, 8}, {6, 11}},
              kDarkBlue);
        break;
    case kRedo:
        shape(c, {{14, 6}, {9, 1}, {9, 4}, {2, 4}, {2, 13}, {5, 13}, {5, 8}, {9, 8}, {9, 11}},
              kDarkBlue);
        break;
    case kExportSwf:
        page(c);
        arrowRight(c, 9, kRed);
        break;
    case kExportPlayer:
        page(c);
        arrowRight(c, 9, kDarkBlue);
        break;
    case kPreviewSwf:
        shape(c, ellipsePoints(8, 8, 7, 4), kPaper);
        shape(c, ellipsePoints(8, 8, 2, 2), kRed);
        break;
    case kPreviewSwfInBrowser:
        globe(c, kRed);
        break;
    case kPreviewPlayerInBrowser:
        globe(c, kBlue);
        break;
    // Grid lines at 1, 5, 9 and 13 in both directions.
    case kGridOptions:
        for (int i = 1; i < 16; i += 4) {
            line(c, i, 0, i, 15, rgb(90, 90, 90));
            line(c, 0, i, 15, i, rgb(90, 90, 90));
        }
        break;
    case kTextEffectsWizard:
        wand(c, kRed);
        break;
    case kMenuWizard:
        wand(c, kBlue);
        break;
    case kButtonWizard:
        wand(c, kGreen);
        break;
    case kNewText:
        fill(c, {2, 2, 14, 5}, kInk);
        fill(c, {6, 5, 10, 14}, kInk);
        break;
    case kNewMultiLineText:
        box(c, {0, 0, 16, 16}, kPaper);
        textLines(c, -1);
        break;
    case kNewImage:
        box(c, {1, 2, 15, 14}, rgb(150, 200, 255));
        shape(c, {{2, 13}, {7, 6}, {11, 13}}, kGreen);
        shape(c, ellipsePoints(11, 5, 2, 2), kYellow);
        break;
    case kNewRectangle:
        box(c, {1, 4, 15, 12}, kBlue);
        break;
    case kNewEllipse:
        shape(c, ellipsePoints(8, 8, 7, 5), kOrange);
        break;
    case kNewHorizontalLine:
        box(c, {1, 7, 15, 10}, kYellow);
        break;
    case kNewVerticalLine:
        box(c, {7, 1, 10, 15}, kYellow);
        break;
    case kNewFilledShape:
        shape(c, {{1, 5}, {4, 14}, {15, 5}, {8, 1}}, kBlue);
        break;
    case kNewOutlineShape:
        shape(c, {{1, 5}, {4, 14}, {15, 2}}, kOrange, false);
        break;
    case kNewImageCycler:
        box(c, {5, 1, 15, 9}, rgb(150, 200, 255));
        box(c, {3, 4, 13, 12}, rgb(150, 200, 255));
        box(c, {1, 7, 11, 15}, rgb(150, 200, 255));
        break;
    case kNewAudio:
        fill(c, {9, 2, 11, 12}, kInk);
        fill(c, {11, 2, 14, 4}, kInk);
        shape(c, ellipsePoints(7, 12, 3, 2), kInk);
        break;
    case kNewAction:
        fill(c, {7, 2, 9, 14}, kGreen);
        fill(c, {2, 7, 14, 9}, kGreen);
        break;
    case kEditAction:
        shape(c, {{2, 14}, {3, 10}, {11, 2}, {14, 5}, {6, 13}}, kYellow);
        break;
    case kDeleteAction:
        line(c, 3, 3, 13, 13, kRed);
        line(c, 4, 3, 13, 12, kRed);
        line(c, 13, 3, 3, 13, kRed);
        line(c, 12, 3, 3, 12, kRed);
        break;
    case kSelectTargetActor:
        shape(c, ellipsePoints(8, 8, 5, 5), kPaper);
        line(c, 8, 0, 8, 16, kRed);
        line(c, 0, 8, 16, 8, kRed);
        break;
    // A bar at the left edge, then two left-pointing triangles.
    case kRewindToStart:
        fill(c, {2, 4, 4, 12}, kGreen);
        play(c, 4, -1);
        play(c, 9, -1);
        break;
    case kRewindOneSecond:
        play(c, 2, -1);
        play(c, 8, -1);
        break;
    case kPlay:
        play(c, 5, 1);
        break;
    case kStop:
        box(c, {4, 4, 12, 12}, kRed);
        break;
    case kForwardOneSecond:
        play(c, 3, 1);
        play(c, 9, 1);
        break;
    case kForwardToEnd:
        play(c, 1, 1);
        play(c, 6, 1);
        fill(c, {12, 4, 14, 12}, kGreen);
        break;
    case kProductionProperties:
        page(c);
        fill(c, {5, 5, 11, 6}, kInk);
        fill(c, {5, 8, 11, 9}, kInk);
        break;
    case kSceneProperties:
        box(c, {1, 5, 15, 14}, rgb(90, 90, 90));
        shape(c, {{1, 5}, {14, 1}, {15, 4}, {2, 8}}, kPaper);
        break;
    case kJustifyLeft:
        textLines(c, -1);
        break;
    case kJustifyCentre:
        textLines(c, 0);
        break;
    case kJustifyRight:
        textLines(c, 1);
        break;
    case kHelpSequencer:
    case kHelpContents:
        shape(c, ellipsePoints(8, 8, 7, 7), kDarkBlue);
        fill(c, {7, 4, 9, 9}, kPaper);
        fill(c, {7, 11, 9, 13}, kPaper);
        break;
    case kSupportPage:
        shape(c, {{1, 2}, {15, 2}, {15, 11}, {7, 11}, {3, 15}, {4, 11}, {1, 11}}, kPaper);
        break;
    default:
        break;
    }
}

} // namespace

// Pixel (x, y) lands at index y * 16 + x, so (3, 2) is at 35. The size_t casts make that product
// in the index type.
std::vector<uint32_t> ToolbarArt::draw(int32_t commandId) {
    Canvas canvas(kSize, kSize, kKey);
    drawCommand(canvas, commandId);
    std::vector<uint32_t> pixels(static_cast<size_t>(kSize) * kSize);
    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < kSize; ++x)
            pixels[static_cast<size_t>(y) * kSize + x] = canvas.pixelAt(x, y);
    return pixels;
}
