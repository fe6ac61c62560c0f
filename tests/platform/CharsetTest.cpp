// Design text is Windows-1252 and the desktop speaks UTF-8: every byte has its character and
// back, a character the set lacks is named, and bytes only shown are read as UTF-8 when they are.

#include "platform/Charset.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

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

// A cut that falls inside a character of three or four bytes backs off to before the whole
// character; Windows-1252 bytes that look like the inner bytes of UTF-8 (0x80-0xBF) are
// characters of their own and stay.
TEST(CharsetTest, APathCutInsideALongCharacterKeepsOnlyWholeCharacters) {
    const struct {
        const char *name;
        const char *path;
        size_t maxBytes;
        const char *cut;
    } rows[] = {
        {"after the first byte of a 3-byte character", "ab\xE2\x82\xACxy", 3, "ab"},
        {"after the second byte of a 3-byte character", "ab\xE2\x82\xACxy", 4, "ab"},
        {"after a whole 3-byte character", "ab\xE2\x82\xACxy", 5, "ab\xE2\x82\xAC"},
        {"inside the second of two 3-byte characters", "\xE7\x94\xBB\xE7\x94\xBB", 5,
         "\xE7\x94\xBB"},
        {"after the first byte of a 4-byte character", "a\xF0\x9F\x98\x80z", 2, "a"},
        {"after the second byte of a 4-byte character", "a\xF0\x9F\x98\x80z", 3, "a"},
        {"after the third byte of a 4-byte character", "a\xF0\x9F\x98\x80z", 4, "a"},
        {"after a whole 4-byte character", "a\xF0\x9F\x98\x80z", 5, "a\xF0\x9F\x98\x80"},
        {"Windows-1252 copyright signs", "ab\xA9\xA9\xA9", 4, "ab\xA9\xA9"},
        {"Windows-1252 euro signs", "\x80\x80\x80\x80", 3, "\x80\x80\x80"},
        {"Windows-1252 letter and trade marks", "Caf\xE9 \x99\x99", 6, "Caf\xE9 \x99"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cutPath(row.path, row.maxBytes), row.cut);
    }
}

// ----- the table against the code page -----

constexpr char32_t kUnassigned = 0xFFFFFFFF;

// Windows-1252 as its published mapping gives it, byte by byte (0x00 to 0xFF, eight a line); the
// five bytes the code page leaves unassigned are kUnassigned.
constexpr char32_t kPublishedCodePage[] = {
    0x0000,      0x0001, 0x0002, 0x0003,      0x0004,      0x0005, 0x0006,      0x0007, 0x0008,
    0x0009,      0x000A, 0x000B, 0x000C,      0x000D,      0x000E, 0x000F,      0x0010, 0x0011,
    0x0012,      0x0013, 0x0014, 0x0015,      0x0016,      0x0017, 0x0018,      0x0019, 0x001A,
    0x001B,      0x001C, 0x001D, 0x001E,      0x001F,      0x0020, 0x0021,      0x0022, 0x0023,
    0x0024,      0x0025, 0x0026, 0x0027,      0x0028,      0x0029, 0x002A,      0x002B, 0x002C,
    0x002D,      0x002E, 0x002F, 0x0030,      0x0031,      0x0032, 0x0033,      0x0034, 0x0035,
    0x0036,      0x0037, 0x0038, 0x0039,      0x003A,      0x003B, 0x003C,      0x003D, 0x003E,
    0x003F,      0x0040, 0x0041, 0x0042,      0x0043,      0x0044, 0x0045,      0x0046, 0x0047,
    0x0048,      0x0049, 0x004A, 0x004B,      0x004C,      0x004D, 0x004E,      0x004F, 0x0050,
    0x0051,      0x0052, 0x0053, 0x0054,      0x0055,      0x0056, 0x0057,      0x0058, 0x0059,
    0x005A,      0x005B, 0x005C, 0x005D,      0x005E,      0x005F, 0x0060,      0x0061, 0x0062,
    0x0063,      0x0064, 0x0065, 0x0066,      0x0067,      0x0068, 0x0069,      0x006A, 0x006B,
    0x006C,      0x006D, 0x006E, 0x006F,      0x0070,      0x0071, 0x0072,      0x0073, 0x0074,
    0x0075,      0x0076, 0x0077, 0x0078,      0x0079,      0x007A, 0x007B,      0x007C, 0x007D,
    0x007E,      0x007F, 0x20AC, kUnassigned, 0x201A,      0x0192, 0x201E,      0x2026, 0x2020,
    0x2021,      0x02C6, 0x2030, 0x0160,      0x2039,      0x0152, kUnassigned, 0x017D, kUnassigned,
    kUnassigned, 0x2018, 0x2019, 0x201C,      0x201D,      0x2022, 0x2013,      0x2014, 0x02DC,
    0x2122,      0x0161, 0x203A, 0x0153,      kUnassigned, 0x017E, 0x0178,      0x00A0, 0x00A1,
    0x00A2,      0x00A3, 0x00A4, 0x00A5,      0x00A6,      0x00A7, 0x00A8,      0x00A9, 0x00AA,
    0x00AB,      0x00AC, 0x00AD, 0x00AE,      0x00AF,      0x00B0, 0x00B1,      0x00B2, 0x00B3,
    0x00B4,      0x00B5, 0x00B6, 0x00B7,      0x00B8,      0x00B9, 0x00BA,      0x00BB, 0x00BC,
    0x00BD,      0x00BE, 0x00BF, 0x00C0,      0x00C1,      0x00C2, 0x00C3,      0x00C4, 0x00C5,
    0x00C6,      0x00C7, 0x00C8, 0x00C9,      0x00CA,      0x00CB, 0x00CC,      0x00CD, 0x00CE,
    0x00CF,      0x00D0, 0x00D1, 0x00D2,      0x00D3,      0x00D4, 0x00D5,      0x00D6, 0x00D7,
    0x00D8,      0x00D9, 0x00DA, 0x00DB,      0x00DC,      0x00DD, 0x00DE,      0x00DF, 0x00E0,
    0x00E1,      0x00E2, 0x00E3, 0x00E4,      0x00E5,      0x00E6, 0x00E7,      0x00E8, 0x00E9,
    0x00EA,      0x00EB, 0x00EC, 0x00ED,      0x00EE,      0x00EF, 0x00F0,      0x00F1, 0x00F2,
    0x00F3,      0x00F4, 0x00F5, 0x00F6,      0x00F7,      0x00F8, 0x00F9,      0x00FA, 0x00FB,
    0x00FC,      0x00FD, 0x00FE, 0x00FF,
};
static_assert(std::size(kPublishedCodePage) == 256, "one entry for every byte");

