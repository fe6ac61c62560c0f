// Glyph outlines: the outline walk (contours, splines, closing edges), glyph entries and the
// glyph shape, and the conversion of a real face's outlines to glyph units.

#include "exporter/swf/SwfShape.h"
#include "exporter/texts/FontOutlineSource.h"
#include "exporter/texts/HFGlyph.h"
#include "model/LogFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

// Found by argument-dependent lookup, so it lives beside HFGlyph, in the global namespace.
bool operator==(const HFGlyph::Entry &a, const HFGlyph::Entry &b) {
    // Compares the kind, the end point and the control point, so EXPECT_EQ on two entry vectors
    // fails on any difference in these.
    return a.straight == b.straight && a.x == b.x && a.y == b.y && a.controlX == b.controlX &&
           a.controlY == b.controlY;
}

namespace {

using Entry = HFGlyph::Entry;

LogFont arial() {
    LogFont font;
    font.lfHeight = 10;
    font.lfWeight = 400;
    font.lfCharSet = 1;
    font.setFaceName("Arial");
    return font;
}

Entry line(int32_t dx, int32_t dy) { return {true, dx, dy, 0, 0}; }
// Takes the control point before the anchor but builds Entry with the anchor first, in the order
// of its fields.
Entry curve(int32_t cx, int32_t cy, int32_t ax, int32_t ay) { return {false, ax, ay, cx, cy}; }
// Two kSeparator deltas in a straight entry mark the gap between contours.
const Entry kSeparator = line(HFGlyph::kSeparator, HFGlyph::kSeparator);

class GlyphOutlineTest : public ::testing::Test {
protected:
    // Reads the installed face for Arial; the tests below expect Liberation Sans with an EM square
    // of 2048.
    FontOutlineSource source{arial()};

    // The 16.16 outline point that lands on the glyph point (x, y): the inverse of the
    // conversion on a face whose EM square is 2048 (glyph units are then half a pixel).
    platform::OutlinePoint at(int32_t x, int32_t y) const {
        // Glyph x doubles to outline units. Glyph y grows downward, so it is subtracted from the
        // EM square less the descent. For example, at(10, 0) gives x = 20 << 16 and y = (2046 -
        // descent) << 16.
        const int32_t descent = source.textMetrics().descent;
        return {(2 * x) << 16, (2048 - descent - 2 * (y + 1)) << 16};
    }
    // Turns each glyph point into a 16.16 point of a single Line run.
    platform::OutlineRun lines(std::initializer_list<std::pair<int32_t, int32_t>> points) const {
        platform::OutlineRun run{platform::OutlineRun::Kind::Line, {}};
        for (auto [x, y] : points)
            run.points.push_back(at(x, y));
        return run;
    }
    // The same points, but as one quadratic spline run.
    platform::OutlineRun spline(std::initializer_list<std::pair<int32_t, int32_t>> points) const {
        platform::OutlineRun run = lines(points);
        run.kind = platform::OutlineRun::Kind::QSpline;
        return run;
    }
};

} // namespace

TEST_F(GlyphOutlineTest, TheFaceIsReadAtTheCellHeightOfItsEmSquare) {
    // at() assumes 2048; a face with another EM square would put every hand-built outline in the
    // wrong place.
    ASSERT_EQ(source.emSquare(), 2048) << "Liberation Sans stands for Arial";
    EXPECT_EQ(source.usedFamily(), "Liberation Sans");
    EXPECT_FALSE(source.isStandIn());
    // A positive height is the cell height: ascent plus descent is the EM square.
    const platform::TextMetrics &m = source.textMetrics();
    // Allows 1 unit of rounding between the two metrics.
    EXPECT_NEAR(m.ascent + m.descent, 2048, 1);
    const FontKey::Metrics metrics = source.metrics();
    // metrics() is in glyph units, half the outline units, so the sum is about 1024.
    EXPECT_NEAR(metrics.ascent + metrics.descent, 1024, 1);
    EXPECT_GT(metrics.internalLeading, 0);
}

