// The stage's grid settings kept in the studio's settings: written as whole numbers under their
// section and key, and read back only when they are whole numbers.

#include "studio/StudioStageSettings.h"
#include "studio/StudioSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three integers are written and their stored text is checked; then each row's text is stored
// under Grid/size and read back. readInt returns true, and sets the value, only for a whole 32-bit
// number, which may be signed and surrounded by spaces; otherwise it leaves the caller's 4711
// untouched. Out-of-range text such as 2147483648, trailing characters, decimals and hex all count
// as missing, as does an absent key or section.
TEST(StudioStageSettingsTest, WholeNumbersGoThroughAndAnythingElseCountsAsMissing) {
    MemorySettings settings;
    StudioStageSettings stage(settings);
    stage.writeInt("Grid", "size", 25);
    stage.writeInt("Grid", "snap", 0);
    stage.writeInt("Grid", "visible", -1);
    EXPECT_EQ(settings.read("Grid", "size", ""), "25");
    EXPECT_EQ(settings.read("Grid", "snap", ""), "0");
    EXPECT_EQ(settings.read("Grid", "visible", ""), "-1");

    const struct {
        const char *stored;
        bool read;
        int32_t value;
    } rows[] = {
        {"25", true, 25},
        {" 12 ", true, 12},
        {"-7", true, -7},
        {"+3", true, 3},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"12px", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        settings.write("Grid", "size", row.stored);
        int32_t value = 4711;
        EXPECT_EQ(stage.readInt("Grid", "size", value), row.read);
        EXPECT_EQ(value, row.read ? row.value : 4711);
    }
    int32_t value = 4711;
    EXPECT_FALSE(stage.readInt("Grid", "missing", value));
    EXPECT_FALSE(stage.readInt("Other", "size", value));
    EXPECT_EQ(value, 4711);
}

} // namespace
