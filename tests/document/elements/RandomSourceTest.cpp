/*
 * Checks the generator every RandomSource caller shares: each draw stays between 0 and kMax,
 * reseeding replays the same draws, and seed 1 opens with the classic values.
 */
#include "document/elements/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RandomSourceTest, ValuesStayWithinFifteenBits) {
    // The state is shared by every test, so each test seeds before drawing.
    RandomSource::seed(12345);
    for (int i = 0; i < 100000; ++i) {
        const int value = RandomSource::next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, RandomSource::kMax);
    }
}

TEST(RandomSourceTest, SeedingRepeatsTheSequence) {
    RandomSource::seed(7);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(RandomSource::next());
    RandomSource::seed(7);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(RandomSource::next(), first[i]) << "draw " << i;
}

TEST(RandomSourceTest, SeedOneStartsWithTheClassicSequence) {
    // The classic 15-bit linear congruential sequence (multiplier 214013, increment 2531011).
    RandomSource::seed(1);
    // Seed 1 steps to 1 × 214013 + 2531011 = 2745024, and the bits above its lowest sixteen give
    // 41.
    EXPECT_EQ(RandomSource::next(), 41);
    EXPECT_EQ(RandomSource::next(), 18467);
    EXPECT_EQ(RandomSource::next(), 6334);
}
