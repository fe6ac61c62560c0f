// How a roduz window maps its client pixels to the core's logical plane (scroll position and
// page placement), and the scroll ranges and bars of a scrollable roduz.

#include "didavude/ViewMapping.h"
#include "RoduzTestSupport.h"
#include "didavude/HvScroller.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// toLogical adds viewOrigin and scroll, so device (0, 0) becomes (-130 + 10, -45 + 200) = (-120,
// 155). toDevice subtracts the same sum, so the two calls undo each other.
TEST(ViewMappingTest, ScrollAndPagePlacementAddUpBothWays) {
    ViewMapping mapping;
    mapping.viewOrigin = Point{-130, -45};
    mapping.scroll = Point{10, 200};
    EXPECT_EQ(mapping.toLogical(Point{0, 0}), (Point{-120, 155}));
    EXPECT_EQ(mapping.toDevice(Point{-120, 155}), (Point{0, 0}));
    // A rectangle shifts corner by corner: (0, 0, 20, 10) minus (-120, 155) gives (120, -155, 140,
    // -145), and canvasOrigin is that same shift.
    EXPECT_EQ(mapping.toDevice(Rect{0, 0, 20, 10}), (Rect{120, -155, 140, -145}));
    EXPECT_EQ(mapping.canvasOrigin(), (Point{120, -155}));
    // Drawing logical (0, 0) through the canvas origin lands where toDevice says.
    platform::Canvas canvas(300, 100);
    // Scroll is cleared before the canvas origin is taken, so the origin is (130, 45) and logical
    // (0, 0) is painted at pixel (130, 45).
    mapping.scroll = Point{};
    canvas.setOrigin(mapping.canvasOrigin());
    canvas.setPixel(0, 0, 0x0000FF);
    EXPECT_EQ(canvas.pixelAt(130, 45), 0x0000FFu);
}

// Each offset is half the spare client size, truncated, or 0 when the client is smaller. 400 - 240
// gives 80; 401 - 240 = 161 gives 80 and 141 - 140 gives 0; a 100-wide client keeps only the
// 20-unit margin.
TEST(ViewMappingTest, APageIsCentredWithItsMarginsOrStartsAtTheLeftWhenWider) {
    const struct {
        const char *name;
        Size client;
        Point viewOrigin;
    } rows[] = {
        // 200 x 100 page, 20-unit margins: 240 x 140 placed in the client area.
        {"room on both axes", Size{400, 300}, Point{-(20 + 80), -(20 + 80)}},
        {"odd spare width truncates", Size{401, 141}, Point{-(20 + 80), -(20 + 0)}},
        {"narrower than the page", Size{100, 300}, Point{-20, -(20 + 80)}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        HostedRoduz host;
        host.window.client = row.client;
        host.core->setPageSize(200, 100, false);
        platform::Canvas canvas(10, 10);
        // setViewOrigin records the origin on the core and sets the canvas origin to its negation.
        host.core->setViewOrigin(canvas);
        EXPECT_EQ(host.core->getViewOrigin(), row.viewOrigin);
        EXPECT_EQ(canvas.origin(), (Point{-row.viewOrigin.x, -row.viewOrigin.y}));
    }
}

// The range on each axis is extent minus client size. A bar shows only where that range is
// positive and the client area is not empty, so with no client area the range is 500 x 500 but
// neither bar shows.
TEST(ViewMappingTest, AnAxisGetsItsBarExactlyWhenContentPassesTheClientArea) {
    const struct {
        const char *name;
        Size extent;
        Size client;
        bool horizontal, vertical;
        Size range;
    } rows[] = {
        {"fits", Size{300, 200}, Size{300, 200}, false, false, Size{0, 0}},
        {"one pixel past the right edge", Size{301, 200}, Size{300, 200}, true, false, Size{1, 0}},
        {"far below", Size{100, 50000}, Size{300, 200}, false, true, Size{0, 49800}},
        {"no client area", Size{500, 500}, Size{0, 0}, false, false, Size{500, 500}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        HvScroller scroller;
        scroller.setRangeFor(row.extent, row.client);
        EXPECT_EQ(scroller.fitHorizontal(row.client.cx), row.horizontal);
        EXPECT_EQ(scroller.fitVertical(row.client.cy), row.vertical);
        EXPECT_EQ((Size{scroller.xRange, scroller.yRange}), row.range) << "never clamped";
    }
    // centreFor halves the excess and truncates: (501 - 300) / 2 = 100. An extent smaller than the
    // client gives 0, not a negative offset.
    EXPECT_EQ(HvScroller::centreFor(Size{501, 300}, Size{300, 300}), (Point{100, 0}));
    EXPECT_EQ(HvScroller::centreFor(Size{100, 100}, Size{300, 300}), (Point{0, 0}));
}

} // namespace
