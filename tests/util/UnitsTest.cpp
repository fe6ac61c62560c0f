/*
 * Checks that unitName gives a fixed name for codes 0 to 5 and "?" for any code outside that
 * range, negatives included.
 */
#include "util/Units.h"

#include <gtest/gtest.h>

#include <string>

TEST(Units, EveryCodeHasItsNameAndOthersAQuestionMark) {
    const char *names[] = {"mm", "0.1mm", "0.01mm", "cm", "inches", "pixels"};
    for (int code = 0; code < 6; ++code)
        EXPECT_EQ(std::string(unitName(code)), names[code]);
    EXPECT_EQ(std::string(unitName(6)), "?");
    EXPECT_EQ(std::string(unitName(-1)), "?");
}
