// Every edit that changes what runs on an actor leaves the stage as the saved design shows it
// once reopened and stepped to the same time: path lines, waypoint markers and actors. That holds
// for actors made or layers put in at a later time as well: whatever command changed what runs,
// the stage plays the scene again before it paints. Moving and
// resizing an effect actor are single steps that Undo and Redo take back and forth, copies and
// all, and a resize keeps the wrapped actor's path where it is on the stage.

#include "BallDesign.h"
#include "StageTestSupport.h"

#include "../TestNames.h"
#include "../document/DocumentTestSupport.h"
#include "didavude/undo/ChangeManager.h"
#include "document/effects/EffectActor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/media/MediaActor.h"
#include "document/paths/ColorScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "platform/MessageService.h"
#include "platform/MouseEvent.h"
#include "stage/ActorIcon.h"
#include "stage/CompositeActorIcon.h"
#include "stage/EffectCommands.h"
#include "stage/LayerStateIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageDesignManagerRoduzCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace effectcommand;

enum class Edit {
    Group,
    Ungroup,
    Wrap,
    Unwrap,
    Paste,
    Delete,
    MoveLayer,
    NewImageCycler,
    PutInCommonLayer,
    PutInCommonLayerByProperties,
    TakeOutCommonLayer
};

// What else the design holds before the stage is stopped at the time.
enum class Before {
    Nothing,
    // The lamp's step on the ball turns it green from 500 to 1500 ms instead of moving it.
    LampColourStep,
    // The ball's common foreground layer taken out of the scene.
    CommonLayerOut,
    // The lamp, whose step moves the ball at 3 s, in the common foreground layer.
    LampInCommonLayer
};

