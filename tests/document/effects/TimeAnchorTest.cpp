// Time anchor chains: relative anchors follow their references, locked ones move them.
#include "document/effects/AbsoluteTimeAnchor.h"
#include "document/effects/RelativeTimeAnchor.h"
#include "document/effects/TimeAnchorHandle.h"
#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// start = absolute 0; end = start + 3000 (unlocked); next start = end + 0 (locked);
// next end = next start + 3000 (unlocked).
struct Chain {
    // The root of the chain: an absolute anchor at time 0 that nothing else moves unless a locked
    // anchor drags it.
    TimeAnchorHandle start{0};
    // Each relative handle takes its reference, an offset in milliseconds and a locked flag, so
    // end starts at 0 + 3000 = 3000.
    TimeAnchorHandle end{&start, 3000, false};
    // Locked with offset 0, so nextStart and end always share one time, whichever of the two is
    // set.
    TimeAnchorHandle nextStart{&end, 0, true};
    TimeAnchorHandle nextEnd{&nextStart, 3000, false};
};

struct ChainCase {
    const char *name;
    // Any value other than 1 selects nextStart, because the test picks with a two-way conditional.
    int which; // 1 end, 2 next start
    int32_t setTo;
    int32_t start, end, nextStart, nextEnd;
};

class TimeAnchorChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(TimeAnchorChainTest, SettingOneAnchorMovesTheChain) {
    const ChainCase &c = GetParam();
    Chain chain;
    (c.which == 1 ? chain.end : chain.nextStart).setTime(c.setTo);
    EXPECT_EQ(chain.start.getTime(), c.start);
    EXPECT_EQ(chain.end.getTime(), c.end);
    EXPECT_EQ(chain.nextStart.getTime(), c.nextStart);
    EXPECT_EQ(chain.nextEnd.getTime(), c.nextEnd);
}

// Worked cases: setting end to 5000 leaves start at 0, carries the locked nextStart to 5000 + 0,
// and puts nextEnd at 5000 + 3000 = 8000. Setting end to -100, before its start, drags start and
// nextStart to -100, and nextEnd becomes 2900.
INSTANTIATE_TEST_SUITE_P(
    Chains, TimeAnchorChainTest,
    ::testing::Values(ChainCase{"EndLaterPushesTheNextPhase", 1, 5000, 0, 5000, 5000, 8000},
                      ChainCase{"LockedStartMovesThePreviousEnd", 2, 4000, 0, 4000, 4000, 7000},
                      ChainCase{"EndBeforeItsStartMovesTheStart", 1, -100, -100, -100, -100, 2900}),
    test_names::ByName());

TEST(TimeAnchorTest, LockedAnchorMovesItsReferenceByItsOffset) {
    TimeAnchorHandle reference(1000);
    TimeAnchorHandle locked(&reference, 500, true);
    // Setting a locked anchor moves its reference instead of changing the offset: 200 - 500 =
    // -300.
    locked.setTime(200);
    EXPECT_EQ(reference.getTime(), -300);
    EXPECT_EQ(locked.getTime(), 200);
    EXPECT_EQ(dynamic_cast<RelativeTimeAnchor *>(locked.getAnchor())->getOffset(), 500);
}

TEST(TimeAnchorTest, FreezingKeepsTheTimeButDropsTheReference) {
    Chain chain;
    // Before freezing, nextEnd is 0 + 3000 + 0 + 3000 = 6000. Freezing replaces the relative
    // anchor with an absolute one at that time, so later changes to end no longer reach it.
    chain.nextEnd.freeze();
    EXPECT_EQ(chain.nextEnd.getTime(), 6000);
    chain.end.setTime(5000);
    EXPECT_EQ(chain.nextEnd.getTime(), 6000);
    EXPECT_NE(dynamic_cast<AbsoluteTimeAnchor *>(chain.nextEnd.getAnchor()), nullptr);
}

} // namespace
