/*
 * Checks the 50-byte little-endian stored form of LogFont, both through the object streams and
 * through encodeLogFont and decodeLogFont. streamBody writes a font and cuts off the ten-byte
 * stream header. streamBack puts a matching header in front of a body and reads a font back.
 * Together they let tests compare raw bytes and check round trips.
 */
#include "model/LogFont.h"

#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kFileId = 77;

std::vector<uint8_t> streamBody(const LogFont &font) {
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, kFileId, 1);
    out << font;
    // The first ten bytes are the header written for kFileId and version 1; only the font's own
    // bytes are returned.
    return std::vector<uint8_t>(memory->bytes().begin() + 10, memory->bytes().end());
}

LogFont streamBack(const std::vector<uint8_t> &body) {
    // A ten-byte header carrying the same file id, 77, and the 1 used on writing, so the reader
    // takes the body as a kFileId stream.
    std::vector<uint8_t> bytes = {0, 0, 0, 77, 0, 1, 0, 0, 0, 0};
    bytes.insert(bytes.end(), body.begin(), body.end());
    ObjInputStream in(new MemoryInputStream(bytes), kFileId);
    LogFont font;
    font.lfWeight = 123; // must be cleared by the read
    in >> font;
    return font;
}

} // namespace

TEST(LogFont, StoredFormIsFiftyLittleEndianBytes) {
    LogFont font;
    font.lfHeight = -13;
    font.lfWeight = 700;
    font.setFaceName("Arial");
    std::vector<uint8_t> expected(50, 0);
    // -13 as 16 bits little-endian is F3 FF, and 700 is 0x02BC, stored as BC 02 at offset 8; the
    // face name starts at offset 18 and every other byte stays zero.
    const uint8_t head[] = {0xF3, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xBC, 0x02};
    std::memcpy(expected.data(), head, sizeof head);
    std::memcpy(expected.data() + 18, "Arial", 5);
    EXPECT_EQ(streamBody(font), expected);

    LogFont back = streamBack(expected);
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWeight, 700);
    EXPECT_EQ(back.faceName(), "Arial");
    EXPECT_EQ(back, font);
}

TEST(LogFont, EveryFieldHasItsPlace) {
    LogFont font;
    font.lfHeight = 0x0102;
    font.lfWidth = 0x0304;
    font.lfEscapement = 0x0506;
    font.lfOrientation = 0x0708;
    font.lfWeight = 0x090A;
    font.lfItalic = 11;
    font.lfUnderline = 12;
    font.lfStrikeOut = 13;
    font.lfCharSet = 14;
    font.lfOutPrecision = 15;
    font.lfClipPrecision = 16;
    font.lfQuality = 17;
    font.lfPitchAndFamily = 18;
    font.setFaceName("Z");
    uint8_t bytes[LogFont::kStoredSize];
    encodeLogFont(font, bytes);
    // Each 16-bit field appears low byte first, then the eight one-byte fields in order, then the
    // face name and its terminator.
    const uint8_t head[] = {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 11, 12, 13, 14, 15, 16, 17, 18, 'Z', 0};
    EXPECT_EQ(0, std::memcmp(bytes, head, sizeof head));
    LogFont back;
    decodeLogFont(bytes, back);
    EXPECT_EQ(back, font);
}

TEST(LogFont, WideFieldsAreCutTo16BitsAndSignExtendedOnReading) {
    struct Row {
        int32_t stored;
        int32_t readBack;
    };
    // Only the low 16 bits are kept: 70000 - 65536 = 4464, -40000 + 65536 = 25536, and 0x8000
    // reads back as -32768.
    const Row rows[] = {{70000, 4464}, {-40000, 25536}, {0x8000, -32768}, {-1, -1}, {32767, 32767}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored);
        LogFont font;
        font.lfHeight = row.stored;
        font.lfOrientation = row.stored;
        LogFont back = streamBack(streamBody(font));
        EXPECT_EQ(back.lfHeight, row.readBack);
        EXPECT_EQ(back.lfOrientation, row.readBack);
    }
}

TEST(LogFont, StoredFaceWithoutTerminatorStaysInsideItsField) {
    std::vector<uint8_t> body(50, 0);
    // All 32 face bytes are set with no terminator; the read keeps 31 and puts the terminator in
    // the last place.
    std::memset(body.data() + 18, 'Q', 32);
    LogFont back = streamBack(body);
    EXPECT_EQ(back.faceName(), std::string(31, 'Q'));
    EXPECT_EQ(back.lfFaceName[31], '\0');
}

TEST(LogFont, SetFaceNameKeepsAtMost31Characters) {
    LogFont font;
    font.setFaceName(std::string(40, 'x'));
    EXPECT_EQ(font.faceName(), std::string(31, 'x'));
    font.setFaceName("Ab");
    EXPECT_EQ(font.faceName(), "Ab");
    EXPECT_EQ(font.lfFaceName[3], '\0'); // the rest of the old name is cleared
    // With the array filled by hand and no terminator, faceName returns exactly 32 bytes, stopping
    // at the array's end.
    std::memset(font.lfFaceName, 'y', LogFont::kFaceSize);
    EXPECT_EQ(font.faceName(), std::string(32, 'y'));
}
