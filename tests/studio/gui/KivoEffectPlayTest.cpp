// The studio playing an effect actor whose target fades by a script of its own: stopped, the stage
// shows the target in place as it is initially at every time; played, the stage shows the
// actors that the effect generated, which agree with the stopped stage between the arrival and
// the departure. A wizard cancelled on a new actor leaves the stage as it was. An actor with a
// path given an effect from its menu shows its path where it was made, the same after the
// design is saved and opened again from the recent files, and has it there again when the
// effect is removed. A drag of the effect actor is one step that Undo and Redo take back and
// forth. Grouped with another actor, the actor's path shows at once as the reopened design
// shows it, also when the group's move is undone and redone.

#include "didavude/undo/ChangeManager.h"
#include "document/effects/EffectActor.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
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
#include "stage/StageRoduzCore.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/StagePane.h"

#include "../../gui/DialogInput.h"
// The fixture reaches the frame and the panes through the headers above.
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

struct BallPlace {
    int16_t x, y, width, height;
};

// Saves a design of one scene of 6 s on a white page of the size, with a red ellipse named "Ball"
// at the place in its main layer; `build` adds the rest.
void saveBallDesign(const std::string &path, int16_t pageWidth, int16_t pageHeight, BallPlace place,
                    const std::function<void(Scene *, EllipseActor *)> &build) {
    ProductionManager maker;
    maker.setProduction(maker.newProduction());
    Production *production = maker.getProduction();
    production->setPlayerSize(pageWidth, pageHeight);
    Scene *scene = production->sceneAt(0);
    scene->setDuration(6000);
    scene->setBackgroundColor(kWhite);
    auto *ball = new EllipseActor(kRed, place.x, place.y, place.width, place.height);
    ball->setName("Ball");
    scene->getMainLayer()->appendChild(ball);
    build(scene, ball);
    if (::testing::Test::HasFatalFailure())
        return;
    maker.setFilePath(path);
    ASSERT_TRUE(maker.save(false));
}