struct EditCase {
    const char *name;
    Placement placement;
    // Before the edit: the ball wrapped in an effect actor (arrival), then grouped with the lamp.
    bool wrapped;
    bool grouped;
    Edit edit;
    Before before = Before::Nothing;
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

void prepare(StageFixture &stage, Before before) {
    switch (before) {
    case Before::Nothing:
        break;
    case Before::LampColourStep: {
        Actor *lamp = findNamed(stage, kLampName);
        lamp->deleteAllScripts();
        auto *green = new ColorScript();
        green->setTarget(findBall(stage));
        green->setTargetColor(platform::rgb(0, 160, 0));
        green->setStartTime(500);
        green->setEndTime(1500);
        ASSERT_TRUE(lamp->addScript(TriggerEvent::StartOfScene, green));
        break;
    }
    case Before::CommonLayerOut:
        stage.scene->setUsesCommonForeground(false);
        ASSERT_EQ(stage.scene->getForegroundLayer(), nullptr);
        break;
    case Before::LampInCommonLayer: {
        Actor *lamp = findNamed(stage, kLampName);
        stage.scene->setUsesCommonForeground(true);
        Layer *common = stage.manager.getProduction()->getForegroundLayer();
        ASSERT_NE(common, nullptr);
        ASSERT_TRUE(lamp->getContainer()->takeOutChild(lamp));
        common->appendChild(lamp);
        break;
    }
    }
}

// The scene manager's rows for the scene, laid out as its pane shows them.
StageDesignManagerRoduzCore *sceneRows(StageFixture &stage, RecordingWindowServices &rowsWindow) {
    StageDesignManagerRoduzCore *rows = stage.manager.sceneRoduzCore;
    rows->setWindowServices(&rowsWindow);
    rowsWindow.dragTarget = rows;
    rows->sizeChanged(0, platform::Size{300, 400});
    rows->rebuild();
    return rows;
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
    case Edit::MoveLayer: {
        // The ball's layer row dragged onto the other layer's row in the scene manager.
        RecordingWindowServices rowsWindow;
        StageDesignManagerRoduzCore *rows = sceneRows(stage, rowsWindow);
        const Icon *from = nullptr;
        const Icon *onto = nullptr;
        for (Icon *row : *rows->getIcons()) {
            auto *layerRow = dynamic_cast<LayerStateIcon *>(row);
            Layer *layer = layerRow ? layerRow->getLayer() : nullptr;
            if (layer && layer->getName() == "Ball layer")
                from = row;
            else if (layer && layer->getName() == "Other layer")
                onto = row;
        }
        ASSERT_NE(from, nullptr);
        ASSERT_NE(onto, nullptr);
        const platform::Point a{60, (from->getRect().top + from->getRect().bottom) / 2};
        const platform::Point b{60, (onto->getRect().top + onto->getRect().bottom) / 2};
        rows->leftButtonDown(platform::MouseEvent{a, platform::kMouseLeft});
        rows->mouseMove(
            platform::MouseEvent{platform::Point{a.x + 2, a.y + 6}, platform::kMouseLeft});
        rows->mouseMove(platform::MouseEvent{b, platform::kMouseLeft});
        rows->leftButtonUp(platform::MouseEvent{b, 0});
        rows->setWindowServices(nullptr);
        Layer *main = stage.scene->getMainLayer();
        ASSERT_EQ(main->getChildren().back(), outerBall(stage)->getContainer()) << "not moved";
        break;
    }
    case Edit::Delete:
        // The lamp goes, and with it its step that moves the ball (or turns it green).
        select(stage, {findNamed(stage, kLampName)});
        stage.window.answers = {messagebox::kAnswerOk};
        stage.core->deleteSelection();
        ASSERT_EQ(findNamed(stage, kLampName), nullptr);
        break;
    case Edit::NewImageCycler: {
        // As the page's New image cycler actor makes it: in the current layer, made current. Its
        // pictures are missing, so the stage shows its prefix and the frame it has reached.
        auto *cycler =
            new MediaActor("images/electricity", "jpg", 4, 100, false, 10, 10, 100, 25, false);
        stage.scene->addActor(cycler, nullptr);
        stage.manager.setCurrentElement(cycler);
        break;
    }
    case Edit::PutInCommonLayerByProperties:
        // Scene Properties' OK with the common foreground ticked: the scene takes the layer, then
        // tells its views it changed.
        stage.scene->setUsesCommonForeground(true);
        stage.scene->changed();
        ASSERT_NE(stage.scene->getForegroundLayer(), nullptr);
        break;
    case Edit::PutInCommonLayer:
    case Edit::TakeOutCommonLayer: {
        // The scene row's "Add common foreground layer", or the layer row's Remove.
        RecordingWindowServices rowsWindow;
        StageDesignManagerRoduzCore *rows = sceneRows(stage, rowsWindow);
        Layer *common = stage.manager.getProduction()->getForegroundLayer();
        Icon *row = nullptr;
        for (Icon *icon : *rows->getIcons()) {
            auto *sceneRow = dynamic_cast<SceneStateIcon *>(icon);
            auto *layerRow = dynamic_cast<LayerStateIcon *>(icon);
            if (what == Edit::PutInCommonLayer && sceneRow && sceneRow->getScene() == stage.scene)
                row = icon;
            else if (what == Edit::TakeOutCommonLayer && layerRow && layerRow->getLayer() == common)
                row = icon;
        }
        ASSERT_NE(row, nullptr);
        if (what == Edit::PutInCommonLayer)
            static_cast<SceneStateIcon *>(row)->runCommand(SceneStateIcon::kCommonForegroundId);
        else
            static_cast<LayerStateIcon *>(row)->runCommand(LayerStateIcon::kRemoveId);
        rows->setWindowServices(nullptr);
        ASSERT_EQ(stage.scene->getForegroundLayer() != nullptr, what == Edit::PutInCommonLayer);
        break;
    }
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
        showBallDesign(stage, c.placement);
        if (HasFatalFailure())
            return;
        if (c.wrapped)
            wrapBall(stage);
        if (c.grouped)
            groupBallAndLamp(stage);
        prepare(stage, c.before);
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
                      EditCase{"delete", Placement::Layer, false, false, Edit::Delete},
                      EditCase{"move_layer", Placement::NestedLayer, false, false, Edit::MoveLayer},
                      EditCase{"move_layer_of_effect_actor", Placement::NestedLayer, true, false,
                               Edit::MoveLayer},
                      EditCase{"paste", Placement::Layer, false, false, Edit::Paste},
                      EditCase{"delete_colour_step", Placement::Layer, false, false, Edit::Delete,
                               Before::LampColourStep},
                      EditCase{"new_image_cycler", Placement::Layer, false, false,
                               Edit::NewImageCycler},
                      EditCase{"put_in_common_layer", Placement::CommonLayer, false, false,
                               Edit::PutInCommonLayer, Before::CommonLayerOut},
                      EditCase{"put_in_common_layer_by_properties", Placement::CommonLayer, false,
                               false, Edit::PutInCommonLayerByProperties, Before::CommonLayerOut},
                      EditCase{"take_out_common_layer", Placement::Layer, false, false,
                               Edit::TakeOutCommonLayer, Before::LampInCommonLayer}),
    test_names::ByName());

} // namespace

