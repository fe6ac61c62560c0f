/*
 * Exercises font opening and measuring. Design face names open their metric twins, unknown names
 * fall back to the default face and report it, and the sign of the requested height picks
 * character or cell height. ABC widths, advances and extents must agree with one another. It also
 * checks the Windows-1252 byte mapping, the font cache, the installed face lists, the shared
 * substitution table, and that textPath outlines cover the pixels textOut paints. Font::open hands
 * out owned fonts and Font::cached shared ones.
 */
#include "platform/TextEngine.h"

#include "platform/Canvas.h"
#include "platform/FontSubstitution.h"
#include "platform/GlyphPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace platform;

namespace {

// Builds a FontSpec from a face and height, with weight 400 and no italic unless asked, so each
// test names only what it varies.
FontSpec spec(const char *face, int32_t height, int32_t weight = 400, bool italic = false) {
    FontSpec s;
    s.faceName = face;
    s.height = height;
    s.weight = weight;
    s.italic = italic;
    return s;
}

} // namespace

TEST(TextEngine, DesignFacesOpenTheirMetricTwins) {
    struct Row {
        const char *face;
        const char *family;
    };
    // Names match without regard to case, and a name that already is a twin family opens itself.
    const Row rows[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Liberation Serif", "Liberation Serif"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.face);
        auto font = Font::open(spec(row.face, -13));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->familyName(), row.family);
        // A substituted face counts as found, not as a fallback.
        EXPECT_FALSE(font->isFallback());
    }
}

TEST(TextEngine, MissingFaceFallsBackToTheDefaultAndSaysSo) {
    auto missing = Font::open(spec("No Such Face 9", -13));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isFallback());
    EXPECT_EQ(missing->familyName(), kDefaultFace);
    // An empty name selects the default face directly, so isFallback stays false though the family
    // is the same as for an unknown name.
    auto unnamed = Font::open(spec("", -13));
    ASSERT_NE(unnamed, nullptr);
    EXPECT_FALSE(unnamed->isFallback());
    EXPECT_EQ(unnamed->familyName(), kDefaultFace);
    auto arial = Font::open(spec("Arial", -13));
    // The fallback gives the same extent as a design face at the same height, so text set in an
    // unknown face measures as it would in that face.
    EXPECT_EQ(missing->textExtent("Fallback", 8), arial->textExtent("Fallback", 8));
}

TEST(TextEngine, NegativeHeightIsTheCharacterHeightPositiveTheCellHeight) {
    auto character = Font::open(spec("Arial", -16));
    auto cell = Font::open(spec("Arial", 16));
    // With -16 the em is 16 pixels and internal leading is added on top, so the cell is taller
    // than 16; with 16 the whole cell is 16 and the em shrinks to fit inside it.
    EXPECT_EQ(character->metrics().pixelsPerEm, 16);
    EXPECT_GT(character->metrics().height, 16);
    EXPECT_EQ(cell->metrics().height, 16);
    EXPECT_LT(cell->metrics().pixelsPerEm, 16);
    for (const auto *font : {character.get(), cell.get()}) {
        const TextMetrics &m = font->metrics();
        EXPECT_EQ(m.height, m.ascent + m.descent);
        // Internal leading is what the cell holds beyond the em, and these faces are scaled from a
        // 2048-unit em square.
        EXPECT_EQ(m.internalLeading, m.height - m.pixelsPerEm);
        EXPECT_EQ(m.emSquare, 2048);
    }
}

TEST(TextEngine, AbcSpacesAddUpToTheAdvanceAndTheExtentSumsAdvances) {
    auto font = Font::open(spec("Arial", -13));
    AbcWidth widths[256];
    ASSERT_TRUE(font->charAbcWidths(0, 255, widths));
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        // The a and c spaces may be negative but the black box b is unsigned, so b is widened to
        // int32_t before the sum is compared with the advance.
        EXPECT_EQ(widths[code].a + int32_t(widths[code].b) + widths[code].c,
                  font->charAdvance(uint8_t(code)));
        // Every code, blank ones too, reports a box at least one pixel wide.
        EXPECT_GE(widths[code].b, 1u);
    }
    const char *text = "Kivo";
    int32_t sum = 0;
    for (const char *c = text; *c; ++c)
        sum += font->charAdvance(uint8_t(*c));
    Size extent = font->textExtent(text, 4);
    EXPECT_EQ(extent.cx, sum);
    // The extent's height is the full cell height whatever the characters are.
    EXPECT_EQ(extent.cy, font->metrics().height);
    EXPECT_EQ(font->textExtent(text, 0).cx, 0);
    // A zero or negative count measures nothing rather than being read as a length.
    EXPECT_EQ(font->textExtent(text, -3).cx, 0);
    // A monospaced face gives every printable character one advance.
    auto mono = Font::open(spec("Courier New", -13));
    EXPECT_EQ(mono->charAdvance('i'), mono->charAdvance('W'));
}