// One scene of 6 s on a white page: a red ellipse that fades out by its own script over the first
// second, under a departure effect that slides it out to the left over the last two seconds; and
// a green lamp hidden at first that an action shows at the scene's start, as an effect shows
// the actors it generates.
class KivoEffectPlayTest : public StudioWindowFixture {
protected:
    void SetUp() override {
        design = folder.file("ownfade.kvd");
        saveBallDesign(design, 320, 200, {120, 65, 80, 50},
                       [](Scene *scene, EllipseActor *ellipse) {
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
                       });
        if (HasFatalFailure())
            return;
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

namespace {

// A 400 x 300 white page with a red ball at (200, 100) that moves to (20, 180) in its first
// second: its path runs down to the left.
class KivoWrappedPathTest : public StudioWindowFixture {
protected:
    // More of the design, beside the ball.
    virtual void addToDesign(Scene *) {}

    void SetUp() override {
        design = folder.file("path.kvd");
        saveBallDesign(design, 400, 300, {200, 100, 40, 30},
                       [this](Scene *scene, EllipseActor *ball) {
                           auto *step = new WaypointScript(20, 180, 40, 30);
                           step->setTarget(ball);
                           step->setStartTime(0);
                           step->setEndTime(1000);
                           ASSERT_TRUE(ball->addScript(TriggerEvent::StartOfScene, step));
                           addToDesign(scene);
                       });
        if (HasFatalFailure())
            return;
        startStudio();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(platform::focusShownWindow(windows->frame().window().caption()));
    }

    // The wrapped ball, once an effect actor holds it; null when none does within 3 s.
    Actor *wrappedBall() {
        Actor *found = nullptr;
        platform::Application::pumpUntil(
            [&] {
                Scene *scene = app->productionManager().getCurrentScene();
                for (Actor *actor : scene->getMainLayer()->getChildren())
                    if (auto *effectActor = dynamic_cast<EffectActor *>(actor))
                        found = effectActor->getTarget();
                return found != nullptr;
            },
            3000);
        return found;
    }

    // Clicks an empty spot of the page, so that nothing is selected, and gives the stage once it
    // shows the expected picture (when one is given; at most 3 s) or once nothing is selected.
    platform::WindowImage deselectedStage(const platform::WindowImage *expected = nullptr) {
        platform::Application::pumpUntil(platform::inputSettled, 5000);
        platform::SyntheticInput::click(toScreen({373, 23}));
        platform::Application::pumpUntil(
            [&] { return app->productionManager().stageRoduzCore->selection.empty(); }, 3000);
        platform::WindowImage shown = stageImage();
        if (expected)
            platform::Application::pumpUntil(
                [&] {
                    shown = stageImage();
                    return same(shown, *expected);
                },
                3000);
        return shown;
    }

    static bool same(const platform::WindowImage &a, const platform::WindowImage &b) {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    }

    // A press at a logical point of the stage, moves in steps and a release at another.
    void dragOnStage(Point from, Point to) {
        platform::Application::pumpUntil(platform::inputSettled, 5000);
        platform::SyntheticInput::moveMouse(toScreen(from));
        platform::SyntheticInput::pressLeft();
        for (int step = 1; step <= 6; ++step)
            platform::SyntheticInput::moveMouse(toScreen(
                {from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6}));
        platform::SyntheticInput::releaseLeft();
    }

    // Save, New and the design opened again from the recent files.
    void saveAndReopen() {
        ASSERT_TRUE(app->doCommand(cm::kSave));
        ASSERT_FALSE(getSubjectChangedFlag());
        ASSERT_TRUE(app->doCommand(cm::kNew));
        ASSERT_EQ(studio_window_test::actorCount(*app), 0u);
        ASSERT_TRUE(app->doCommand(cm::kRecentFile));
        ASSERT_EQ(app->productionManager().getFilePath(), design);
    }

    void
    keepPictures(const std::string &name,
                 const std::vector<std::pair<std::string, const platform::WindowImage *>> &all) {
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        for (const auto &picture : all)
            picture.second->savePng(std::string(KIVO_GUI_ARTEFACTS) + "/" + name + "-" +
                                    picture.first + ".png");
    }

    // Where two pictures of the stage differ off the frames of the path's markers (the ball's
    // start point, with the mark in its corner, and its waypoint), which an effect actor's target
    // draws without: the count of such pixels and the first of them in stage coordinates.
    std::string differencesOffTheMarkersFrames(const platform::WindowImage &a,
                                               const platform::WindowImage &b) {
        if (a.width != b.width || a.height != b.height)
            return "sizes differ";
        const platform::Rect frames[] = {{200, 100, 240, 130}, {20, 180, 60, 210}};
        auto onFrame = [&](int32_t x, int32_t y) {
            for (const platform::Rect &r : frames) {
                const bool inside =
                    x >= r.left - 1 && x <= r.right && y >= r.top - 1 && y <= r.bottom;
                const bool nearEdge =
                    x <= r.left || x >= r.right - 1 || y <= r.top || y >= r.bottom - 1;
                if (inside && nearEdge)
                    return true;
            }
            // The start point's mark in its frame's corner.
            return x >= 200 && x < 207 && y >= 100 && y < 107;
        };
        const Point origin = toClient({0, 0});
        int count = 0;
        std::string first;
        for (int32_t y = 0; y < a.height; ++y) {
            for (int32_t x = 0; x < a.width; ++x) {
                if (a.at(x, y) == b.at(x, y) || onFrame(x - origin.x, y - origin.y))
                    continue;
                if (count++ == 0)
                    first = " first at (" + std::to_string(x - origin.x) + ", " +
                            std::to_string(y - origin.y) + ")";
            }
        }
        return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
    }
};

} // namespace

// Stopped at the start, the stage shows the ball with its path line and its waypoint's marker.
// After "Slide in/Scale..." from its menu it shows the same (the markers of a wrapped actor's path
// drawn without their frames: they are not edited there), the same again after Save, New and the
// design opened again from the recent files, and after the effect's "Remove" exactly what it
// showed at first.
TEST_F(KivoWrappedPathTest, ThePathStaysWhereItWasMadeThroughSaveReopenAndRemovingTheEffect) {
    // Inside the ball, beside the grid's dots.
    const Point ball{222, 117};
    ASSERT_TRUE(stageShows(ball, kRed));
    const platform::WindowImage before = deselectedStage();

    platform::ScriptedUser none;
    ASSERT_TRUE(chooseFromStageMenu(ball, {"Arrival Effect", "Slide in/Scale..."}, none));
    ASSERT_NE(wrappedBall(), nullptr);
    const platform::WindowImage wrapped = deselectedStage();
    EXPECT_EQ(differencesOffTheMarkersFrames(before, wrapped), "")
        << "the ball and its path as before the effect";

    saveAndReopen();
    if (HasFatalFailure())
        return;
    ASSERT_NE(wrappedBall(), nullptr);
    const platform::WindowImage reopened = deselectedStage(&wrapped);
    EXPECT_TRUE(same(wrapped, reopened)) << "the stage as before saving";

    ASSERT_TRUE(chooseFromStageMenu(ball, {"Arrival Effect", "Remove"}, none));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return studio_window_test::actorNamed(*app, "Ball") != nullptr; }, 3000));
    const platform::WindowImage unwrapped = deselectedStage(&before);
    EXPECT_TRUE(same(before, unwrapped)) << "the stage as before the effect was given";
    if (HasFailure()) {
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        const std::string artefacts = std::string(KIVO_GUI_ARTEFACTS) + "/kivo-wrapped-path-";
        before.savePng(artefacts + "before.png");
        wrapped.savePng(artefacts + "wrapped.png");
        reopened.savePng(artefacts + "reopened.png");
        unwrapped.savePng(artefacts + "unwrapped.png");
    }
}

