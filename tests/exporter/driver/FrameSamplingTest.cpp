// Frame sampling: the frame rate from the first scene's interval, and the times at which a
// sprite's element is captured for finite and endless lengths.

#include "document/elements/RectangleActor.h"
#include "document/elements/TimedContainer.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "exporter/driver/ScriptEndTimeVisitor.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/run/ContainerExporter.h"
#include "exporter/swf/SwfShowFrame.h"
#include "exporter/swf/SwfSprite.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

namespace {

// One row: the interval in ms given to frameRateFor, the rate it should return, and the period
// that framePeriodFor should give back from that rate.
struct RateCase {
    int32_t interval;
    int32_t rate;
    int32_t period;
};

class FrameRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameRateTest, RateAndPeriodFollowTheFirstSceneInterval) {
    const RateCase &c = GetParam();
    SCOPED_TRACE(c.interval);
    // The period is derived from the rate, not from the interval, so the two can differ: 70 ms
    // gives rate 14, which comes back as 71 ms.
    const int32_t rate = SwfProductionManager::frameRateFor(c.interval);
    EXPECT_EQ(rate, c.rate);
    EXPECT_EQ(SwfProductionManager::framePeriodFor(rate), c.period);
}

// Every interval of 1000 ms or more yields rate 1 and period 1000; at the 255 cap the period comes
// back as 4.
INSTANTIATE_TEST_SUITE_P(
    Intervals, FrameRateTest,
    ::testing::Values(RateCase{40, 25, 40}, RateCase{70, 14, 71}, RateCase{45, 22, 45},
                      RateCase{1000, 1, 1000}, RateCase{1500, 1, 1000}, RateCase{65535, 1, 1000},
                      // 0 would divide by zero: the default interval
                      RateCase{0, 25, 40},
                      // the rate byte of the movie header holds 255
                      RateCase{1, 255, 4}, RateCase{3, 255, 4}, RateCase{4, 250, 4}),
    [](const auto &info) { return "interval" + std::to_string(info.param.interval); });

// A container that remembers every time it is advanced to.
class RecordingContainer : public TimedContainer {
public:
    std::vector<int32_t> times;
    // Records the time first, then lets TimedContainer advance as usual, so times keeps the order
    // of the calls.
    void advanceTo(int32_t timeMs) override {
        times.push_back(timeMs);
        TimedContainer::advanceTo(timeMs);
    }
};

// An exporter that records only what the sampling does with it.
class CountingExporter : public ContainerExporter {
public:
    explicit CountingExporter(Actor *element) : ContainerExporter(element) {}
    int32_t definedAt = -1;
    int captures = 0;
    // definedAt keeps the depth given, and stays -1 until define is called; the child hooks do
    // nothing, so only the container's own sampling is counted.
    void define(int32_t depth) override { definedAt = depth; }
    void captureFrame() override { ++captures; }
    void defineChildren() override {}
    void captureChildren() override {}
    char kindLetter() const override { return 't'; }
    int32_t buttonDepth() const override { return 1; }
};

class SampleSpriteTest : public ::testing::Test {
protected:
    SwfProductionManager manager;
    // Created with new and released through destroy in the fixture's destructor.
    RecordingContainer *container = new RecordingContainer();
    CountingExporter exporter{container};

    ~SampleSpriteTest() override { container->destroy(); }

    // A rectangle in the container whose start-of-scene fade ends at the time.
    void addFadeEndingAt(int32_t endMs) {
        auto *rectangle = new RectangleActor(0, 0, 0, 10, 10);
        container->appendChild(rectangle);
        auto *fade = new AttributeScript(AttributeKind::Intensity);
        fade->setTarget(rectangle);
        fade->setStartTime(0);
        fade->setEndTime(endMs);
        ASSERT_TRUE(rectangle->addScript(TriggerEvent::StartOfScene, fade));
    }

    // Times 0, 40 and so on, up to and including last, in the 40 ms steps these tests expect from
    // a fresh manager. Example: every40Until(120) is {0, 40, 80, 120}.
    static std::vector<int32_t> every40Until(int32_t last) {
        std::vector<int32_t> times;
        for (int32_t t = 0; t <= last; t += 40)
            times.push_back(t);
        return times;
    }
};

