/*
 * Checks roundHalfUp on a table of inputs. Each row is traced so a failing value is named, and the
 * cases cover halves, near-halves, large values, out-of-range values and NaN.
 */
#include "util/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Rounding, HalvesGoTowardsPlusInfinityNegativesIncluded) {
    struct Row {
        double x;
        int expected;
    };
    // Exact halves round upwards: -0.5 gives 0 and -2.5 gives -2. Values beyond int clamp to
    // INT_MAX or INT_MIN, and NaN gives 0.
    const Row rows[] = {
        {2.5, 3},        {2.4999, 2},      {2.0, 2},          {0.0, 0},
        {0.5, 1},        {-0.5, 0},        {-0.51, -1},       {-2.5, -2},
        {-2.6, -3},      {-2.4, -2},       {1e9, 1000000000}, {0.49999999999999994, 0},
        {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(roundHalfUp(row.x), row.expected);
    }
}