// A dragged effect actor is one step: Edit > Undo puts it, its copies and its path back, and the
// stage shows what it showed before the drag; Redo the same after it.
TEST_F(KivoWrappedPathTest, ADraggedEffectActorIsOneStepThatUndoAndRedoTakeBackAndForth) {
    const Point ball{222, 117};
    ASSERT_TRUE(stageShows(ball, kRed));
    platform::ScriptedUser none;
    ASSERT_TRUE(chooseFromStageMenu(ball, {"Arrival Effect", "Slide in/Scale..."}, none));
    Actor *target = wrappedBall();
    ASSERT_NE(target, nullptr);
    Actor *effectActor = target->getContainer();
    const platform::WindowImage before = deselectedStage();

    // A click selects the effect actor; a press away from it (not taken as a second click)
    // drags it by (30, 20).
    platform::SyntheticInput::click(toScreen({212, 110}));
    StageRoduzCore *core = windows->stage().stageCore();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(
        platform::Application::pumpUntil([&] { return core->selection.size() == 1; }, 3000));
    dragOnStage({228, 122}, {258, 142});
    auto positionIs = [&](int16_t x, int16_t y) {
        int16_t ex = 0, ey = 0;
        effectActor->getPosition(ex, ey);
        return ex == x && ey == y;
    };
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return positionIs(230, 120); }, 3000));
    const platform::WindowImage moved = deselectedStage();
    EXPECT_FALSE(same(before, moved));

    ChangeManager *changes = windows->stage().changes();
    ASSERT_NE(changes, nullptr);
    ASSERT_TRUE(changes->canUndo()) << "Edit > Undo is grey";
    platform::SyntheticInput::pressWithControl('z');
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return positionIs(200, 100); }, 3000));
    const platform::WindowImage undone = deselectedStage(&before);
    EXPECT_TRUE(same(before, undone)) << "the stage as before the drag";

    ASSERT_TRUE(changes->canRedo()) << "Edit > Redo is grey";
    platform::SyntheticInput::pressWithControl('y');
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return positionIs(230, 120); }, 3000));
    const platform::WindowImage redone = deselectedStage(&moved);
    EXPECT_TRUE(same(moved, redone)) << "the stage as after the drag";
    if (HasFailure())
        keepPictures(
            "kivo-effect-drag",
            {{"before", &before}, {"moved", &moved}, {"undone", &undone}, {"redone", &redone}});
}

namespace {

// The ball of the path test and a blue lamp at (310, 50).
class KivoGroupPathTest : public KivoWrappedPathTest {
protected:
    void addToDesign(Scene *scene) override {
        auto *lamp = new RectangleActor(rgb(0, 0, 200), 310, 50, 60, 25);
        lamp->setName("Lamp");
        scene->getMainLayer()->appendChild(lamp);
    }
};

} // namespace

// Ball and lamp selected by a band drawn around them and grouped from the Arrange menu: the
// ball's path line and its waypoint's marker show at once, as they do once the design is saved
// and opened again; a move of the group, undone and redone, takes them along.
TEST_F(KivoGroupPathTest, AGroupShowsItsMembersPathAsTheReopenedDesignDoes) {
    ASSERT_TRUE(stageShows({222, 117}, kRed));
    StageRoduzCore *core = windows->stage().stageCore();
    ASSERT_NE(core, nullptr);
    dragOnStage({8, 30}, {392, 240});
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return core->selection.size() == 2; }, 3000))
        << core->selection.size() << " selected";
    ASSERT_TRUE(windows->frame().runCommand(cm::kGroup));
    ActorGroup *group = nullptr;
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] {
            Scene *scene = app->productionManager().getCurrentScene();
            const auto &actors = scene->getMainLayer()->getChildren();
            group = actors.size() == 1 ? dynamic_cast<ActorGroup *>(actors.front()) : nullptr;
            return group != nullptr;
        },
        3000));
    const platform::WindowImage grouped = deselectedStage();

    // The group moved by (20, 20) by its frame's inside, away from its members, and back.
    platform::SyntheticInput::click(toScreen({300, 100}));
    ASSERT_TRUE(
        platform::Application::pumpUntil([&] { return core->selection.size() == 1; }, 3000));
    dragOnStage({290, 105}, {310, 125});
    int16_t gx = 0, gy = 0;
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            group->getPosition(gx, gy);
            return gx == 220 && gy == 70;
        },
        3000))
        << gx << ", " << gy;
    const platform::WindowImage moved = deselectedStage();
    platform::SyntheticInput::pressWithControl('z');
    const platform::WindowImage undone = deselectedStage(&grouped);
    EXPECT_TRUE(same(grouped, undone)) << "the move undone";
    platform::SyntheticInput::pressWithControl('y');
    const platform::WindowImage redone = deselectedStage(&moved);
    EXPECT_TRUE(same(moved, redone)) << "the move redone";
    platform::SyntheticInput::pressWithControl('z');
    deselectedStage(&grouped);

    saveAndReopen();
    if (HasFatalFailure())
        return;
    const platform::WindowImage reopened = deselectedStage(&grouped);
    EXPECT_TRUE(same(grouped, reopened)) << "the stage as after grouping";
    if (HasFailure())
        keepPictures("kivo-group-path", {{"grouped", &grouped},
                                         {"moved", &moved},
                                         {"undone", &undone},
                                         {"redone", &redone},
                                         {"reopened", &reopened}});
}