TEST_F(SampleSpriteTest, AFiniteLengthEndsWithTheFirstFrameBeyondIt) {
    // Length 100 at depth 7: frames at 0, 40 and 80, then 120, the first frame beyond 100, which
    // makes four captures.
    manager.sampleSprite(&exporter, 100, 7);
    EXPECT_EQ(exporter.definedAt, 7);
    EXPECT_EQ(container->times, every40Until(120));
    EXPECT_EQ(exporter.captures, 4);
}

TEST_F(SampleSpriteTest, ALengthOfZeroGivesTwoFrames) {
    // Even a length of 0 samples time 0 and the next frame at 40.
    manager.sampleSprite(&exporter, 0, 0);
    EXPECT_EQ(container->times, every40Until(40));
}

TEST_F(SampleSpriteTest, ANegativeLengthDefinesButRecordsNoFrame) {
    // With -1 the exporter is still defined at depth 2, but no time is sampled.
    manager.sampleSprite(&exporter, -1, 2);
    EXPECT_EQ(exporter.definedAt, 2);
    EXPECT_TRUE(container->times.empty());
    EXPECT_EQ(exporter.captures, 0);
}

TEST_F(SampleSpriteTest, AnEndlessSpriteRunsThreeFramesPastItsLastScript) {
    addFadeEndingAt(1000);
    // The fade's end of 1000 is the latest start-of-scene end, and the expected times run three 40
    // ms frames past it.
    manager.sampleSprite(&exporter, SwfProductionManager::kEndless, 3);
    // k = 25, length 1080: the frames at 0 ... 1120.
    EXPECT_EQ(container->times, every40Until(1120));
    EXPECT_EQ(exporter.captures, 29);
}

TEST_F(SampleSpriteTest, AnEndlessSpriteWithoutScriptsGetsFourFrames) {
    // With no script the latest end is 0, and three frames past it reach 120, which makes four
    // frames.
    manager.sampleSprite(&exporter, SwfProductionManager::kEndless, 1);
    EXPECT_EQ(container->times, every40Until(120));
}

// An exporter whose sprite shows a frame at every capture, as one whose element changes in
// every frame does.
class ShowingExporter : public CountingExporter {
public:
    using CountingExporter::CountingExporter;
    SwfSprite sprite;
    // Every capture adds one show frame, so the sprite's frame count follows the number of
    // captures.
    void captureFrame() override { sprite.add(std::make_unique<SwfShowFrame>()); }
};

TEST_F(SampleSpriteTest, AnOverlongTimelineIsCutSoThatTheClosedSpriteFitsTheMovie) {
    ShowingExporter showing(container);
    // One below kEndless is taken as a finite length too long for the movie: the warning reports a
    // cut after 65533 frames, while the closed sprite is expected to count 65535.
    manager.sampleSprite(&showing, SwfProductionManager::kEndless - 1, 0);
    showing.sprite.close();
    EXPECT_EQ(showing.sprite.frameCount(), 65535);
    ASSERT_EQ(manager.warningCount(), 1);
    EXPECT_NE(manager.getWarnings()[0].find("was cut after 65533 frames"), std::string::npos)
        << manager.getWarnings()[0];
}

TEST(ScriptEndTimeVisitor, FindsTheLatestEndOfTheEventOnly) {
    auto *container = new TimedContainer();
    const struct {
        TriggerEvent event;
        int32_t end;
    } scripts[] = {{TriggerEvent::StartOfScene, 700},
                   {TriggerEvent::StartOfScene, 1300},
                   {TriggerEvent::MouseClicked, 5000}};
    // One rectangle per script, so that no track moves a script to make room.
    for (const auto &s : scripts) {
        auto *rectangle = new RectangleActor(0, 0, 0, 10, 10);
        container->appendChild(rectangle);
        auto *fade = new AttributeScript(AttributeKind::Intensity);
        fade->setTarget(rectangle);
        fade->setStartTime(0);
        fade->setEndTime(s.end);
        ASSERT_TRUE(rectangle->addScript(s.event, fade));
    }
    // Only scripts of the visitor's event count: 1300 is the later of the two start-of-scene ends,
    // and the mouse-click script's 5000 is ignored.
    ScriptEndTimeVisitor startOfScene(TriggerEvent::StartOfScene);
    container->accept(startOfScene);
    EXPECT_EQ(startOfScene.endTime(), 1300);
    // No script uses this event, so the end time stays 0.
    ScriptEndTimeVisitor mouseUp(TriggerEvent::MouseUp);
    container->accept(mouseUp);
    EXPECT_EQ(mouseUp.endTime(), 0);
    container->destroy();
}

} // namespace
