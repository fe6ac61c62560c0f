// The font dialogs' rules without a window: the typeface entry that names a font, the typed
// height's checks, weight and italic, the face name's field, and the style bits.

#include "stage/FontChoice.h"
#include "document/production/JavaFont.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds the font each test starts from. The defaults, height 12 and weight 400, are the values
// the rejection rows expect to find untouched afterwards.
LogFont fontNamed(const char *face, int32_t height = 12, int32_t weight = 400) {
    LogFont font;
    font.setFaceName(face);
    font.lfHeight = height;
    font.lfWeight = weight;
    return font;
}

} // namespace

// Relies on the machine's TrueType list including Arial. Names are compared exactly, so "arial"
// finds no entry and gets -1, the same as a face that is not installed.
TEST(FontChoiceTest, OnlyAnExactlyEqualTypefaceNamesTheFont) {
    std::vector<std::unique_ptr<JavaFont>> typefaces;
    enumerateTrueTypeFonts(typefaces);
    ASSERT_FALSE(typefaces.empty());
    const int32_t arial = FontChoice(fontNamed("Arial")).typefaceIndex(typefaces);
    ASSERT_GE(arial, 0);
    EXPECT_EQ(typefaces[size_t(arial)]->typeface(), "Arial");
    EXPECT_EQ(FontChoice(fontNamed("arial")).typefaceIndex(typefaces), -1) << "case counts";
    FontChoice missing(fontNamed("Nowhere Sans"));
    EXPECT_EQ(missing.typefaceIndex(typefaces), -1);
    const platform::MessageRequest box = missing.notInstalledMessage();
    EXPECT_EQ(box.caption, "Font not found");
    EXPECT_EQ(box.text, "The font 'Nowhere Sans' is not installed on this machine.\n\nPlease "
                        "choose an appropriate replacement font from the list.");
    EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(FontChoice::heightChoices().front(), "8");
    EXPECT_EQ(FontChoice::heightChoices().back(), "72");
    EXPECT_EQ(FontChoice::heightChoices().size(), 16u);
}

TEST(FontChoiceTest, ATypedHeightMustBeAWholeNumberAboveZero) {
    const struct {
        const char *text;
        bool accepted;
        int32_t height;
    } rows[] = {
        {"0", false, 12},   {"-3", false, 12}, {"ab", false, 12},  {"", false, 12},
        {"12x", false, 12}, {"1", true, 1},    {" 36 ", true, 36}, {"72", true, 72},
    };
    // Each row starts from a fresh Arial at height 12 and offers Courier New, bold and italic. A
    // refused row must leave the face, height and weight as they were. " 36 " shows that spaces
    // around the number are accepted; "12x" shows that trailing text is not.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        FontChoice choice(fontNamed("Arial", 12));
        // The second argument marks the height field as shown. take returns a problem only when
        // the typed height is refused, and then takes none of the other settings.
        const auto problem = choice.take(row.text, true, "Courier New", true, true);
        EXPECT_EQ(!problem, row.accepted);
        EXPECT_EQ(choice.logFont.lfHeight, row.height);
        if (problem) {
            EXPECT_EQ(problem->text, "Font height must be greater than zero");
            EXPECT_EQ(problem->caption, "Invalid font height");
            EXPECT_EQ(choice.logFont.faceName(), "Arial") << "nothing is taken";
            EXPECT_EQ(choice.logFont.lfWeight, 400);
        } else {
            EXPECT_EQ(choice.logFont.faceName(), "Courier New");
        }
    }
}

TEST(FontChoiceTest, AHiddenHeightIsNeitherCheckedNorChanged) {
    // A stored height of 0 must not make OK impossible when the height cannot be seen.
    FontChoice choice(fontNamed("Arial", 0));
    // With the height field hidden, the typed "0" is neither checked nor stored, and no problem
    // comes back.
    EXPECT_FALSE(choice.take("0", false, "Arial", false, false));
    EXPECT_EQ(choice.logFont.lfHeight, 0);
}

// Weight 600 does not count as bold, so handing isBold() back as the bold flag turns it into 400.
// Only 700 reads as bold, and italic is stored as lfItalic 1.
TEST(FontChoiceTest, BoldMeansSevenHundredAndOthersBecomeFourHundred) {
    FontChoice semiBold(fontNamed("Arial", 12, 600));
    EXPECT_FALSE(semiBold.isBold());
    ASSERT_FALSE(semiBold.take("12", true, "Arial", semiBold.isBold(), false));
    EXPECT_EQ(semiBold.logFont.lfWeight, 400);
    FontChoice bold(fontNamed("Arial", 12, 700));
    EXPECT_TRUE(bold.isBold());
    ASSERT_FALSE(bold.take("12", true, "Arial", true, true));
    EXPECT_EQ(bold.logFont.lfWeight, 700);
    EXPECT_EQ(bold.logFont.lfItalic, 1);
    EXPECT_TRUE(bold.isItalic());
    // An empty face string is accepted and leaves the stored face as it was.
    EXPECT_FALSE(bold.take("12", true, "", false, false));
    EXPECT_EQ(bold.logFont.faceName(), "Arial") << "no entry chosen keeps the face";
}

// Thirty-two characters do not fit with their terminator, so 31 are kept and index 31 holds the
// null.
TEST(FontChoiceTest, AThirtyTwoCharacterFamilyIsStoredTerminated) {
    const std::string longName(32, 'W');
    FontChoice choice(fontNamed("Arial"));
    ASSERT_FALSE(choice.take("12", true, longName, false, false));
    EXPECT_EQ(choice.logFont.faceName(), std::string(31, 'W'));
    EXPECT_EQ(choice.logFont.lfFaceName[31], '\0');
}

// Each flag is one bit taken from 0xFF: 0x01, 0x02, 0x40 and 0x80, which together make 0xC3. The
// second row, 0x02 | 0x80 = 0x82, shows the second and fourth arguments land on those two bits.
TEST(FontChoiceTest, StyleBitsKeepOnlyBoldItalicUnderlineAndStrikethrough) {
    const uint8_t all = 0xFF;
    const uint8_t taken = FontChoice::styleBits(all & 0x01, all & 0x02, all & 0x40, all & 0x80);
    EXPECT_EQ(taken, 0xC3) << "bits 2 to 5 are dropped";
    EXPECT_EQ(FontChoice::styleBits(false, true, false, true), 0x82);
    EXPECT_EQ(FontChoice::styleBits(false, false, false, false), 0);
}
