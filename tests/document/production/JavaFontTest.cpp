/*
 * Checks how fonts are stored and read back, and how JavaFont maps a LogFont to a typeface and
 * style bits. The helpers write a font body without the stream header, or prefix a header with a
 * chosen file id and version, so each case fixes what writeStoredFont and readStoredFont see.
 * Messages are recorded instead of shown, which lets the tests count portability warnings. The
 * last tests cover mulDiv rounding, the sorted font enumeration, and a product-info object that
 * registers itself globally while it lives.
 */
#include "document/production/JavaFont.h"

#include "ProductionTestSupport.h"
#include "document/files/FileKinds.h"
#include "document/production/StudioProductInfo.h"
#include "platform/MessageService.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <climits>

using namespace production_test;

namespace {

LogFont arialBoldItalic() {
    LogFont font;
    font.setFaceName("arial");
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfHeight = -16;
    return font;
}

std::vector<uint8_t> storedFontBytes(const LogFont &font, int32_t fileId, uint16_t version) {
    // The raw stream is handed to the object stream, and its bytes are read while `out` is still
    // in scope.
    auto *memory = new MemoryOutputStream();
    ObjOutputStream out(memory, fileId, static_cast<int16_t>(version));
    writeStoredFont(out, font);
    return withoutHeader(memory->bytes());
}

LogFont readStoredFontFrom(const Bytes &body, int32_t fileId, uint16_t version) {
    Bytes all;
    // The header carries the file id and version that decide which conversions readStoredFont
    // applies to the body.
    all.header(fileId, version).append(body);
    ObjInputStream in(new MemoryInputStream(all.data()), fileId);
    LogFont font;
    readStoredFont(in, font);
    return font;
}

} // namespace

TEST(JavaFontTest, PlayerFilesGetTheJavaTypefaceAndPixelHeight) {
    platform::ScopedRecordingMessages messages;
    Bytes player;
    player.str("Helvetica").u8(0x03).u32(static_cast<uint32_t>(-21));
    // A player file at version 86 stores the mapped typeface and a pixel height: mulDiv(-16, 96,
    // 72) = -21.33, stored as -21. The bold-italic style byte is 0x03.
    EXPECT_EQ(hex(storedFontBytes(arialBoldItalic(), kPlayerFileId, 86)), hex(player.data()));
    Bytes design;
    design.str("arial").u8(0x03).u32(static_cast<uint32_t>(-16));
    // A design file keeps the face name and the -16 height unchanged.
    EXPECT_EQ(hex(storedFontBytes(arialBoldItalic(), kDesignFileId, 96)), hex(design.data()));
    EXPECT_TRUE(messages->shown().empty());
}

TEST(JavaFontTest, ReadingConvertsOlderForms) {
    struct Row {
        const char *name;
        int32_t fileId;
        uint16_t version;
        Bytes body;
        const char *face;
        int32_t height;
        int32_t weight;
        uint8_t underline;
    };
    // Traced heights: version 80 gives 12 * 72 / 96 = 9. From 81 on, 12 stays 12. Version 60 gives
    // 24 * 8715 / 5184 = 40.3, so 40, then 40 * 72 / 96 = 30. Version 70 gives -13 * 72 / 96 =
    // -9.75, so -10. Version 49 gives -12 * 8715 / 5184 = -20, then -15.
    const Row rows[] = {
        {"java name before 81", kDesignFileId, 80, Bytes().str("Courier").u8(0).u32(12),
         "Courier New", 9, 400, 0},
        {"face name from 81", kDesignFileId, 96, Bytes().str("Courier").u8(0).u32(12), "Courier",
         12, 400, 0},
        {"player file names", kPlayerFileId, 86, Bytes().str("Helvetica").u8(1).u32(20), "Arial",
         20, 700, 0},
        {"old height unit", kDesignFileId, 60, Bytes().str("Dialog").u8(0).u32(24), "System", 30,
         400, 0},
        {"floor of negatives", kDesignFileId, 70, Bytes().str("Symbol").u8(0).u32(uint32_t(-13)),
         "Symbol", -10, 400, 0},
        {"style word", kDesignFileId, 49,
         Bytes().str("TimesRoman").u32(0x00080001).u32(uint32_t(-12)), "Times New Roman", -15, 700,
         1},
    };
    platform::ScopedRecordingMessages messages;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        LogFont font = readStoredFontFrom(row.body, row.fileId, row.version);
        EXPECT_EQ(font.faceName(), row.face);
        EXPECT_EQ(font.lfHeight, row.height);
        EXPECT_EQ(font.lfWeight, row.weight);
        EXPECT_EQ(font.lfUnderline, row.underline);
        // Every row reads with character set 1, whatever its version or file kind.
        EXPECT_EQ(font.lfCharSet, 1);
    }
    EXPECT_TRUE(messages->shown().empty());
}