namespace {

// What a move or resize of the ball's effect actor changes in the model: the effect actor, its
// target, the stage positions of the target's waypoints and the copies its effect generated.
std::string effectStateOf(EffectActor *effectActor) {
    auto rectOf = [](const Actor *actor) {
        int16_t x = 0, y = 0, w = 0, h = 0;
        actor->getPosition(x, y);
        actor->getSize(w, h);
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
               " x " + std::to_string(h) + ")";
    };
    std::string state = "effect actor " + rectOf(effectActor) + ", target " +
                        rectOf(effectActor->getTarget()) +
                        ", waypoints: " + waypointsOnStage(effectActor->getTarget()) + ", copies:";
    for (const Actor *copy : effectActor->getGeneratedContainer()->getChildren())
        state += " " + rectOf(copy);
    return state;
}

struct DragCase {
    const char *name;
    // The handle dragged: the left edge's middle; none: the body.
    bool leftHandle;
    platform::Point by;
    // What Edit > Undo names the step.
    const char *undoText;
};

class EffectActorDragTest : public ::testing::TestWithParam<DragCase> {};

// The ball design on the stage with the ball wrapped in an effect actor.
void showWrappedBall(StageFixture &stage) {
    showBallDesign(stage, Placement::Layer);
    if (!::testing::Test::HasFatalFailure())
        wrapBall(stage);
}

// The effect actor's icon selected and dragged by its left edge's handle or by its body. The
// handles lie outside the rectangle; the body is grabbed beside the target's start point, which
// a press would take instead.
void dragEffectActor(StageFixture &stage, ActorIcon *icon, bool leftHandle, platform::Point by) {
    stage.core->selection.deselectAll();
    stage.core->selection.setSelection(icon, true);
    const platform::Rect r = icon->roduzRect();
    const platform::Point from = leftHandle ? platform::Point{r.left - 2, (r.top + r.bottom) / 2}
                                            : platform::Point{(r.left + r.right) / 2, r.bottom - 3};
    stage.drag(from, platform::Point{from.x + by.x, from.y + by.y});
}

TEST_P(EffectActorDragTest, IsOneStepThatUndoAndRedoTakeBackAndForthPathAndCopiesAlong) {
    const DragCase &c = GetParam();
    platform::ScopedRecordingMessages messages;
    StageFixture stage(400, 300);
    showWrappedBall(stage);
    if (HasFatalFailure())
        return;
    Actor *ball = findBall(stage);
    auto *effectActor = dynamic_cast<EffectActor *>(ball->getContainer());
    ASSERT_NE(effectActor, nullptr);
    ActorIcon *icon = findActorIconGroup(effectActor);
    ASSERT_NE(icon, nullptr);

    const std::string before = effectStateOf(effectActor);
    const std::string pathBefore = waypointsOnStage(ball);
    const std::vector<platform::Canvas> stoppedBefore = stoppedAt(stage, kPhaseTimes);
    const std::vector<platform::Canvas> playedBefore = stage.paintPlayedAt(kPhaseTimes);

    dragEffectActor(stage, icon, c.leftHandle, c.by);
    const std::string after = effectStateOf(effectActor);
    int16_t x = 0, y = 0, w = 0, h = 0;
    effectActor->getPosition(x, y);
    effectActor->getSize(w, h);
    EXPECT_EQ(x, 200 + c.by.x);
    EXPECT_EQ(y, 100 + (c.leftHandle ? 0 : c.by.y));
    EXPECT_EQ(w, 40 + (c.leftHandle ? -c.by.x : 0));
    EXPECT_EQ(h, 30);
    if (c.leftHandle)
        EXPECT_EQ(waypointsOnStage(ball), pathBefore) << "the path moved with the left edge";
    else
        EXPECT_NE(waypointsOnStage(ball), pathBefore) << "the path stayed behind";
    const std::vector<platform::Canvas> stoppedAfter = stoppedAt(stage, kPhaseTimes);
    const std::vector<platform::Canvas> playedAfter = stage.paintPlayedAt(kPhaseTimes);

    // Stopped at 0, as the time scale stops it.
    stage.manager.refreshScene();
    stage.manager.setCurrentTime(0);
    ASSERT_TRUE(stage.core->canUndo()) << "Edit > Undo is grey";
    EXPECT_EQ(ChangeManager::instance()->getUndoText(), c.undoText);
    ASSERT_GE(stage.core->undo(), 0);
    EXPECT_EQ(effectStateOf(effectActor), before) << "after Undo";
    EXPECT_EQ(differences(stoppedBefore[0], stage.paint()), "") << "right after Undo";
    expectSameStage(stoppedBefore, stoppedAt(stage, kPhaseTimes), kPhaseTimes, "stopped, undone");
    expectSameStage(playedBefore, stage.paintPlayedAt(kPhaseTimes), kPhaseTimes, "playing, undone");
    EXPECT_FALSE(stage.core->canUndo()) << "the drag was more than one step";

    ASSERT_TRUE(stage.core->canRedo()) << "Edit > Redo is grey";
    ASSERT_GE(stage.core->redo(), 0);
    EXPECT_EQ(effectStateOf(effectActor), after) << "after Redo";
    EXPECT_EQ(differences(stoppedAfter[0], stage.paint()), "") << "right after Redo";
    expectSameStage(stoppedAfter, stoppedAt(stage, kPhaseTimes), kPhaseTimes, "stopped, redone");
    expectSameStage(playedAfter, stage.paintPlayedAt(kPhaseTimes), kPhaseTimes, "playing, redone");
    EXPECT_TRUE(stage.core->canUndo());

    // Arrival Effect > Remove: the ball and its path are handed back where they stand.
    const std::string pathAfter = waypointsOnStage(ball);
    stage.window.answers = {messagebox::kAnswerYes};
    ASSERT_EQ(findActorIconGroup(effectActor)->doCommand(stage.core, kArrivalFirst + kRemove),
              Icon::kCommandIconGone);
    EXPECT_EQ(dynamic_cast<EffectActor *>(ball->getContainer()), nullptr);
    EXPECT_EQ(waypointsOnStage(ball), pathAfter) << "after Remove";
}

INSTANTIATE_TEST_SUITE_P(
    Drags, EffectActorDragTest,
    ::testing::Values(DragCase{"move", false, {30, 20}, "position"},
                      DragCase{"resize_left_edge", true, {-50, 0}, "position/size"}),
    test_names::ByName());

// Moving an effect actor rebuilds its copies without dropping the history; an edit after it that
// takes actors out of their containers still drops it, as it does anywhere else.
TEST(EditedStageTest, GroupDropsTheHistoryAfterAnEffectActorWasRebuilt) {
    platform::ScopedRecordingMessages messages;
    StageFixture stage(400, 300);
    showWrappedBall(stage);
    if (HasFatalFailure())
        return;
    ActorIcon *icon = findActorIconGroup(outerBall(stage));
    ASSERT_NE(icon, nullptr);
    dragEffectActor(stage, icon, false, {30, 20});
    ASSERT_TRUE(stage.core->canUndo()) << "the drag was not recorded";

    groupBallAndLamp(stage);
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(stage.core->canUndo()) << "Undo still offers the drag after Group";
}

} // namespace

