/*
 * Tests measureTextExact and getCharWidths against the font engine opened from the same LogFont
 * through fontSpecOf. The measured width is the engine's text extent, less the first character's A
 * space and the last character's C space. The first A space is reported through the optional out
 * pointer. Empty input gives a fixed 1 by 10 size. Face names are read without relying on a
 * terminator.
 */
#include "util/TextMeasure.h"

#include "platform/TextEngine.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a normal-weight font. A negative height is the size passed to the engine, as -13
// reappears unchanged in the FontSpec.
LogFont arial(int32_t height, bool italic = false) {
    LogFont font;
    font.lfHeight = height;
    font.lfWeight = 400;
    font.lfItalic = italic ? 1 : 0;
    font.setFaceName("Arial");
    return font;
}

} // namespace

// A zero length or null text returns 1 by 10 before anything is measured, so firstA keeps its
// sentinel value.
TEST(TextMeasure, EmptyTextIsOneByTenAndLeavesTheOverhangAlone) {
    LogFont font = arial(-13);
    int firstA = 12345;
    platform::Size size = measureTextExact(&font, "abc", 0, &firstA);
    EXPECT_EQ(size, (platform::Size{1, 10}));
    EXPECT_EQ(firstA, 12345);
    EXPECT_EQ(measureTextExact(&font, nullptr, 3, &firstA), (platform::Size{1, 10}));
}

TEST(TextMeasure, WidthDropsTheFirstASpaceAndTheLastCSpace) {
    // Italic Liberation Sans at 16 px: 'j' starts left of its origin, 'f' overhangs its advance.
    LogFont font = arial(-16, true);
    auto engine = platform::Font::open(fontSpecOf(font));
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->familyName(), "Liberation Sans");
    platform::AbcWidth j = engine->charAbcWidth('j');
    platform::AbcWidth f = engine->charAbcWidth('f');
    ASSERT_LT(j.a, 0);
    ASSERT_LT(f.c, 0);

    int firstA = 99;
    platform::Size size = measureTextExact(&font, "jaf", 3, &firstA);
    platform::Size extent = engine->textExtent("jaf", 3);
    // Subtracting the negative spaces widens the result, so it exceeds the plain extent.
    EXPECT_EQ(size.cx, extent.cx - j.a - f.c);
    EXPECT_GT(size.cx, extent.cx);
    EXPECT_EQ(size.cy, engine->metrics().height);
    EXPECT_EQ(firstA, j.a);

    // Pinned values of the face: advances 4, 9 and 4, and the spaces found above.
    EXPECT_EQ(extent.cx, 4 + 9 + 4);
    EXPECT_EQ(j.a, -2);
    EXPECT_EQ(f.c, -2);
    // From the pinned values, 17 - (-2) - (-2) gives a width of 21, and the height is the face's
    // metric height.
    EXPECT_EQ(size, (platform::Size{21, 17}));
}

TEST(TextMeasure, OneCharacterDropsBothItsSpaces) {
    LogFont font = arial(-16, true);
    auto engine = platform::Font::open(fontSpecOf(font));
    platform::AbcWidth f = engine->charAbcWidth('f');
    platform::Size size = measureTextExact(&font, "f", 1, nullptr);
    // For a single character the first A and last C belong to the same glyph, so only its B width
    // remains.
    EXPECT_EQ(size.cx, int32_t(f.b));
}

TEST(TextMeasure, CharactersAboveTheAsciiRangeAreLookedUpUnsigned) {
    LogFont font = arial(-16, true);
    auto engine = platform::Font::open(fontSpecOf(font));
    const char text[] = "a\xE9"; // a, e acute
    // The byte 0xE9 must be looked up as 233, not as a negative char.
    platform::AbcWidth last = engine->charAbcWidth(0xE9);
    platform::Size size = measureTextExact(&font, text, 2, nullptr);
    EXPECT_EQ(size.cx, engine->textExtent(text, 2).cx - engine->charAbcWidth('a').a - last.c);
    int firstA = 7;
    measureTextExact(&font, "\xE9", 1, &firstA);
    EXPECT_EQ(firstA, last.a);
}

TEST(TextMeasure, CharWidthsComeFromTheStoredFont) {
    LogFont font = arial(-13);
    platform::AbcWidth widths[3];
    ASSERT_TRUE(getCharWidths(&font, 'a', 'c', widths));
    auto engine = platform::Font::open(fontSpecOf(font));
    EXPECT_EQ(widths[0], engine->charAbcWidth('a'));
    EXPECT_EQ(widths[2], engine->charAbcWidth('c'));
    // A reversed range fails, while a null font still succeeds.
    EXPECT_FALSE(getCharWidths(&font, 'c', 'a', widths));
    EXPECT_TRUE(getCharWidths(nullptr, ' ', ' ', widths));
}

TEST(TextMeasure, FaceNameIsReadWithinItsField) {
    LogFont font = arial(-13);
    std::memset(font.lfFaceName, 'A', sizeof font.lfFaceName); // no terminator at all
    platform::FontSpec spec = fontSpecOf(font);
    // The 32-byte field with no terminator yields exactly 32 characters, never reading past the
    // field.
    EXPECT_EQ(spec.faceName, std::string(32, 'A'));
    EXPECT_EQ(spec.height, -13);
    // Unknown face: measured in the default face.
    EXPECT_GT(measureTextExact(&font, "abc", 3, nullptr).cx, 0);
}
