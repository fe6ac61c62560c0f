// The text renderer on an image canvas: stretched and rotated text fills its box, the path is
// built once per box, angle, text and font, shadows and the width measure at the reference
// height; the record of its cached values.

#include "stage/TextRenderer.h"
#include "document/scripts/AttributeKind.h"
#include "document/texts/TextActor.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/GlyphPath.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/TextMeasure.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Canvas;
using platform::Point;
using platform::Rect;
using platform::rgb;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlue = rgb(0, 0, 255);
constexpr uint32_t kGrey = rgb(128, 128, 128);

// A renderer that keeps its own font, as the text icon keeps one for its renderer.
class OwnFontRenderer : public TextRenderer {
public:
    explicit OwnFontRenderer(TextActor *actor) : actor(actor) {}
    const platform::Font *getFont() const override { return font.get(); }
    TextActor *getActor() const override { return actor; }
    void setFont(std::unique_ptr<platform::Font> value) override { font = std::move(value); }

    TextActor *actor;
    std::unique_ptr<platform::Font> font;
};

struct Ink {
    Rect box; // the bounding box of the pixels of a colour; empty when none
    int count = 0;
};

Ink inkOf(const Canvas &canvas, uint32_t color, Rect area = {0, 0, 400, 300}) {
    Ink ink{{area.right, area.bottom, area.left, area.top}, 0};
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x)
            if (canvas.pixelAt(x, y) == color) {
                ++ink.count;
                ink.box.left = std::min(ink.box.left, x);
                ink.box.top = std::min(ink.box.top, y);
                ink.box.right = std::max(ink.box.right, x + 1);
                ink.box.bottom = std::max(ink.box.bottom, y + 1);
            }
    return ink;
}

struct RendererFixture {
    RendererFixture() : actor("HH", kBlue, 0, 0, 100, 40), renderer(&actor) {}
    // Draws the actor's current text into (x, y, w, h), turned about the box's centre.
    void draw(Canvas &canvas, int32_t x, int32_t y, int32_t w, int32_t h,
              const std::string &text = "HH") {
        renderer.draw(canvas, {0, 0, 400, 300}, x, y, w, h, {x + w / 2, y + h / 2}, 10000, text);
    }
    int32_t natural(const std::string &text, int32_t h) {
        return renderer.measureWidth(*renderer.ensureFont(), text, h);
    }
    TextActor actor;
    OwnFontRenderer renderer;
};

} // namespace

TEST(TextRendererTest, MeasuresAtTheReferenceHeightScaledAndRoundedHalfUp) {
    RendererFixture f;
    const platform::Font *font = f.renderer.ensureFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->spec().height, TextActor::referenceHeight);
    platform::Size extent;
    measureTextExtent(*font, "HH", extent, nullptr);
    EXPECT_EQ(f.renderer.measureWidth(*font, "HH", 1000), extent.cx);
    EXPECT_EQ(f.renderer.measureWidth(*font, "HH", 20), (extent.cx * 20 + 500) / 1000);
    EXPECT_EQ(f.renderer.measureWidth(*font, "HH", 20), f.actor.scaledTextWidth(*font, "HH", 20))
        << "one formula with the text model";
    const int32_t natural = f.natural("HH", 40);
    EXPECT_DOUBLE_EQ(f.renderer.widthRatio(*font, "HH", 2 * natural, 40), 2.0);
    EXPECT_DOUBLE_EQ(f.renderer.widthRatio(*font, "HH", 10, 0), 0.0) << "natural width 0";
}