TEST_F(GlyphOutlineTest, ASplineOfThreePointsGivesTwoCurvesMeetingHalfWay) {
    platform::GlyphOutline outline;
    outline.contours.push_back({at(0, 0), {spline({{0, 100}, {100, 100}, {100, 0}})}});
    std::unique_ptr<HFGlyph> glyph = source.glyphOf(outline);
    ASSERT_NE(glyph, nullptr);
    // Per the TrueType quadratic-spline convention, the on-curve point between two controls is
    // their midpoint. After the absolute start, each entry is relative: (0,100) and (100,100) meet
    // at (50,100), then the next control is (50,0) from there and the anchor (0,-100) reaches
    // (100,0).
    const std::vector<Entry> expected{
        line(0, 0),            // the start, absolute
        curve(0, 100, 50, 0),  // ends half way between the first two points, at (50, 100)
        curve(50, 0, 0, -100), // ends on the last point, (100, 0)
        line(-100, 0),         // closes the open contour
    };
    EXPECT_EQ(glyph->entries(), expected);
}

TEST_F(GlyphOutlineTest, ContoursAreSeparatedAndOnlyOpenOnesAreClosed) {
    platform::GlyphOutline outline;
    // A closed square starting at (0, 0), then an open triangle.
    outline.contours.push_back({at(0, 0), {lines({{10, 0}, {10, 10}, {0, 10}, {0, 0}})}});
    outline.contours.push_back({at(20, 20), {lines({{30, 20}, {30, 30}})}});
    std::unique_ptr<HFGlyph> glyph = source.glyphOf(outline);
    ASSERT_NE(glyph, nullptr);
    // After the separator, the next start (20,20) is absolute again, not relative to the first
    // contour.
    const std::vector<Entry> expected{
        line(0, 0), line(10, 0),  line(0, 10), line(-10, 0), line(0, -10),
        kSeparator, line(20, 20), line(10, 0), line(0, 10),  line(-10, -10),
    };
    EXPECT_EQ(glyph->entries(), expected);

    const SwfShape shape = glyph->toShape();
    std::vector<SwfShape::RecordKind> kinds;
    for (const SwfShape::Record &record : shape.records())
        kinds.push_back(record.kind);
    using K = SwfShape::RecordKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::StyleChange, K::StraightEdge, K::StraightEdge,
                                     K::StraightEdge, K::StraightEdge, K::StyleChange,
                                     K::StraightEdge, K::StraightEdge, K::StraightEdge, K::End}));
    // The first contour sets fill style 1, with no line style and no fill style 0.
    const SwfShape::StyleChange &first = shape.records()[0].change;
    EXPECT_EQ(first.fillStyle1, 1u);
    EXPECT_EQ(first.lineStyle, 0u);
    EXPECT_FALSE(first.fillStyle0);
    // The second contour's style change only moves, to the absolute (20,20), and sets no styles.
    const SwfShape::StyleChange &second = shape.records()[5].change;
    EXPECT_TRUE(second.moves);
    EXPECT_EQ(second.moveX.value(), 20);
    EXPECT_EQ(second.moveY.value(), 20);
    EXPECT_FALSE(second.fillStyle1);
    EXPECT_FALSE(second.lineStyle);
}

TEST(HFGlyph, ZeroDeltasAreDroppedAndHalfZeroCurvesBecomeLines) {
    HFGlyph glyph(0, 0);
    glyph.addLine(0, 0);
    glyph.addCurve(0, 0, 5, 6);
    glyph.addCurve(7, 8, 0, 0);
    glyph.addCurve(1, 2, 3, 4);
    glyph.addContour(0, 0);
    // addLine(0,0) is dropped, leaving only the start entry. A curve with a zero control or a zero
    // anchor becomes a line of its other delta. addContour gives a separator and an absolute
    // start.
    const std::vector<Entry> expected{line(0, 0),        line(5, 6), line(7, 8),
                                      curve(1, 2, 3, 4), kSeparator, line(0, 0)};
    EXPECT_EQ(glyph.entries(), expected);
}

TEST_F(GlyphOutlineTest, AnOutlineTooLargeForAGlyphIsRefused) {
    platform::GlyphOutline outline;
    platform::OutlineContour contour{at(0, 0), {}};
    platform::OutlineRun zigzag{platform::OutlineRun::Kind::Line, {}};
    // X alternates between 0 and 1, so consecutive points never coincide and no delta is dropped.
    for (size_t i = 0; i < FontOutlineSource::kMostGlyphEntries + 2; ++i)
        zigzag.points.push_back(at(int32_t(i % 2), 0));
    contour.runs.push_back(zigzag);
    outline.contours.push_back(contour);
    EXPECT_EQ(source.glyphOf(outline), nullptr);
    // Shrunk to kMostGlyphEntries - 3 points, which leaves room for the start entry and any
    // closing edge.
    outline.contours[0].runs[0].points.resize(FontOutlineSource::kMostGlyphEntries - 3);
    EXPECT_NE(source.glyphOf(outline), nullptr);
}

