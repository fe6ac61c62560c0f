// The studio playing an effect actor whose target fades by a script of its own: stopped, the stage
// shows the target in place as it is initially at every time; played, the stage shows the
// actors that the effect generated, which agree with the stopped stage between the arrival and
// the departure. A wizard cancelled on a new actor leaves the stage as it was.

#include "document/effects/EffectActor.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/TriggerEvent.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "sequencer/window/SequencerPane.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/StagePane.h"

#include "../../gui/DialogInput.h"
// The fixture reaches the frame and the panes through the headers above.
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

using studio_window_test::StudioWindowFixture;

namespace {

using platform::Point;
using platform::rgb;

const uint32_t kRed = rgb(200, 0, 0);
const uint32_t kWhite = rgb(255, 255, 255);
const uint32_t kGreen = rgb(0, 160, 0);
// Near the ellipse's middle, beside the grid's dot there (the stage draws the grid's dots over
// the actors every 10 pixels).
const Point kMiddle{162, 92};
// Inside the lamp, beside the grid's dots.
const Point kLamp{33, 33};

// One scene of 6 s on a white page: a red ellipse that fades out by its own script over the first
// second, under a departure effect that slides it out to the left over the last two seconds; and
// a green lamp hidden at first that an action shows at the scene's start, as an effect shows
// the actors it generates.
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
            auto *lamp = new RectangleActor(kGreen, 20, 20, 30, 30);
            lamp->setName("Lamp");
            lamp->setInitiallyShown(false);
            scene->getMainLayer()->appendChild(lamp);
            lamp->addShowHide(0, true, TriggerEvent::StartOfScene);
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
// copies that play), then slides out; stopped, at the start, after playing into the slide-out
// or set to a time by the time scale or the stepping commands, the stage shows it in place,
// opaque (its own fade is not played while it is wrapped).
TEST_F(KivoEffectPlayTest, StoppedTheTargetStandsInPlaceAndPlayedTheEffectShows) {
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
    // Into the slide-out: the copy leaves the ellipse's place.
    int32_t goneAt = -1;
    platform::Application::pumpUntil(
        [&] {
            const int32_t now = manager.getCurrentTime();
            if (now >= 4400 && stagePixel(kMiddle) != kRed)
                goneAt = now;
            return goneAt >= 0 || now >= 5900;
        },
        8000);
    EXPECT_GE(goneAt, 4400) << "sliding out while playing";
    ASSERT_TRUE(app->doCommand(cm::kStop));
    EXPECT_TRUE(stageShows(kMiddle, kRed)) << "stopped at " << manager.getCurrentTime();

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
    // Two seconds on, into the slide-out.
    ASSERT_TRUE(app->doCommand(cm::kForwardOneSecond));
    ASSERT_TRUE(app->doCommand(cm::kForwardOneSecond));
    EXPECT_EQ(manager.getCurrentTime(), 5000);
    EXPECT_TRUE(stageShows(kMiddle, kRed)) << "stepped to 5 s";
    if (HasFailure())
        keepEvidence("kivo-effect-stepped");
}

// A new menu shows on the stage while its wizard runs; Cancel takes it away and leaves the
// stage as it was, the lamp that the scene's start shows still shown.
TEST_F(KivoEffectPlayTest, CancellingANewMenuWizardLeavesTheStageAsItWas) {
    ASSERT_TRUE(stageShows(kLamp, kGreen)) << "shown at the start";
    ASSERT_TRUE(stageShows(kMiddle, kRed));
    const platform::WindowImage before = stageImage();

    platform::ScriptedUser user;
    const auto cancel = [] {
        platform::focusShownWindow("Menu Wizard");
        gui_test::clickControlCentre(platform::kIdCancel);
    };
    auto last = std::make_shared<std::chrono::steady_clock::time_point>();
    user.when(
            "the wizard", [] { return platform::windowReady("Menu Wizard"); },
            [cancel, last] {
                cancel();
                *last = std::chrono::steady_clock::now();
            })
        .when(
            "the wizard closed",
            [cancel, last] {
                if (!platform::windowShown("Menu Wizard"))
                    return true;
                // A click the wizard did not take yet is made again.
                if (std::chrono::steady_clock::now() - *last > std::chrono::seconds(2)) {
                    cancel();
                    *last = std::chrono::steady_clock::now();
                }
                return false;
            },
            [] {});
    user.start();
    EXPECT_TRUE(windows->frame().runCommand(cm::kMenuWizard));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() && !platform::Dialog::running(); }, user.wholePatienceMs()))
        << "gave up at: " << user.gaveUpAt();

    bool same = false;
    platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage after = stageImage();
            same = after.width == before.width && after.height == before.height &&
                   after.pixels == before.pixels;
            return same;
        },
        3000);
    EXPECT_TRUE(same) << "the stage as before the wizard";
    EXPECT_EQ(stagePixel(kLamp), kGreen) << "the lamp still shown";
    EXPECT_EQ(stagePixel(kMiddle), kRed) << "the ellipse in place";
    if (HasFailure()) {
        keepEvidence("kivo-wizard-cancelled");
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        before.savePng(std::string(KIVO_GUI_ARTEFACTS) + "/kivo-wizard-before.png");
    }
}
