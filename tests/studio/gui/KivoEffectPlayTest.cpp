// The studio playing an effect actor whose target fades by a script of its own: the stage shows
// the same at a time whether the simulator played up to it or the user set the time there.

#include "document/effects/EffectActor.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/EllipseActor.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/TriggerEvent.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/SyntheticInput.h"
#include "sequencer/window/SequencerPane.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/StagePane.h"

// The fixture reaches the frame and the panes through the headers above.
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using studio_window_test::StudioWindowFixture;

namespace {

using platform::Point;
using platform::rgb;

const uint32_t kRed = rgb(200, 0, 0);
const uint32_t kWhite = rgb(255, 255, 255);
// The ellipse's middle, and a point left of it that the slide-out passes.
const Point kMiddle{160, 90};

// One scene of 6 s on a white page: a red ellipse that fades out by its own script over the first
// second, under a departure effect that slides it out to the left over the last two seconds.
class KivoEffectPlayTest : public StudioWindowFixture {
protected:
    void SetUp() override {
        design = folder.file("ownfade.kvd");
        {
            ProductionManager maker;
            maker.setProduction(maker.newProduction());
            Production *production = maker.getProduction();
            production->setPlayerSize(320, 200);
            Scene *scene = production->sceneAt(0);
            scene->setDuration(6000);
            scene->setBackgroundColor(kWhite);
            auto *ellipse = new EllipseActor(kRed, 120, 65, 80, 50);
            ellipse->setName("Ball");
            scene->getMainLayer()->appendChild(ellipse);
            auto *fade = new AttributeScript(AttributeKind::Intensity);
            fade->setTargetValue(0);
            fade->setStartTime(0);
            fade->setEndTime(1000);
            fade->setTarget(ellipse);
            ASSERT_TRUE(ellipse->addScript(TriggerEvent::StartOfScene, fade));
            EffectActor *effectActor = EffectActor::wrap(ellipse);
            ASSERT_NE(effectActor, nullptr);
            auto *slide = new SlideEffect(nullptr);
            slide->setMode(0);
            effectActor->setEffect(2, slide);
            effectActor->rebuild();
            maker.setFilePath(design);
            ASSERT_TRUE(maker.save(false));
        }
        startStudio();
    }

    uint32_t stagePixel(Point logical) {
        const Point p = toClient(logical);
        return stageImage().at(p.x, p.y);
    }
};

} // namespace

// Played, the ellipse stands opaque until the slide-out (its own fade goes into none of the
// copies that play); set to a time by the time scale or the stepping commands, the stage shows
// the same; stopped at a time in the slide-out, the stage equals the one stepped to that time.
TEST_F(KivoEffectPlayTest, PlayingAndSteppingToATimeShowTheSameStage) {
    StudioProductionManager &manager = app->productionManager();
    ASSERT_TRUE(stageShows(kMiddle, kRed)) << "at the start";

    ASSERT_TRUE(app->doCommand(cm::kPlay));
    // Past its own fade's end and up to the slide-out (1.2 s to 4 s) the time moves on with the
    // clock and the stage is painted at every tick: the ellipse stays opaque.
    int32_t seenAt = -1;
    platform::Application::pumpUntil(
        [&] {
            const int32_t now = manager.getCurrentTime();
            if (now < 1200 || now >= 4000 || stagePixel(kMiddle) != kRed)
                return now >= 4000;
            seenAt = now;
            return true;
        },
        8000);
    EXPECT_GE(seenAt, 1200) << "opaque while playing, up to " << manager.getCurrentTime();
    // Into the slide-out.
    ASSERT_TRUE(
        platform::Application::pumpUntil([&] { return manager.getCurrentTime() >= 4400; }, 8000));
    ASSERT_TRUE(app->doCommand(cm::kStop));
    const int32_t stoppedAt = manager.getCurrentTime();
    platform::Application::pumpUntil([] { return false; }, 300);
    const platform::WindowImage played = stageImage();

    // The time scale, clicked at 2 s (80 pixels a second).
    SequencerPane &pane = windows->sequencer();
    platform::DrawingWindow &ruler = pane.timeScaleWindow();
    platform::SyntheticInput::click(ruler.clientToScreen({160, 10}));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return manager.getCurrentTime() == 2000 && !ruler.hasCapture(); }, 3000));
    EXPECT_TRUE(stageShows(kMiddle, kRed)) << "stepped to 2 s by the time scale";
    // One second on by the simulator's command.
    ASSERT_TRUE(app->doCommand(cm::kForwardOneSecond));
    EXPECT_EQ(manager.getCurrentTime(), 3000);
    EXPECT_TRUE(stageShows(kMiddle, kRed)) << "stepped to 3 s";

    // Where playing stopped in the slide-out, stepped to again.
    manager.refreshScene();
    manager.setCurrentTime(stoppedAt);
    bool same = false;
    platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage stepped = stageImage();
            same = stepped.width == played.width && stepped.height == played.height &&
                   stepped.pixels == played.pixels;
            return same;
        },
        3000);
    EXPECT_TRUE(same) << "stopped at " << stoppedAt << " ms after playing";
    EXPECT_NE(stagePixel(kMiddle), kRed) << "sliding out";
    if (HasFailure()) {
        keepEvidence("kivo-effect-stepped");
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        played.savePng(std::string(KIVO_GUI_ARTEFACTS) + "/kivo-effect-played.png");
    }
}
