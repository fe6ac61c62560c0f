/*
 * Checks the gradient fills and the 3D frame drawer against exact pixels on small canvases.
 * Rectangles are given as left, top, right, bottom, with the right and bottom edges excluded, so
 * {1, 1, 5, 5} covers columns and rows 1 to 4. The pixels just past those edges are read to show
 * they keep the background.
 */
#include "util/DrawUtil.h"

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

using platform::Canvas;
using platform::rgb;

namespace {

// A grey with the given level in all three channels; the level is cut to a byte.
uint32_t grey(int level) { return rgb(uint8_t(level), uint8_t(level), uint8_t(level)); }

} // namespace

TEST(DrawUtil, VerticalGradientFollowsTheSineLawRowByRow) {
    struct Row {
        uint32_t from, to;
        int levels[4];
    };
    // The level at row i of the four rows follows a sine over a quarter turn: row 1 is 255 ×
    // sin(π/8) ≈ 97.6, kept as 97. The falling row mirrors this from 255 down.
    const Row rows[] = {
        {grey(0), grey(255), {0, 97, 180, 235}},
        {grey(255), grey(0), {255, 157, 74, 19}}, // negative steps truncate towards zero
    };
    for (const Row &row : rows) {
        // The odd background rgb(1, 2, 3) can't be mistaken for any grey the gradient draws.
        Canvas canvas(6, 6, rgb(1, 2, 3));
        fillGradientVertical(canvas, {1, 1, 5, 5}, row.from, row.to);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(canvas.pixelAt(1, 1 + i), grey(row.levels[i]));
            EXPECT_EQ(canvas.pixelAt(4, 1 + i), grey(row.levels[i]));
        }
        EXPECT_EQ(canvas.pixelAt(1, 5), rgb(1, 2, 3));
        EXPECT_EQ(canvas.pixelAt(5, 1), rgb(1, 2, 3));
    }
}

TEST(DrawUtil, HorizontalGradientRunsInColumnsPerChannel) {
    Canvas canvas(4, 2);
    // Red rises and green falls across the four columns with the same levels as the vertical case;
    // blue is 100 at both ends, so it stays 100.
    fillGradientHorizontal(canvas, {0, 0, 4, 2}, rgb(0, 255, 100), rgb(255, 0, 100));
    const int up[4] = {0, 97, 180, 235};
    const int down[4] = {255, 157, 74, 19};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(canvas.pixelAt(i, 1), rgb(uint8_t(up[i]), uint8_t(down[i]), 100));
    }
}

TEST(DrawUtil, GradientOverAnEmptyRectangleDrawsNothing) {
    Canvas canvas(4, 4);
    // Top equals bottom here, and on the next line left is past right; neither rectangle holds a
    // pixel, so the default white background stays.
    fillGradientVertical(canvas, {0, 3, 4, 3}, 0, 0);
    fillGradientHorizontal(canvas, {3, 0, 1, 4}, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.pixelAt(x, y), 0xFFFFFFu);
}

TEST(DrawUtil, ThreeDFramePensByStyle) {
    const uint32_t white = 0xFFFFFF;
    const uint32_t shadow = rgb(128, 128, 128);
    const uint32_t black = 0;
    const uint32_t back = rgb(200, 10, 10);
    struct Row {
        char style;
        uint32_t first, second;
    };
    // Styles other than raised and sunken, here 0 and 7, draw both halves in black.
    const Row rows[] = {{kFrameRaised, white, shadow},
                        {kFrameSunken, shadow, white},
                        {0, black, black},
                        {7, black, black}};
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.style));
        Canvas canvas(14, 12, back);
        const platform::Pen before = canvas.pen();
        draw3dFrame(canvas, {2, 2, 12, 10}, row.style);
        // First pen: left column and top row, including the top-left and bottom-left corners.
        EXPECT_EQ(canvas.pixelAt(2, 9), row.first);
        EXPECT_EQ(canvas.pixelAt(2, 5), row.first);
        EXPECT_EQ(canvas.pixelAt(2, 2), row.first);
        EXPECT_EQ(canvas.pixelAt(10, 2), row.first);
        // Second pen: right column and bottom row, including the top-right corner.
        EXPECT_EQ(canvas.pixelAt(11, 2), row.second);
        EXPECT_EQ(canvas.pixelAt(11, 9), row.second);
        EXPECT_EQ(canvas.pixelAt(3, 9), row.second);
        // Nothing inside or outside the rectangle.
        EXPECT_EQ(canvas.pixelAt(6, 6), back);
        EXPECT_EQ(canvas.pixelAt(12, 2), back);
        EXPECT_EQ(canvas.pixelAt(2, 10), back);
        EXPECT_EQ(canvas.pixelAt(1, 1), back);
        // The frame drawer must put back the pen it found and leave the pen selection depth at
        // zero.
        EXPECT_EQ(canvas.pen(), before);
        EXPECT_EQ(canvas.selectedPenDepth(), 0);
    }
}