TEST(TextRendererTest, NothingIsDrawnForAnEmptyBoxNoIntensityOrAnEmptyText) {
    const struct {
        const char *name;
        int32_t w, h, intensity;
        std::string text;
    } rows[] = {
        {"width 0", 0, 40, 10000, "HH"},
        {"height 0", 120, 0, 10000, "HH"},
        {"intensity 0", 120, 40, 0, "HH"},
        {"empty text", 120, 40, 10000, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RendererFixture f;
        Canvas canvas(400, 300, kWhite);
        f.renderer.draw(canvas, {0, 0, 400, 300}, 20, 20, row.w, row.h,
                        {20 + row.w / 2, 20 + row.h / 2}, row.intensity, row.text);
        EXPECT_EQ(inkOf(canvas, kBlue).count, 0);
    }
}

TEST(TextRendererTest, AStretchedTextFillsItsBoxWithEveryGlyphWidened) {
    RendererFixture f;
    const int32_t natural = f.natural("HH", 40);
    Canvas plain(400, 300, kWhite), wide(400, 300, kWhite);
    f.draw(plain, 20, 20, natural, 40);
    f.draw(wide, 20, 100, 2 * natural, 40);
    const Ink a = inkOf(plain, kBlue), b = inkOf(wide, kBlue);
    ASSERT_GT(a.count, 0);
    // The black box of the text spans the box's width: the side bearings are not part of it.
    EXPECT_NEAR(a.box.left, 20, 1);
    EXPECT_NEAR(a.box.right, 20 + natural, 2);
    EXPECT_NEAR(b.box.left, 20, 1);
    EXPECT_NEAR(b.box.right, 20 + 2 * natural, 2);
    EXPECT_EQ(b.box.top - 80, a.box.top) << "same vertical place in the box";
    EXPECT_EQ(b.box.height(), a.box.height());
    EXPECT_GE(a.box.top, 20);
    EXPECT_LE(a.box.bottom, 60);
    EXPECT_NEAR(double(b.count) / a.count, 2.0, 0.2) << "twice the ink, twice as wide";
}

TEST(TextRendererTest, ARightAngleStandsTheTextUpReadingUpwardsAboutTheCentre) {
    RendererFixture f;
    f.actor.setInitialRotation(90);
    Canvas canvas(400, 300, kWhite);
    // "IH": the narrow I first, so the bottom of the turned text holds less ink than its top.
    const int32_t w = 2 * f.natural("IH", 40);
    const int32_t cx = 100 + w / 2;
    f.renderer.draw(canvas, {0, 0, 400, 300}, 100, 100, w, 40, {cx, 120}, 10000, "IH");
    const Ink ink = inkOf(canvas, kBlue);
    ASSERT_GT(ink.count, 0);
    EXPECT_NEAR(ink.box.top, 120 - w / 2, 2);
    EXPECT_NEAR(ink.box.bottom, 120 + w / 2, 2);
    EXPECT_GE(ink.box.left, cx - 20 - 1);
    EXPECT_LE(ink.box.right, cx + 20 + 1);
    // The H's cross bar, now upright along the centre line, lies in the upper half: the text
    // reads from bottom to top.
    // The H's cross bar, upright now along the centre line, lies above the centre; below it
    // the gap between the H and the I.
    EXPECT_GT(inkOf(canvas, kBlue, {cx - 1, 100, cx + 2, 118}).count, 30);
    EXPECT_EQ(inkOf(canvas, kBlue, {cx - 1, 132, cx + 2, 141}).count, 0);
}

TEST(TextRendererTest, ThePathIsBuiltOncePerBoxAngleTextAndFont) {
    RendererFixture f;
    Canvas canvas(400, 300, kWhite);
    f.draw(canvas, 20, 20, 150, 40);
    EXPECT_EQ(f.renderer.getBuildCount(), 1);
    EXPECT_EQ(f.renderer.getCachedWidth(), 150);
    EXPECT_EQ(f.renderer.getCachedHeight(), 40);
    const int inkBefore = inkOf(canvas, kBlue).count;

    Canvas moved(400, 300, kWhite);
    f.draw(moved, 60, 90, 150, 40);
    EXPECT_EQ(f.renderer.getBuildCount(), 1) << "a move replays the cached path";
    EXPECT_EQ(inkOf(moved, kBlue).box.left, inkOf(canvas, kBlue).box.left + 40);
    EXPECT_EQ(inkOf(moved, kBlue).count, inkBefore);

    const struct {
        const char *name;
        std::function<void()> change;
    } rows[] = {
        {"width", [&] { f.draw(canvas, 20, 20, 160, 40); }},
        {"height", [&] { f.draw(canvas, 20, 20, 160, 44); }},
        {"angle",
         [&] {
             f.actor.setCurrentAttribute(AttributeKind::Rotation, 30);
             f.draw(canvas, 20, 20, 160, 44);
         }},
        {"text shown by a play-time action", [&] { f.draw(canvas, 20, 20, 160, 44, "HI"); }},
        {"font",
         [&] {
             LogFont bold = f.actor.getCurrentFont();
             bold.lfWeight = 700;
             f.renderer.setFont(f.renderer.makeFont(bold));
             f.draw(canvas, 20, 20, 160, 44, "HI");
         }},
    };
    int32_t builds = 1;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        EXPECT_EQ(f.renderer.getBuildCount(), ++builds);
    }
    f.renderer.clearPath();
    EXPECT_EQ(f.renderer.getPathCount(), 0);
    EXPECT_EQ(f.renderer.getCachedWidth(), 0);
    EXPECT_EQ(f.renderer.getCachedHeight(), 0);
    EXPECT_EQ(f.renderer.getCachedAngle(), 0);
}

