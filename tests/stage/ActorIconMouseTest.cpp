// Selecting, moving and resizing actors on the stage with synthetic mouse events: each drag is
// one undoable change of the model.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Scene.h"
#include "stage/ActorIcon.h"
#include "stage/StartPointIcon.h"
#include "stage/WaypointIcon.h"

#include <gtest/gtest.h>

using platform::Point;

TEST(ActorIconMouseTest, ClickSelectsTheActorsStartPointAndMakesTheActorCurrent) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF0000, 40, 30, 50, 20);
    box->setName("box");
    stage.rebuild();
    ASSERT_EQ(stage.manager.getCurrentElement(), stage.scene) << "nothing selected after rebuild";
    stage.click(60, 40);
    ASSERT_EQ(stage.core->selection.size(), 1u);
    EXPECT_NE(dynamic_cast<StartPointIcon *>(stage.core->getFirstSelected()), nullptr);
    EXPECT_EQ(stage.manager.getCurrentElement(), box);
    stage.click(150, 120);
    EXPECT_TRUE(stage.core->selection.empty());
    EXPECT_EQ(stage.manager.getCurrentElement(), stage.scene)
        << "deselecting makes the scene current";
}

TEST(ActorIconMouseTest, DraggingThirtyPixelsRightIsOneUndoableMove) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF0000, 40, 30, 50, 20);
    box->setName("box");
    stage.rebuild();
    stage.click(60, 40);
    const size_t undoBefore = ChangeManager::instance()->getUndoCount();
    stage.drag(Point{60, 40}, Point{90, 40});
    expectPosition(box, 70, 30);
    expectSize(box, 50, 20);
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), undoBefore + 1);
    ASSERT_FALSE(stage.manager.statusTexts.empty());
    EXPECT_NE(stage.manager.statusTexts.back().find("'box' x: 70 y: 30 w: 50 h: 20"),
              std::string::npos)
        << stage.manager.statusTexts.back();
    // The icons follow the model: the moved actor is hit at its new place.
    EXPECT_EQ(stage.core->iconAt(Point{100, 40}), stage.core->getFirstSelected());

    ASSERT_GE(stage.core->undo(), 0);
    expectPosition(box, 40, 30);
    ASSERT_GE(stage.core->redo(), 0);
    expectPosition(box, 70, 30);
}

TEST(ActorIconMouseTest, DraggingTheBottomRightHandleResizesInOneUndoStep) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0x00FF00, 40, 30, 50, 20);
    stage.rebuild();
    stage.click(60, 40);
    // The bottom-right handle straddles the corner (90, 50).
    const size_t undoBefore = ChangeManager::instance()->getUndoCount();
    stage.drag(Point{90, 50}, Point{110, 60});
    expectPosition(box, 40, 30);
    int16_t w = 0, h = 0;
    box->getSize(w, h);
    EXPECT_GT(w, 50);
    EXPECT_GT(h, 20);
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), undoBefore + 1);
    ASSERT_GE(stage.core->undo(), 0);
    expectPosition(box, 40, 30);
    expectSize(box, 50, 20);
}

TEST(ActorIconMouseTest, ShiftClickSelectsTheWholeActorWhichMovesWithItsWaypoints) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0x0000FF, 20, 20, 30, 20);
    auto *step = new WaypointScript(100, 80, 30, 20);
    step->setTarget(box);
    step->setStartTime(0);
    step->setEndTime(1000);
    ASSERT_TRUE(box->addScript(TriggerEvent::StartOfScene, step));
    stage.manager.refreshScene();
    stage.rebuild();
    ActorIcon *icon = findActorIconGroup(box);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->childCount(), 2u) << "start point and one waypoint";

    stage.click(30, 30, platform::kKeyShift);
    ASSERT_EQ(stage.core->getFirstSelected(), icon);
    stage.drag(Point{30, 30}, Point{60, 30});
    expectPosition(box, 50, 20);
    int16_t wx = 0, wy = 0;
    step->getWaypoint(wx, wy);
    EXPECT_EQ(wx, 130);
    EXPECT_EQ(wy, 80);
    ASSERT_GE(stage.core->undo(), 0) << "one step restores the actor and its waypoint";
    expectPosition(box, 20, 20);
    step->getWaypoint(wx, wy);
    EXPECT_EQ(wx, 100);
}

TEST(ActorIconMouseTest, DraggingAWaypointMovesOnlyTheWaypoint) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0x0000FF, 20, 20, 30, 20);
    auto *step = new WaypointScript(100, 80, 30, 20);
    step->setTarget(box);
    step->setStartTime(0);
    step->setEndTime(1000);
    ASSERT_TRUE(box->addScript(TriggerEvent::StartOfScene, step));
    stage.manager.refreshScene();
    stage.rebuild();
    stage.click(110, 90);
    ASSERT_NE(dynamic_cast<WaypointIcon *>(stage.core->getFirstSelected()), nullptr);
    stage.drag(Point{110, 90}, Point{110, 100});
    int16_t wx = 0, wy = 0;
    step->getWaypoint(wx, wy);
    EXPECT_EQ(wx, 100);
    EXPECT_EQ(wy, 90);
    expectPosition(box, 20, 20);
}

TEST(ActorIconMouseTest, LockedActorCannotBeSelectedOrMoved) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF0000, 40, 30, 50, 20);
    box->setLocked(true);
    stage.rebuild();
    stage.drag(Point{60, 40}, Point{90, 40});
    EXPECT_TRUE(stage.core->selection.empty());
    expectPosition(box, 40, 30);
}