TEST(TextEngine, AbcRangeOutsideTheByteCodesIsRefused) {
    auto font = Font::open(spec("Arial", -13));
    AbcWidth widths[4] = {};
    // The range must lie within 0 to 255 and must not end before it starts; a one-code range such
    // as 0xE9 alone is accepted.
    EXPECT_FALSE(font->charAbcWidths(-56, -56, widths));
    EXPECT_FALSE(font->charAbcWidths(250, 256, widths));
    EXPECT_FALSE(font->charAbcWidths(66, 65, widths));
    EXPECT_TRUE(font->charAbcWidths(0xE9, 0xE9, widths));
}

TEST(TextEngine, SpaceHasAOnePixelBoxAtItsOrigin) {
    auto font = Font::open(spec("Arial", -13));
    AbcWidth space = font->charAbcWidth(' ');
    EXPECT_EQ(space.a, 0);
    EXPECT_EQ(space.b, 1u);
    // With a at 0 and b at 1, the c space takes up the rest, so a + b + c still equals the
    // advance.
    EXPECT_EQ(space.c, font->charAdvance(' ') - 1);
}

TEST(TextEngine, ItalicOverhangShowsAsNegativeSpaces) {
    auto italic = Font::open(spec("Arial", -16, 400, true));
    EXPECT_FALSE(italic->isSyntheticItalic());
    // In a real italic face the slant hangs outside the advance box: 'f' reaches past its right
    // side, giving a negative c, and 'j' past its left, a negative a.
    EXPECT_LT(italic->charAbcWidth('f').c, 0);
    EXPECT_LT(italic->charAbcWidth('j').a, 0);
}

TEST(TextEngine, BoldOfAFaceWithoutBoldIsThickenedByOnePixel) {
    // The test takes this face as one with no bold cut, so weight 700 is thickened, adding one
    // pixel to both the advance and the black box of 'H'.
    auto regular = Font::open(spec("DejaVu Math TeX Gyre", -13));
    auto bold = Font::open(spec("DejaVu Math TeX Gyre", -13, 700));
    ASSERT_NE(bold, nullptr);
    EXPECT_FALSE(regular->isSyntheticBold());
    EXPECT_TRUE(bold->isSyntheticBold());
    EXPECT_EQ(bold->charAdvance('H'), regular->charAdvance('H') + 1);
    EXPECT_EQ(bold->charAbcWidth('H').b, regular->charAbcWidth('H').b + 1);
    // A face with a real bold is not thickened.
    EXPECT_FALSE(Font::open(spec("Arial", -13, 700))->isSyntheticBold());
}