TEST(TextRendererTest, AShadowIsAGreyCopyMovedByShadowTimesHeight) {
    RendererFixture f;
    f.actor.setCurrentAttribute(AttributeKind::Shadow, 10); // 10 % of 40 = 4 pixels
    Canvas canvas(400, 300, kWhite), alone(400, 300, kWhite);
    f.draw(canvas, 20, 20, 150, 40);
    f.actor.setCurrentAttribute(AttributeKind::Shadow, 0);
    f.draw(alone, 20, 20, 150, 40);
    const Ink text = inkOf(alone, kBlue);
    const Ink grey = inkOf(canvas, kGrey);
    ASSERT_GT(grey.count, 0);
    EXPECT_EQ(grey.box.right, text.box.right + 4);
    EXPECT_EQ(grey.box.bottom, text.box.bottom + 4);
    EXPECT_EQ(inkOf(canvas, kBlue).count, text.count) << "the text is drawn over its shadow";
}

TEST(TextRendererTest, ReplayFollowsTheTypeCodesAndSkipsUnknownOnes) {
    using namespace platform;
    // A square as lines, then a figure with one Bézier triple closed on its last point; the
    // unknown type 9 is ignored.
    const Point points[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {0, 0},
                            {50, 40}, {50, 10}, {90, 10}, {90, 40}};
    const uint8_t types[] = {
        kPathMoveTo, kPathLineTo,   kPathLineTo,   kPathLineTo | kPathCloseFigure,  9,
        kPathMoveTo, kPathBezierTo, kPathBezierTo, kPathBezierTo | kPathCloseFigure};
    Canvas canvas(100, 60, kWhite);
    canvas.beginPath();
    EXPECT_TRUE(replayPath(canvas, points, types, 9));
    canvas.endPath();
    canvas.selectBrush(Brush::solid(kBlue));
    ASSERT_TRUE(canvas.fillPath());
    EXPECT_EQ(canvas.pixelAt(20, 20), kBlue);
    EXPECT_EQ(canvas.pixelAt(70, 30), kBlue);
    EXPECT_EQ(canvas.pixelAt(5, 5), kWhite) << "the unknown point is no vertex";
    EXPECT_EQ(canvas.pixelAt(40, 20), kWhite);
    EXPECT_TRUE(replayPath(canvas, points, types, 0));
    EXPECT_FALSE(replayPath(canvas, points + 5, types + 5, 3)) << "a cut triple";
}

// Record: cachedHeight, cachedWidth, cachedAngle, each a 32-bit value high byte first.
TEST(TextRendererTest, TheRecordHoldsTheCachedSizesAndReadingForgetsThePath) {
    RendererFixture f;
    Canvas canvas(400, 300, kWhite);
    f.actor.setInitialRotation(-2);
    f.draw(canvas, 20, 20, 0x0102, 40);
    ASSERT_GT(f.renderer.getPathCount(), 0);
    auto *memory = new MemoryOutputStream;
    {
        ObjOutputStream out(memory, 77, 1);
        f.renderer.write(out);
        const std::vector<uint8_t> body(memory->bytes().begin() + 10, memory->bytes().end());
        const std::vector<uint8_t> golden = {0, 0, 0, 40, 0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFE};
        EXPECT_EQ(body, golden);
        std::vector<uint8_t> bytes = {0, 0, 0, 77, 0, 1, 0, 0, 0, 0};
        bytes.insert(bytes.end(), golden.begin(), golden.end());
        ObjInputStream in(new MemoryInputStream(bytes), 77);
        OwnFontRenderer copy(&f.actor);
        copy.read(in);
        EXPECT_EQ(copy.getCachedHeight(), 40);
        EXPECT_EQ(copy.getCachedWidth(), 0x0102);
        EXPECT_EQ(copy.getCachedAngle(), -2);
        EXPECT_EQ(copy.getPathCount(), 0);
        EXPECT_TRUE(copy.getPathPoints().empty());
    }
}
