// An actor with a path given an effect, in a layer, in a group and in the common foreground
// layer: its path stays where the user made it on the stage when the effect wraps it, the stage
// shows the same before saving and after the design is saved and opened again, and removing the
// last effect (or ungrouping the effect actor) gives the actor and its path back where they were.

#include "BallDesign.h"
#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/effects/EffectActor.h"
#include "document/effects/WaveEffect.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/ModelVisitor.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "stage/ActorIcon.h"
#include "stage/CompositeActorIcon.h"
#include "stage/EffectCommands.h"
#include "stage/MessageBoxFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace effectcommand;

enum class Phase { Arrival, View, Departure };

struct WrapCase {
    const char *name;
    Placement placement;
    Phase phase;
    // The effect actor is ended by "Ungroup..." from its menu instead of removing its effect.
    bool ungrouped = false;
};

// Where the actor and its path stand: its container and place there, its position, the
// stage positions of its waypoints, and the stage rectangles of the waypoint markers.
struct Standing {
    ActorContainer *container = nullptr;
    uint32_t index = 0;
    int16_t x = 0, y = 0;
    std::string waypoints;
    std::string markers;
};

Standing standingOf(StageFixture &stage, Actor *actor) {
    Standing s;
    s.container = actor->getContainer();
    if (s.container)
        s.container->containsActor(actor, &s.index);
    actor->getPosition(s.x, s.y);
    s.waypoints = waypointsOnStage(actor);
    s.markers = waypointMarkersOn(stage);
    return s;
}

void expectStandsAsBefore(const Standing &before, const Standing &now, const std::string &what) {
    EXPECT_EQ(now.waypoints, before.waypoints) << what << ": waypoints on the stage";
    EXPECT_EQ(now.markers, before.markers) << what << ": waypoint markers";
}

class WrappedPathTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedPathTest, ThePathStaysWhereItWasMadeThroughWrapSaveReopenAndUnwrap) {
    ModelClassFactory::install();
    platform::ScopedRecordingMessages messages;
    const WrapCase &c = GetParam();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("kivo-wrapped-path-" + std::to_string(::getpid()) + "-" + c.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "wrapped.kvd").string();

    StageFixture stage(400, 300);
    showBallDesign(stage, c.placement);
    if (HasFatalFailure())
        return;
    Actor *ball = findBall(stage);
    ASSERT_NE(ball, nullptr);
    const Standing before = standingOf(stage, ball);
    ASSERT_EQ(std::count(before.markers.begin(), before.markers.end(), '['), 3)
        << "two own steps and the lamp's";
    const std::vector<platform::Canvas> unwrappedStage = stoppedAt(stage, kPhaseTimes);

    // The effect, from the actor's menu on the stage, once the ball's own steps have ended.
    stage.manager.setCurrentTime(2500);
    ActorIcon *icon = findActorIconGroup(ball);
    ASSERT_NE(icon, nullptr);
    const int32_t command =
        c.phase == Phase::Departure ? kDepartureFirst + kSlide : kArrivalFirst + kSlide;
    ASSERT_EQ(icon->doCommand(stage.core, command), Icon::kCommandIconGone);
    auto *effectActor = dynamic_cast<EffectActor *>(ball->getContainer());
    ASSERT_NE(effectActor, nullptr);
    if (c.phase == Phase::View) {
        effectActor->setEffect(1, new WaveEffect());
        effectActor->effectsChanged();
    }
    expectStandsAsBefore(before, standingOf(stage, ball), "wrapped");
    EXPECT_EQ(undoCount(), 0u) << "the wrap is not undone";
    const std::vector<platform::Canvas> wrappedStage = stoppedAt(stage, kPhaseTimes);
    stage.core->undo();
    expectSameStage(wrappedStage, stoppedAt(stage, kPhaseTimes), kPhaseTimes, "after Undo");

    saveAndReopen(stage, path);
    if (HasFatalFailure())
        return;
    ball = findBall(stage);
    ASSERT_NE(ball, nullptr);
    expectStandsAsBefore(before, standingOf(stage, ball), "reopened");
    expectSameStage(wrappedStage, stoppedAt(stage, kPhaseTimes), kPhaseTimes, "reopened");

    // The last effect removed, or the effect actor ungrouped, from the effect actor's menu.
    effectActor = dynamic_cast<EffectActor *>(ball->getContainer());
    ASSERT_NE(effectActor, nullptr);
    if (c.phase == Phase::View) {
        effectActor->setEffect(1, nullptr);
        effectActor->effectsChanged();
    }
    ActorIcon *effectIcon = findActorIconGroup(effectActor);
    ASSERT_NE(effectIcon, nullptr);
    const int32_t remove =
        c.phase == Phase::Departure ? kDepartureFirst + kRemove : kArrivalFirst + kRemove;
    stage.manager.setCurrentTime(2500);
    stage.window.answers = {messagebox::kAnswerYes};
    ASSERT_EQ(
        effectIcon->doCommand(stage.core, c.ungrouped ? CompositeActorIcon::kUngroupId : remove),
        Icon::kCommandIconGone);
    const Standing after = standingOf(stage, ball);
    EXPECT_EQ(after.index, before.index) << "back in its place among its container's actors";
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(dynamic_cast<EffectActor *>(after.container), nullptr);
    expectStandsAsBefore(before, after, "unwrapped");
    expectSameStage(unwrappedStage, stoppedAt(stage, kPhaseTimes), kPhaseTimes,
                    "unwrapped after reopening");

    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, WrappedPathTest,
    ::testing::Values(WrapCase{"layer_arrival", Placement::Layer, Phase::Arrival},
                      WrapCase{"layer_view", Placement::Layer, Phase::View},
                      WrapCase{"layer_departure", Placement::Layer, Phase::Departure},
                      WrapCase{"group_arrival", Placement::Group, Phase::Arrival},
                      WrapCase{"group_view", Placement::Group, Phase::View},
                      WrapCase{"group_departure", Placement::Group, Phase::Departure},
                      WrapCase{"common_arrival", Placement::CommonLayer, Phase::Arrival},
                      WrapCase{"common_view", Placement::CommonLayer, Phase::View},
                      WrapCase{"common_departure", Placement::CommonLayer, Phase::Departure},
                      WrapCase{"layer_arrival_ungrouped", Placement::Layer, Phase::Arrival, true},
                      WrapCase{"group_view_ungrouped", Placement::Group, Phase::View, true},
                      WrapCase{"common_departure_ungrouped", Placement::CommonLayer,
                               Phase::Departure, true}),
    [](const ::testing::TestParamInfo<WrapCase> &info) { return std::string(info.param.name); });

} // namespace
