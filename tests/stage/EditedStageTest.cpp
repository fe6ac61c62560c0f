// Every edit that changes what runs on an actor leaves the stage as the saved design shows it
// once reopened and stepped to the same time: path lines, waypoint markers and actors.

#include "BallDesign.h"
#include "StageTestSupport.h"

#include "../TestNames.h"
#include "../document/DocumentTestSupport.h"
#include "document/effects/EffectActor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ActorGroup.h"
#include "platform/MessageService.h"
#include "stage/ActorIcon.h"
#include "stage/CompositeActorIcon.h"
#include "stage/EffectCommands.h"
#include "stage/MessageBoxFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace effectcommand;

enum class Edit { Group, Ungroup, Wrap, Unwrap, Paste, Delete };

struct EditCase {
    const char *name;
    Placement placement;
    // Before the edit: the ball wrapped in an effect actor (arrival), then grouped with the lamp.
    bool wrapped;
    bool grouped;
    Edit edit;
};

// The actor that stands in the ball's place in its layer or group: its effect actor, if any.
Actor *outerBall(StageFixture &stage) {
    Actor *ball = findBall(stage);
    auto *effectActor = ball ? dynamic_cast<EffectActor *>(ball->getContainer()) : nullptr;
    return effectActor ? effectActor : ball;
}

void select(StageFixture &stage, const std::vector<Actor *> &actors) {
    stage.core->selection.deselectAll();
    for (Actor *actor : actors) {
        ActorIcon *icon = findActorIconGroup(actor);
        ASSERT_NE(icon, nullptr);
        stage.core->selection.setSelection(icon, true);
    }
}

// Arrival Effect > Slide in/Scale... from the ball's menu.
void wrapBall(StageFixture &stage) {
    ActorIcon *icon = findActorIconGroup(findBall(stage));
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->doCommand(stage.core, kArrivalFirst + kSlide), Icon::kCommandIconGone);
}

// Shift+click on the ball (or its effect actor) and the lamp, Arrange > Group.
void groupBallAndLamp(StageFixture &stage) {
    select(stage, {outerBall(stage), findNamed(stage, kLampName)});
    stage.core->groupSelection();
    ASSERT_NE(dynamic_cast<ActorGroup *>(outerBall(stage)->getContainer()), nullptr);
}

void edit(StageFixture &stage, Edit what) {
    switch (what) {
    case Edit::Group:
        groupBallAndLamp(stage);
        break;
    case Edit::Ungroup:
        select(stage, {outerBall(stage)->getContainer()});
        stage.window.answers = {messagebox::kAnswerYes};
        stage.core->ungroupSelection();
        ASSERT_EQ(dynamic_cast<ActorGroup *>(outerBall(stage)->getContainer()), nullptr);
        break;
    case Edit::Wrap:
        wrapBall(stage);
        break;
    case Edit::Unwrap: {
        ActorIcon *icon = findActorIconGroup(outerBall(stage));
        ASSERT_NE(icon, nullptr);
        stage.window.answers = {messagebox::kAnswerYes};
        ASSERT_EQ(icon->doCommand(stage.core, kArrivalFirst + kRemove), Icon::kCommandIconGone);
        break;
    }
    case Edit::Paste: {
        // The ball's effect actor, or the group that holds it, copied and pasted.
        Actor *outer = outerBall(stage);
        auto *group = dynamic_cast<ActorGroup *>(outer->getContainer());
        select(stage, {group ? static_cast<Actor *>(group) : outer});
        ASSERT_TRUE(stage.core->copySelection(false));
        stage.core->pasteActors(nullptr);
        break;
    }
    case Edit::Delete:
        // The lamp goes, and with it its step that moves the ball.
        select(stage, {findNamed(stage, kLampName)});
        stage.window.answers = {messagebox::kAnswerOk};
        stage.core->deleteSelection();
        ASSERT_EQ(findNamed(stage, kLampName), nullptr);
        break;
    }
}

class EditedStageTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditedStageTest, TheStageRightAfterTheEditIsTheSavedDesignSteppedToTheSameTime) {
    const EditCase &c = GetParam();
    platform::ScopedRecordingMessages messages;
    document_test::TempFolder folder;
    for (int32_t time : kPhaseTimes) {
        SCOPED_TRACE("at " + std::to_string(time) + " ms");
        StageFixture stage(400, 300);
        stage.core->copyFilePath = folder.file("copied.tmp");
        buildBallDesign(stage, c.placement);
        if (HasFatalFailure())
            return;
        stage.manager.setOutlineMode(0);
        stage.manager.replayToCurrentTime();
        stage.rebuild();
        if (c.wrapped)
            wrapBall(stage);
        if (c.grouped)
            groupBallAndLamp(stage);
        if (HasFatalFailure())
            return;
        const std::string pathBefore = waypointsOnStage(findBall(stage));

        // Stopped at the time, as the time scale stops it.
        stage.manager.refreshScene();
        stage.manager.setCurrentTime(time);
        edit(stage, c.edit);
        if (HasFatalFailure())
            return;
        if (c.edit != Edit::Delete)
            EXPECT_EQ(waypointsOnStage(findBall(stage)), pathBefore) << "the path moved";
        stage.core->selection.deselectAll();
        const platform::Canvas edited = stage.paint();
        const std::string markers = waypointMarkersOn(stage);

        saveAndReopen(stage, folder.file(std::string(c.name) + ".kvd"));
        if (HasFatalFailure())
            return;
        stage.manager.setCurrentTime(time);
        EXPECT_EQ(markers, waypointMarkersOn(stage));
        EXPECT_EQ(differences(edited, stage.paint()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditedStageTest,
    ::testing::Values(EditCase{"group", Placement::Layer, false, false, Edit::Group},
                      EditCase{"group_effect_actor", Placement::Layer, true, false, Edit::Group},
                      EditCase{"ungroup", Placement::Group, false, false, Edit::Ungroup},
                      EditCase{"ungroup_effect_actor", Placement::Layer, true, true, Edit::Ungroup},
                      EditCase{"wrap", Placement::Layer, false, false, Edit::Wrap},
                      EditCase{"wrap_in_group", Placement::Group, false, false, Edit::Wrap},
                      EditCase{"unwrap", Placement::Layer, true, false, Edit::Unwrap},
                      EditCase{"paste_effect_actor", Placement::Layer, true, false, Edit::Paste},
                      EditCase{"paste_group_with_effect_actor", Placement::Layer, true, true,
                               Edit::Paste},
                      EditCase{"delete", Placement::Layer, false, false, Edit::Delete}),
    test_names::ByName());

} // namespace
