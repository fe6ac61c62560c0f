/*
 * Checks the feedback layer's toggled focus frames and polylines: what each change invalidates,
 * and how painting inverts the pixels under them.
 */
#include "didavude/FeedbackLayer.h"

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

using platform::Point;
using platform::Rect;

TEST(FeedbackLayerTest, ShowingTwiceTakesAwayAndEveryChangeIsInvalidated) {
    FeedbackLayer layer;
    std::vector<Rect> invalid;
    layer.setInvalidator([&](const Rect &r) { invalid.push_back(r); });
    layer.setOrigin(Point{10, 20});
    // The rect is stored moved by the origin (10,20), and a second toggle of the same rect removes
    // it. Each toggle and the clear invalidate once, giving 2 and then 4.
    layer.toggleFocusRect(Rect{0, 0, 5, 5});
    EXPECT_TRUE(layer.showsFocusRect(Rect{10, 20, 15, 25})) << "kept in roduz coordinates";
    layer.toggleFocusRect(Rect{0, 0, 5, 5});
    EXPECT_TRUE(layer.empty());
    EXPECT_EQ(2u, invalid.size());
    layer.togglePolyline({{0, 0}, {4, 0}});
    layer.clear();
    EXPECT_TRUE(layer.empty());
    EXPECT_EQ(4u, invalid.size());
}

TEST(FeedbackLayerTest, PaintsInvertedFocusFramesAndLines) {
    FeedbackLayer layer;
    layer.toggleFocusRect(Rect{2, 2, 8, 8});
    layer.togglePolyline({{0, 9}, {6, 9}});
    platform::Canvas canvas(10, 10, platform::rgb(200, 200, 200));
    layer.paint(canvas);
    // Inverting 200 gives 255 - 200 = 55. The frame inverts (2,2) but not (3,2), while the line
    // inverts (3,9).
    EXPECT_EQ(platform::rgb(55, 55, 55), canvas.pixelAt(2, 2));
    EXPECT_EQ(platform::rgb(200, 200, 200), canvas.pixelAt(3, 2)) << "every other pixel";
    EXPECT_EQ(platform::rgb(200, 200, 200), canvas.pixelAt(4, 4)) << "inside untouched";
    EXPECT_EQ(platform::rgb(55, 55, 55), canvas.pixelAt(3, 9));
}