TEST_F(GlyphOutlineTest, RealGlyphsHangBelowTheTopOfTheCellAndSitOnTheBaseline) {
    struct Row {
        char code;
        size_t contours;
        bool onBaseline; // round glyphs reach a little below it
    };
    // Expected contour counts per character, and whether its lowest point should sit on the
    // baseline.
    const Row rows[] = {{'H', 1, true}, {'O', 2, false}, {'i', 2, true}, {'%', 5, false}};
    // The glyph y of outline y 0, the baseline, taken as an absolute value.
    const int32_t baseline = source.toGlyphY(0, true);
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(1, row.code));
        std::optional<FontKey::GlyphMetrics> metrics;
        std::optional<SwfShape> shape = source.glyph(static_cast<uint8_t>(row.code), metrics);
        ASSERT_TRUE(shape);
        ASSERT_TRUE(metrics);
        size_t moves = 0;
        int32_t x = 0;
        int32_t y = 0;
        // Glyph y grows downward, so the lowest point has the largest y and is found with max, and
        // the highest is found with min.
        int32_t lowest = INT32_MIN;
        int32_t highest = INT32_MAX;
        int32_t left = INT32_MAX;
        int32_t right = INT32_MIN;
        for (const SwfShape::Record &record : shape->records()) {
            if (record.kind == SwfShape::RecordKind::StyleChange) {
                ++moves;
                // Style-change moves are absolute, while edges are relative to the pen.
                x = record.change.moveX.value();
                y = record.change.moveY.value();
            } else if (record.kind == SwfShape::RecordKind::StraightEdge) {
                x += record.deltaX;
                y += record.deltaY;
            } else if (record.kind == SwfShape::RecordKind::CurvedEdge) {
                // A curved edge adds its control delta and then its anchor delta to reach its end
                // point.
                x += record.deltaX + record.anchorX;
                y += record.deltaY + record.anchorY;
            }
            lowest = std::max(lowest, y);
            highest = std::min(highest, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        EXPECT_EQ(moves, row.contours);
        // A highest y above 0 means no glyph touches the top of the cell.
        EXPECT_GT(highest, 0) << "the cell's top is y = 0";
        if (row.onBaseline)
            EXPECT_NEAR(lowest, baseline, 2) << "these glyphs stand on the baseline";
        // The leftmost point should lie within 2 of metrics->a, and the rightmost within 2 of the
        // advance minus metrics->c.
        EXPECT_NEAR(left, metrics->a, 2);
        EXPECT_NEAR(right, metrics->advance - metrics->c, 2);
    }
    // The baseline lies about the ascent below the cell top, which is y = 0.
    EXPECT_NEAR(baseline, source.metrics().ascent, 2);
}

TEST_F(GlyphOutlineTest, TheSpaceIsAnEmptyGlyphWithItsAdvance) {
    std::optional<FontKey::GlyphMetrics> metrics;
    std::optional<SwfShape> shape = source.glyph(' ', metrics);
    ASSERT_TRUE(shape);
    // Only a move to (0,0) and End; the space has no edges.
    ASSERT_EQ(shape->records().size(), 2u);
    EXPECT_EQ(shape->records()[0].change.moveX.value(), 0);
    EXPECT_EQ(shape->records()[0].change.moveY.value(), 0);
    EXPECT_EQ(shape->records()[1].kind, SwfShape::RecordKind::End);
    ASSERT_TRUE(metrics);
    EXPECT_GT(metrics->advance, 200);
    EXPECT_LT(metrics->advance, 300);
}

TEST_F(GlyphOutlineTest, RelativeConversionsChainFromTheLastValue) {
    // With true, the value is taken as absolute and stored. With false, the result is the
    // difference from the stored value: 130 - 100 = 30, then 90 - 130 = -40.
    EXPECT_EQ(source.relativeX(100, true), 100);
    EXPECT_EQ(source.relativeX(130, false), 30);
    EXPECT_EQ(source.relativeX(90, false), -40);
    // Y chains separately from X; in a fresh source the first relative Y counts from 0.
    EXPECT_EQ(source.relativeY(7, false), 7);
    EXPECT_EQ(source.relativeY(3, true), 3);
    EXPECT_EQ(source.relativeY(0, false), -3);
    // The fraction of a 16.16 value is dropped, rounding down.
    EXPECT_EQ(source.toGlyphX((10 << 16) + 0xFFFF, true), 5);
    EXPECT_EQ(source.toGlyphX(-(3 << 15), true), -1) << "-1.5 has the whole part -2";
}