// The code page as the C library's converter reads it: each byte alone, kUnassigned for a byte
// it refuses. Empty when the converter lacks the code page.
std::vector<char32_t> codePageOfTheCLibrary() {
    iconv_t converter = iconv_open("UTF-32LE", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    std::vector<char32_t> table;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[8] = {};
        char *inAt = &in;
        char *outAt = reinterpret_cast<char *>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const size_t done = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
        if (done == static_cast<size_t>(-1) || sizeof out - outLeft != 4) {
            table.push_back(kUnassigned);
            continue;
        }
        table.push_back(char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 |
                        char32_t(out[3]) << 24);
    }
    iconv_close(converter);
    return table;
}

// The bytes whose character differs from the code page's. An unassigned byte must stand for the
// control character of its own number (so that it still comes back).
std::vector<int> bytesDifferingFrom(const std::function<char32_t(uint8_t)> &table,
                                    const char32_t (&codePage)[256]) {
    std::vector<int> differing;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t expected = codePage[byte] == kUnassigned ? char32_t(byte) : codePage[byte];
        if (table(static_cast<uint8_t>(byte)) != expected)
            differing.push_back(byte);
    }
    return differing;
}

TEST(CharsetTest, ThePublishedCodePageListsEveryByteWithTheFiveUnassigned) {
    std::set<int> unassigned;
    int assignedHigh = 0;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        if (kPublishedCodePage[byte] == kUnassigned) {
            unassigned.insert(byte);
            continue;
        }
        if (byte >= 0x80 && byte < 0xA0) {
            ++assignedHigh;
            // The assigned characters of this range are all outside Latin-1's controls.
            EXPECT_GT(kPublishedCodePage[byte], char32_t(0xFF));
        } else {
            EXPECT_EQ(kPublishedCodePage[byte], char32_t(byte));
        }
    }
    EXPECT_EQ(assignedHigh, 27);
    EXPECT_EQ(unassigned, (std::set<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
    // No character twice.
    std::set<char32_t> characters(std::begin(kPublishedCodePage), std::end(kPublishedCodePage));
    EXPECT_EQ(characters.size(), 256u - 5u + 1u);
}

// The C library's converter is a second, separate reading of the code page: it agrees with the
// list above on all 256 bytes, refusing the five unassigned ones.
TEST(CharsetTest, TheCLibrarysCodePageAgreesWithThePublishedOne) {
    const std::vector<char32_t> library = codePageOfTheCLibrary();
    ASSERT_EQ(library.size(), 256u) << "the C library cannot convert from CP1252";
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(library[byte], kPublishedCodePage[byte]);
    }
}

TEST(CharsetTest, EveryByteHasTheCharacterOfTheCodePage) {
    EXPECT_EQ(bytesDifferingFrom(ansiToUnicode, kPublishedCodePage), std::vector<int>{});
    // The comparison sees one wrong entry: a table with the two z-with-caron letters swapped.
    const auto swapped = [](uint8_t byte) {
        if (byte == 0x8E)
            return char32_t(0x017E);
        return ansiToUnicode(byte);
    };
    EXPECT_EQ(bytesDifferingFrom(swapped, kPublishedCodePage), std::vector<int>{0x8E});
    // And an unassigned byte given a character of its own.
    const auto filled = [](uint8_t byte) {
        return byte == 0x90 ? char32_t(0xFFFD) : ansiToUnicode(byte);
    };
    EXPECT_EQ(bytesDifferingFrom(filled, kPublishedCodePage), std::vector<int>{0x90});
}

// Back from Unicode: exactly the characters of the code page (and the controls standing for the
// unassigned bytes) have a byte, each its own; every other character has none.
TEST(CharsetTest, ExactlyTheCodePagesCharactersHaveAByte) {
    std::vector<int32_t> byteOf(0x110000, -1);
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c =
            kPublishedCodePage[byte] == kUnassigned ? char32_t(byte) : kPublishedCodePage[byte];
        byteOf[c] = byte;
    }
    int wrong = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (unicodeToAnsi(c) != byteOf[c] && ++wrong <= 10)
            ADD_FAILURE() << "U+" << std::hex << uint32_t(c) << std::dec << ": byte "
                          << unicodeToAnsi(c) << ", the code page's " << byteOf[c];
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