TEST(JavaFontTest, HugeOldHeightsDoNotOverflow) {
    LogFont font =
        readStoredFontFrom(Bytes().str("Courier New").u8(0).u32(0x7FFFFFFF), kDesignFileId, 90);
    // From version 81 on the height is kept as stored, so even the largest value passes through.
    EXPECT_EQ(font.lfHeight, 0x7FFFFFFF);
    font = readStoredFontFrom(Bytes().str("x").u8(0).u32(2000000000), kDesignFileId, 81);
    EXPECT_EQ(font.lfHeight, 2000000000);
    platform::ScopedRecordingMessages messages;
    font = readStoredFontFrom(Bytes().str("Courier").u8(0).u32(2000000000), kDesignFileId, 60);
    // 2000000000 * 8715 / 5184 is past the range: it stops at the largest value, then * 72 / 96.
    EXPECT_EQ(font.lfHeight, 1610612735);
}

TEST(JavaFontTest, LongFaceNameFromAFileIsCutTo31Characters) {
    const std::string longName(200, 'F');
    LogFont font = readStoredFontFrom(Bytes().str(longName).u8(0).u32(10), kDesignFileId, 96);
    // The 200-character name is cut to its first 31 characters.
    EXPECT_EQ(font.faceName(), std::string(31, 'F'));
}

TEST(JavaFontTest, UnknownJavaTypefaceBecomesTimesNewRomanWithABox) {
    platform::ScopedRecordingMessages messages;
    // A player-file typeface with no mapping falls back to Times New Roman and shows exactly one
    // warning.
    LogFont font = readStoredFontFrom(Bytes().str("Fancy").u8(0).u32(10), kPlayerFileId, 86);
    EXPECT_EQ(font.faceName(), "Times New Roman");
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, "Windows font not found");
    EXPECT_EQ(messages->shown()[0].caption, "Font portability warning");
}

TEST(JavaFontTest, PortabilityWarningListsTheWindowsTypefaces) {
    platform::ScopedRecordingMessages messages;
    LogFont font;
    font.setFaceName("Verdana");
    // Constructing a JavaFont on a face outside the listed set is enough to raise the warning and
    // fall back to TimesRoman.
    JavaFont java(&font);
    EXPECT_EQ(java.javaTypeface(), "TimesRoman");
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text,
              "The typeface 'Verdana' is not a standard Java typeface and will be replaced with "
              "the 'Times New Roman' typeface when playing in the Kivo Applet.\nThe typeface must "
              "be one of the following:\n\nTimes New Roman\nCourier New\nSystem\nArial\nSymbol");
    EXPECT_EQ(messages->shown()[0].caption, "Font portability warning");
    messages->clear();
    // The check ignores case: the upper-case Courier New raises nothing, while Verdana raises one
    // message.
    warnIfNotJavaTypeface("COURIER NEW");
    EXPECT_TRUE(messages->shown().empty());
    warnIfNotJavaTypeface("Verdana");
    EXPECT_EQ(messages->shown().size(), 1u);
}

TEST(JavaFontTest, StyleBitsMapToTheFontFields) {
    LogFont font;
    font.lfWeight = 400;
    font.lfStrikeOut = 1;
    JavaFont java(&font);
    // Strike-out alone shows as 0x80 with a normal weight of 400.
    EXPECT_EQ(java.style(), 0x80);
    java.setStyle(0x01 | 0x40);
    // Setting bit 0x01 raises the weight to 700; clearing it later restores 400.
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(java.style(), 0x01 | 0x40 | 0x80); // set bits are never cleared
    java.setStyle(0);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(java.style(), 0x40 | 0x80);
}

TEST(JavaFontTest, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(mulDiv(-16, 96, 72), -21);
    EXPECT_EQ(mulDiv(3, 1, 2), 2);
    EXPECT_EQ(mulDiv(-3, 1, 2), -2);
    EXPECT_EQ(mulDiv(10, 96, 72), 13);
    // A zero divisor yields -1 rather than a division.
    EXPECT_EQ(mulDiv(1, 1, 0), -1);
}

TEST(JavaFontTest, EnumeratedFontsAreSortedAndOwned) {
    std::vector<std::unique_ptr<JavaFont>> fonts;
    enumerateTrueTypeFonts(fonts);
    ASSERT_FALSE(fonts.empty());
    // Each font must not sort before the one ahead of it by lessThan; the vector owns every
    // enumerated font.
    for (size_t i = 1; i < fonts.size(); ++i)
        EXPECT_FALSE(fonts[i]->lessThan(*fonts[i - 1])) << fonts[i]->typeface();
}

TEST(ProductInfoTest, StudioProductDescription) {
    EXPECT_EQ(getProductInfo(), nullptr);
    {
        StudioProductInfo info;
        // The info object registers itself while in scope, and the check after the block shows it
        // unregisters when it ends.
        EXPECT_EQ(getProductInfo(), &info);
        EXPECT_EQ(info.productName(), "Kivo");
        EXPECT_EQ(info.designExtension(), "kvd");
        EXPECT_EQ(info.playerExtension(), "kvp");
        EXPECT_EQ(info.helpFileName(), "kivo.hlp");
        EXPECT_EQ(info.companyName(), "Halvorn Software");
        EXPECT_EQ(info.fileFilter(), "Kivo Studio Files (*.kvd)|*.kvd|Kivo Player Files "
                                     "(*.kvp)|*.kvp|All Files (*.*)|*.*|");
    }
    EXPECT_EQ(getProductInfo(), nullptr);
}
