// The time display: what it reads for a value, where its places lie, what it repaints and the
// pixels of its frame and segments.

#include "sequencer/TLedWindow.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/LedBitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TLedWindowTest, ShowsTheValueModuloItsDigitsWithLeadingZeros) {
    struct Case {
        int32_t value;
        const char *shown;
    } cases[] = {
        {0, "000.000"},       {12345, "012.345"},   {600000, "600.000"}, {-1, "000.000"},
        {-600000, "000.000"}, {1234567, "234.567"}, {999999, "999.999"}, {1000000, "000.000"},
    };
    TLedWindow led(610, 5, 6, true, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        led.setValue(c.value);
        EXPECT_EQ(led.text(), c.shown);
        EXPECT_EQ(led.getValue(), c.value);
    }
}

TEST(TLedWindowTest, PlacesItsDigitsAndThePointRightToLeft) {
    TLedWindow framed(610, 5, 6, true, 0);
    EXPECT_EQ(framed.bounds(), (platform::Rect{610, 5, 693, 30}));
    const int32_t xs[] = {69, 56, 43, 27, 14, 1};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(framed.digit(i).bounds(), (platform::Rect{xs[i], 1, xs[i] + 13, 24}));
    }
    ASSERT_NE(framed.pointPlace(), nullptr);
    EXPECT_EQ(framed.pointPlace()->bounds(), (platform::Rect{40, 1, 43, 24}));

    // Unframed, every place lies inside the display: the leftmost at 0, the rightmost ending
    // at the right edge.
    TLedWindow bare(0, 0, 6, false, 0);
    EXPECT_EQ(bare.bounds(), (platform::Rect{0, 0, 81, 23}));
    EXPECT_EQ(bare.digit(0).bounds().right, 81);
    EXPECT_EQ(bare.digit(5).bounds().left, 0);

    // Fewer than three digits have no point.
    TLedWindow two(0, 0, 2, false, 42);
    EXPECT_EQ(two.pointPlace(), nullptr);
    EXPECT_EQ(two.text(), "42");
}

TEST(TLedWindowTest, RepaintsOnlyThePlacesWhosePictureChanged) {
    TLedWindow led(0, 0, 6, true, 12345);
    std::vector<platform::Rect> repainted;
    led.setRepaintHook([&](const platform::Rect &r) { repainted.push_back(r); });
    led.setValue(12345);
    EXPECT_TRUE(repainted.empty());
    led.setValue(12346);
    ASSERT_EQ(repainted.size(), 1u);
    EXPECT_EQ(repainted[0], led.digit(0).bounds());
    repainted.clear();
    led.setValue(12346);
    EXPECT_TRUE(repainted.empty());
    led.setValue(-7); // shows 000.000: five places change, the leading 0 stays
    EXPECT_EQ(repainted.size(), 5u);
}

TEST(TLedWindowTest, PaintsASunkenFrameAndTheLitSegments) {
    TLedWindow led(0, 0, 6, true, 8);
    platform::Canvas canvas(83, 25, platform::rgb(255, 0, 255));
    led.paint(canvas);
    const uint32_t shadow = platform::systemColor(platform::kColorBtnShadow);
    const uint32_t light = platform::systemColor(platform::kColorBtnHighlight);
    const uint32_t grey = platform::rgb(192, 192, 192);
    struct Pixel {
        const char *name;
        int32_t x, y;
        uint32_t color;
    } pixels[] = {
        {"top edge", 10, 0, shadow},
        {"left edge", 0, 10, shadow},
        {"bottom edge", 10, 24, light},
        {"right edge", 82, 10, light},
        {"top right corner", 82, 0, grey},
        {"bottom left corner", 0, 24, grey},
        // The rightmost digit (at 69, 1) shows 8: its middle segment is lit.
        {"8's middle segment", 69 + 6, 1 + 10, LedBitmap::kLit},
        {"8's face", 69 + 0, 1 + 0, LedBitmap::kFace},
        // The digit left of it shows 0: its middle segment is dark, its top lit.
        {"0's middle segment", 56 + 6, 1 + 10, LedBitmap::kUnlit},
        {"0's top segment", 56 + 6, 1 + 1, LedBitmap::kLit},
        {"point's dot", 40, 1 + 19, LedBitmap::kLit},
        {"above the point", 40, 1 + 5, LedBitmap::kFace},
    };
    for (const Pixel &p : pixels) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(canvas.pixelAt(p.x, p.y), p.color);
    }
}

TEST(TLedWindowTest, EachDigitLightsItsOwnSegments) {
    // Every digit's picture differs from every other's, and the lit segments are the expected
    // count (a 1 two, an 8 seven).
    const int lit[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        uint8_t bits = LedBitmap::segmentsOf(d);
        int count = 0;
        for (int s = 0; s < 7; ++s)
            count += (bits >> s) & 1;
        EXPECT_EQ(count, lit[d]);
        platform::Canvas canvas(13, 23);
        LedBitmap(d).paint(canvas, {0, 0});
        for (int s = 0; s < 7; ++s) {
            const platform::Rect r = LedBitmap::segmentRect(s);
            EXPECT_EQ(canvas.pixelAt(r.left, r.top),
                      (bits >> s) & 1 ? LedBitmap::kLit : LedBitmap::kUnlit);
        }
    }
}

} // namespace
