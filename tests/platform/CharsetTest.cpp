// Design text is Windows-1252 and the desktop speaks UTF-8: every byte has its character and
// back, a character the set lacks is named, and bytes only shown are read as UTF-8 when they are.

#include "platform/Charset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

TEST(CharsetTest, EveryByteOfDesignTextComesBackFromItsCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string one(1, static_cast<char>(byte));
        std::string back;
        char32_t refused = 1;
        ASSERT_TRUE(utf8ToDesignText(designTextToUtf8(one), back, refused));
        EXPECT_EQ(back, one);
        EXPECT_EQ(refused, 0u);
    }
}

TEST(CharsetTest, DesignTextAndUtf8MeetCharacterForCharacter) {
    const struct {
        const char *name;
        std::string design;
        std::string utf8;
    } rows[] = {
        {"ASCII control", "Plain text 20", "Plain text 20"},
        {"accents", "Caf\xE9 cr\xE8me", "Caf\xC3\xA9 cr\xC3\xA8me"},
        {"sharp s and euro",
         "Gr\xF6\xDF"
         "e 20 \x80",
         "Gr\xC3\xB6\xC3\x9F"
         "e 20 \xE2\x82\xAC"},
        {"dash and curly quotes", "na\xEFve \x96 \x93quoted\x94",
         "na\xC3\xAFve \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(designTextToUtf8(row.design), row.utf8);
        std::string design;
        char32_t refused = 0;
        EXPECT_TRUE(utf8ToDesignText(row.utf8, design, refused));
        EXPECT_EQ(design, row.design);
    }
}

TEST(CharsetTest, ACharacterTheSetLacksIsNamedAndNothingIsReplaced) {
    const struct {
        const char *name;
        std::string utf8;
        char32_t refused;
        std::string before;
    } rows[] = {
        {"omega",
         "ab\xCE\xA9"
         "cd",
         0x03A9, "ab"},
        {"emoji", "\xF0\x9F\x98\x80", 0x1F600, ""},
        {"malformed byte", "x\xE9y", 0xFFFD, "x"},
        {"overlong form", "\xC0\xAF", 0xFFFD, ""},
        {"surrogate", "\xED\xA0\x80", 0xFFFD, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        std::string design;
        char32_t refused = 0;
        EXPECT_FALSE(utf8ToDesignText(row.utf8, design, refused));
        EXPECT_EQ(refused, row.refused);
        EXPECT_EQ(design, row.before);
    }
    EXPECT_EQ(describeCharacter(0x03A9), "\"\xCE\xA9\" (U+03A9)");
}

TEST(CharsetTest, ShownBytesAreUtf8WhenWellFormedElseWindows1252) {
    const struct {
        const char *name;
        std::string bytes;
        std::string shown;
    } rows[] = {
        {"a UTF-8 file name", "caf\xC3\xA9.gif", "caf\xC3\xA9.gif"},
        {"a Windows file name", "caf\xE9.gif", "caf\xC3\xA9.gif"},
        {"ASCII", "Scene 1", "Scene 1"},
        {"a Japanese file name", "\xE7\x94\xBB.jpg", "\xE7\x94\xBB.jpg"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shownTextToUtf8(row.bytes), row.shown);
    }
}

TEST(CharsetTest, APathIsCutOnlyBetweenCharactersWhenItIsUtf8) {
    EXPECT_EQ(cutPath("ab\xC3\xA9", 3), "ab");
    EXPECT_EQ(cutPath("ab\xE9\xE9", 3), "ab\xE9");
    EXPECT_EQ(cutPath("abc", 5), "abc");
}

} // namespace