TEST(TextEngine, WesternCodePageBytesMapToTheirCharacters) {
    EXPECT_EQ(ansiToUnicode('A'), U'A');
    // Bytes 0x80 to 0x9F follow the code page rather than Latin-1, and 0x81, which has no
    // character in the code page, comes back as its own value.
    EXPECT_EQ(ansiToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(ansiToUnicode(0x81), char32_t(0x81));
    EXPECT_EQ(ansiToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(ansiToUnicode(0xE9), U'\u00E9');
    auto font = Font::open(spec("Arial", -13));
    // hasGlyph takes the byte, not the Unicode value, so the font must cover the characters those
    // bytes map to.
    EXPECT_TRUE(font->hasGlyph(0x80));
    EXPECT_TRUE(font->hasGlyph(0xE9));
}

TEST(TextEngine, CachedFontsAreSharedForEqualRequests) {
    auto a = Font::cached(spec("Arial", -13));
    auto b = Font::cached(spec("Arial", -13));
    auto c = Font::cached(spec("Arial", -14));
    // Equal specs share one object; a different height gives a separate one.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
}

TEST(TextEngine, InstalledFaceNamesListTwinsAndTheNamesTheyStandFor) {
    std::vector<std::string> names = installedFaceNames();
    // is_sorted together with adjacent_find proves the list is in order with no name listed twice.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // Both the twin families and the design names they substitute for must be listed.
    for (const char *name : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "Arial",
                             "Times New Roman", "Courier New"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    }
}

TEST(TextEngine, TrueTypeFaceNamesLeaveOutOtherFormats) {
    const std::vector<std::string> all = installedFaceNames();
    // Passing true keeps only TrueType faces, a subset of the full list that is sorted as well.
    const std::vector<std::string> trueType = installedFaceNames(true);
    EXPECT_TRUE(std::is_sorted(trueType.begin(), trueType.end()));
    for (const std::string &name : trueType) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end());
    }
    EXPECT_NE(std::find(trueType.begin(), trueType.end(), "Arial"), trueType.end());
    // The Type 1 and CFF faces of the ghostscript set are no TrueType fonts.
    EXPECT_EQ(std::find(trueType.begin(), trueType.end(), "Nimbus Sans"), trueType.end());
}

TEST(FontSubstitution, OneTableMapsDesignFacesWithoutRegardToCase) {
    EXPECT_EQ(substituteFace("Arial"), "Liberation Sans");
    EXPECT_EQ(substituteFace("TIMES NEW ROMAN"), "Liberation Serif");
    EXPECT_EQ(substituteFace("courier new"), "Liberation Mono");
    EXPECT_EQ(substituteFace("Some Face"), "Some Face");
    // sameFaceName ignores case but not a trailing blank.
    EXPECT_TRUE(sameFaceName("Arial", "aRIAL"));
    EXPECT_FALSE(sameFaceName("Arial", "Arial "));
}

TEST(TextEngine, ATextPathFillsTheGlyphsWhereTextOutDrawsThem) {
    std::unique_ptr<Font> font = Font::open(spec("Arial", 40));
    ASSERT_NE(font, nullptr);
    // Height 40 is a positive cell height, large enough for the filled path and the drawn text to
    // be compared pixel by pixel.
    const GlyphPath path = textPath(*font, 5, 3, "HI");
    ASSERT_EQ(path.points.size(), path.types.size());
    ASSERT_FALSE(path.points.empty());
    EXPECT_EQ(path.types.front(), kPathMoveTo);
    EXPECT_TRUE(path.types.back() & kPathCloseFigure);
    // "H" and "I" are straight lines only: one figure each.
    int figures = 0;
    for (uint8_t type : path.types)
        figures += type == kPathMoveTo;
    EXPECT_EQ(figures, 2);

    Canvas outlined(100, 60), drawn(100, 60);
    outlined.beginPath();
    // Replays the path into the canvas: a move-to starts a figure, every other point becomes a
    // line, and the close flag ends the figure after that point is added.
    for (size_t i = 0; i < path.points.size(); ++i) {
        const Point p = path.points[i];
        if (path.types[i] == kPathMoveTo)
            outlined.moveTo(p.x, p.y);
        else
            outlined.lineTo(p.x, p.y);
        if (path.types[i] & kPathCloseFigure)
            outlined.closeFigure();
    }
    outlined.endPath();
    outlined.selectBrush(Brush::solid(0));
    ASSERT_TRUE(outlined.fillPath());
    // With a transparent background only the glyphs are inked, not the cell box behind them.
    drawn.setBackgroundMode(BackgroundMode::Transparent);
    drawn.textOut(5, 3, "HI", *font);
    int same = 0, inked = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool a = outlined.pixelAt(x, y) == 0, b = drawn.pixelAt(x, y) == 0;
            inked += a || b;
            same += a && b;
        }
    EXPECT_GT(inked, 100);
    // At least 95 in 100 inked pixels must be inked in both images; with 400 inked, at least 380
    // must match. Requiring more than 100 inked pixels keeps two nearly blank images from passing.
    EXPECT_GE(same * 100, inked * 95) << "the path covers the pixels textOut fills";
    // A blank or an empty string yields no points at all.
    EXPECT_TRUE(textPath(*font, 0, 0, " ").points.empty());
    EXPECT_TRUE(textPath(*font, 0, 0, "").points.empty());
}