namespace {

// Pixels that differ between two paintings of the stage outside every area the window was asked
// to repaint since its record was last reset: what the window would go on showing wrongly.
int stalePixels(StageFixture &stage, const platform::Canvas &shown, const platform::Canvas &now) {
    if (stage.window.invalidAllCount > 0)
        return 0;
    const platform::Point o = stage.core->getViewOrigin();
    int stale = 0;
    for (int32_t y = 0; y < now.height(); ++y) {
        for (int32_t x = 0; x < now.width(); ++x) {
            if (shown.pixelAt(x, y) == now.pixelAt(x, y))
                continue;
            const platform::Point p{x + o.x, y + o.y};
            bool repainted = false;
            for (const platform::Rect &r : stage.window.invalidated)
                repainted =
                    repainted || (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom);
            stale += repainted ? 0 : 1;
        }
    }
    return stale;
}

} // namespace

// A group moved by the mouse, undone and redone: each time the members' path lines and markers
// are drawn where they now are, and nothing is left of where they were.
TEST(EditedStageTest, UndoAndRedoOfAGroupsMoveRepaintItsMembersPaths) {
    StageFixture stage(400, 300);
    showBallDesign(stage, Placement::Layer);
    if (HasFatalFailure())
        return;
    groupBallAndLamp(stage);
    if (HasFatalFailure())
        return;
    Actor *group = outerBall(stage)->getContainer();
    const std::string markersBefore = waypointMarkersOn(stage);
    select(stage, {group});
    // Inside the group, off its members and their path points.
    stage.drag(platform::Point{120, 90}, platform::Point{140, 110});
    expectPosition(group, 50, 80);
    stage.core->selection.deselectAll();
    const std::string markersMoved = waypointMarkersOn(stage);
    ASSERT_NE(markersMoved, markersBefore) << "the members' paths stayed behind";

    const platform::Canvas moved = stage.paint();
    stage.window.resetInvalid();
    ASSERT_GE(stage.core->undo(), 0);
    expectPosition(group, 30, 60);
    EXPECT_EQ(waypointMarkersOn(stage), markersBefore) << "undone";
    const platform::Canvas undone = stage.paint();
    EXPECT_EQ(stalePixels(stage, moved, undone), 0) << "undone";

    stage.window.resetInvalid();
    ASSERT_GE(stage.core->redo(), 0);
    expectPosition(group, 50, 80);
    EXPECT_EQ(waypointMarkersOn(stage), markersMoved) << "redone";
    EXPECT_EQ(stalePixels(stage, undone, stage.paint()), 0) << "redone";
}
