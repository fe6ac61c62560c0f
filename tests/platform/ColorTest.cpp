#include "platform/Color.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Color, SystemColourValuesResolveThroughTheDefaultTable) {
    struct Row {
        uint32_t value;
        uint32_t expected;
    };
    const Row rows[] = {
        {0x80000005u, 0xFFFFFFu},          // window
        {0x80000010u, rgb(128, 128, 128)}, // button shadow
        {0x80000008u, 0x000000u},          // window text
        {0x8000001Fu, 0x000000u},          // past the table
        {0x8000FFFFu, 0x000000u},          // far past the table
        {0x00FF0000u, 0x00FF0000u},        // plain RGB stays
        {0x81000005u, 0x81000005u},        // other top bytes are not system colours
        {0x00123456u, 0x00123456u},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(resolveColor(row.value), row.expected);
    }
    EXPECT_EQ(systemColor(-1), 0u);
    EXPECT_EQ(systemColor(kSystemColorCount), 0u);
}

TEST(Color, ChannelsSitRedLowBlueHigh) {
    constexpr uint32_t c = rgb(1, 2, 3);
    EXPECT_EQ(c, 0x030201u);
    EXPECT_EQ(redOf(c), 1);
    EXPECT_EQ(greenOf(c), 2);
    EXPECT_EQ(blueOf(c), 3);
    EXPECT_EQ(systemColorValue(kColorBtnShadow), 0x80000010u);
}
