/*
 * Checks how attribute scripts attached to an actor's start-of-scene trigger play over scene time,
 * and how adding scripts changes a scene's length. The TimeModelTest fixture builds one actor in a
 * scene of 10000 with two chained intensity scripts. Its tests call restart and then move time
 * with advanceTo; a script that finishes, loses its target or loses its owner leaves the actor's
 * active list. SceneLengthTest starts from a bare actor and reads getDuration after each
 * addScript, adding a ProductionManager where the current scene or current time matters.
 */
#include "ScriptTestSupport.h"

#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptTrigger.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

namespace {

class TimeModelTest : public ::testing::Test {
protected:
    TimeModelTest() {
        actor = new Actor(10, 10, 40, 40);
        scene.getMainLayer()->appendChild(actor);
        scene.setDuration(10000);
        // Two chained intensity scripts: down to 0 over 0-1000, back up over 1001-2000.
        first = makeAttribute(AttributeKind::Intensity, 0, 1000, 0, actor);
        // The fourth argument is the end value: 10000 is the intensity read back once time passes
        // 2000, and 0 is what the first leaves for the second to capture.
        second = makeAttribute(AttributeKind::Intensity, 1001, 2000, 10000, actor);
        actor->addScript(TriggerEvent::StartOfScene, first);
        actor->addScript(TriggerEvent::StartOfScene, second);
    }

    // Resetting before activating restores the actor's intensity and clears each script's captured
    // start, which ResetForgetsTheCapturedStartAndPlaysAgain relies on.
    void restart() {
        scene.resetPlayState();
        scene.activateTrigger(TriggerEvent::StartOfScene);
    }

    // Declared before scene, so it is built before the scene and destroyed after it.
    platform::ScopedRecordingMessages messages;
    Scene scene{nullptr};
    Actor *actor = nullptr;
    AttributeScript *first = nullptr;
    AttributeScript *second = nullptr;
};

TEST_F(TimeModelTest, JumpingToLateTimePlaysTheTrackInStartOrder) {
    restart();
    ASSERT_EQ(2u, actor->getActiveScripts().size());
    // One jump from 0 to 5000 passes both spans: the first reaches its end value 0 before the
    // second starts, so the second captures 0 rather than the initial 10000.
    scene.advanceTo(5000);
    // The first applied its end value and left; the second captured it and ended at 10000.
    EXPECT_EQ(10000, actor->getCurrentAttribute(AttributeKind::Intensity));
    EXPECT_EQ(0, second->getStartValue());
    EXPECT_TRUE(actor->getActiveScripts().empty());
}

TEST_F(TimeModelTest, SteppingThroughTheSpanFollowsTheCurve) {
    restart();
    // Intensity starts at 10000 and falls linearly to 0 over 0..1000, so at 500 it is 10000 - 500
    // * 10000 / 1000 = 5000.
    scene.advanceTo(500);
    EXPECT_EQ(5000, actor->getCurrentAttribute(AttributeKind::Intensity));
    scene.advanceTo(1500);
    EXPECT_EQ(0, second->getStartValue());
    // The second rises from 0 to 10000 over 1001..2000: (1500 - 1001) * 10000 / 999 is about
    // 4994.99 and reads back as 4994, so the fraction is dropped, not rounded.
    EXPECT_EQ(4994, actor->getCurrentAttribute(AttributeKind::Intensity));
    // The first ended at 1000 and left the list; only the second remains.
    EXPECT_EQ(1u, actor->getActiveScripts().size());
    scene.advanceTo(2000);
    EXPECT_EQ(10000, actor->getCurrentAttribute(AttributeKind::Intensity));
    EXPECT_TRUE(actor->getActiveScripts().empty());
}

TEST_F(TimeModelTest, ResetForgetsTheCapturedStartAndPlaysAgain) {
    restart();
    scene.advanceTo(5000);
    restart();
    // After a reset the first reads as not activated until an advance reaches its start, even
    // though that start is 0.
    EXPECT_FALSE(first->isActivated());
    EXPECT_EQ(10000, actor->getCurrentAttribute(AttributeKind::Intensity));
    scene.advanceTo(250);
    // 250 of the 1000 down from 10000 gives 7500, so the play starts again from 10000 and not from
    // what the earlier play captured.
    EXPECT_EQ(7500, actor->getCurrentAttribute(AttributeKind::Intensity));
}

TEST_F(TimeModelTest, ActivatingTwiceListsEachScriptOnce) {
    restart();
    // A second activation without a reset does not append the scripts again.
    scene.activateTrigger(TriggerEvent::StartOfScene);
    EXPECT_EQ(2u, actor->getActiveScripts().size());
}

TEST_F(TimeModelTest, ScriptWaitsBeforeItsStartAndDropsOutWithoutTarget) {
    second->setTarget(nullptr);
    // With no target the second is not listed at activation, leaving only the first.
    restart();
    EXPECT_EQ(1u, actor->getActiveScripts().size());
    auto *late = makeAttribute(AttributeKind::Shadow, 3000, 4000, 50, actor);
    actor->addScript(TriggerEvent::StartOfScene, late);
    // advanceTo returns whether the script stays in play: before its start of 3000 it waits,
    // returning true without activating.
    EXPECT_TRUE(late->advanceTo(2000));
    EXPECT_FALSE(late->isActivated());
    late->setTarget(nullptr);
    // Once its target is gone, an advance inside its span returns false, taking it out.
    EXPECT_FALSE(late->advanceTo(3500));
}

TEST_F(TimeModelTest, DeletingTheOwnerTakesItsScriptsOutOfOtherLists) {
    auto *driver = new Actor(0, 0, 5, 5);
    scene.getMainLayer()->appendChild(driver);
    // Owned by driver but targeting actor, this rotation script is listed among actor's active
    // scripts.
    driver->addScript(TriggerEvent::StartOfScene,
                      makeAttribute(AttributeKind::Rotation, 0, 1000, 90, actor));
    restart();
    ASSERT_EQ(3u, actor->getActiveScripts().size());
    // Deleting the owner removes its script from actor's list as well; the later advance shows the
    // remaining two still play through to 10000.
    scene.getMainLayer()->deleteChild(driver);
    EXPECT_EQ(2u, actor->getActiveScripts().size());
    scene.advanceTo(5000);
    EXPECT_EQ(10000, actor->getCurrentAttribute(AttributeKind::Intensity));
}

TEST_F(TimeModelTest, RetargetedScriptRunsInOneListOnly) {
    auto *other = new Actor(0, 0, 5, 5);
    scene.getMainLayer()->appendChild(other);
    auto *action = new TestAction(110, 100);
    action->setTarget(actor);
    other->addScript(TriggerEvent::StartOfScene, action);
    restart();
    // Owned by other but targeting actor, the action is listed with actor's two intensity scripts.
    ASSERT_EQ(3u, actor->getActiveScripts().size());
    // Given a new target after activation, then activated again: it leaves the old list.
    action->setTarget(other);
    scene.activateTrigger(TriggerEvent::StartOfScene);
    EXPECT_EQ(2u, actor->getActiveScripts().size());
    ASSERT_EQ(1u, other->getActiveScripts().size());
    scene.advanceTo(200);
    // performed counts runs; the action ran once, from other's list only.
    EXPECT_EQ(1, action->performed);
    // Deleting it leaves no list pointing at it (the sanitizer build checks the next pass).
    auto *again = new TestAction(110, 300);
    again->setTarget(actor);
    other->addScript(TriggerEvent::StartOfScene, again);
    scene.activateTrigger(TriggerEvent::StartOfScene);
    ASSERT_EQ(3u, actor->getActiveScripts().size());
    again->setTarget(other);
    scene.activateTrigger(TriggerEvent::StartOfScene);
    EXPECT_EQ(2u, actor->getActiveScripts().size());
    ASSERT_EQ(2u, other->getActiveScripts().size()); // the finished action came back too
    // Deleting through the trigger also takes again out of other's active list, leaving the
    // finished action.
    other->findTrigger(TriggerEvent::StartOfScene)->deleteScript(again);
    EXPECT_EQ(1u, other->getActiveScripts().size());
    // Advancing past every script's end empties both lists.
    scene.advanceTo(5000);
    EXPECT_TRUE(actor->getActiveScripts().empty());
    EXPECT_TRUE(other->getActiveScripts().empty());
}

class SceneLengthTest : public ::testing::Test {
protected:
    // No duration is set here; each test sets its own before adding scripts.
    SceneLengthTest() {
        actor = new Actor(0, 0, 10, 10);
        scene.getMainLayer()->appendChild(actor);
    }
    platform::ScopedRecordingMessages messages;
    Scene scene{nullptr};
    Actor *actor = nullptr;
};

TEST_F(SceneLengthTest, AddingALongScriptLengthensTheOwnersScene) {
    scene.setDuration(10000);
    actor->addScript(TriggerEvent::StartOfScene,
                     makeAttribute(AttributeKind::Intensity, 0, 20000, 0, actor));
    // A script ending at 20000 in a scene of 10000 raises the duration to that end.
    EXPECT_EQ(20000, scene.getDuration(false));
    actor->addScript(TriggerEvent::StartOfScene,
                     makeAttribute(AttributeKind::Shadow, 0, 5000, 0, actor));
    // A shorter script never shrinks it back.
    EXPECT_EQ(20000, scene.getDuration(false));
}

TEST_F(SceneLengthTest, EndlessSceneChangesOnlyBeyondTheCap) {
    // 0x7FFFFFFF is the largest int32 value.
    scene.setDuration(0x7FFFFFFF);
    actor->addScript(TriggerEvent::StartOfScene,
                     makeAttribute(AttributeKind::Intensity, 0, 500000, 0, actor));
    EXPECT_EQ(0x7FFFFFFF, scene.getDuration(false));
    actor->addScript(TriggerEvent::StartOfScene,
                     makeAttribute(AttributeKind::Shadow, 0, 700000, 0, actor));
    // The script ending at 500000 left the duration as it was, while this one ending at 700000
    // replaces it, so the threshold lies between those two ends.
    EXPECT_EQ(700000, scene.getDuration(false));
}

TEST_F(SceneLengthTest, NothingIsLengthenedWhileAModelIsRead) {
    scene.setDuration(10000);
    // While this scope lives, to the end of the test body, adding scripts leaves the scene's
    // duration alone.
    ScriptTrigger::LoadingScope loading;
    actor->addScript(TriggerEvent::StartOfScene,
                     makeAttribute(AttributeKind::Intensity, 0, 20000, 0, actor));
    EXPECT_EQ(10000, scene.getDuration(false));
}

TEST_F(SceneLengthTest, TheOwnersSceneIsLengthenedNotTheCurrentOne) {
    ProductionManager manager;
    Scene current(nullptr);
    current.setDuration(1000);
    manager.setCurrentScene(&current, nullptr);
    scene.setDuration(1000);
    actor->addScript(TriggerEvent::StartOfScene,
                     makeAttribute(AttributeKind::Intensity, 0, 5000, 0, actor));
    // The actor belongs to scene, so scene grows to 5000 while the manager's current scene keeps
    // 1000.
    EXPECT_EQ(5000, scene.getDuration(false));
    EXPECT_EQ(1000, current.getDuration(false));

    // An element outside every scene (a common layer) plays in the current scene.
    Layer common;
    // common is in no scene, so its script lengthens the current scene to 8000; the script's owner
    // decides which scene, not its target actor.
    common.addScript(TriggerEvent::StartOfScene,
                     makeAttribute(AttributeKind::Intensity, 0, 8000, 0, actor));
    EXPECT_EQ(8000, current.getDuration(false));
    // Clears the manager's pointer to current, which is destroyed before manager when the scope
    // ends.
    manager.setCurrentScene(nullptr, nullptr);
}

TEST_F(SceneLengthTest, DeletingAScriptReplaysItsOwner) {
    ProductionManager manager;
    auto *script = makeAttribute(AttributeKind::Intensity, 0, 1000, 0, actor);
    actor->addScript(TriggerEvent::StartOfScene, script);
    RecordingObserver icon(script);
    // Time is placed inside the script's 0..1000 span before the delete.
    manager.setCurrentTime(500);
    ScriptTrigger *trigger = actor->findTrigger(TriggerEvent::StartOfScene);
    ASSERT_NE(nullptr, trigger);
    trigger->deleteScript(script);
    // The last notice the observer got is kGoingAway, sent to watchers of the deleted script.
    EXPECT_EQ(UpdateData::kGoingAway, icon.kinds.back());
    // The delete makes actor the current element and replays it without the script, so the trigger
    // has no groups left and intensity is back at 10000.
    EXPECT_EQ(actor, manager.getCurrentElement());
    EXPECT_TRUE(trigger->getGroups().empty());
    EXPECT_EQ(10000, actor->getCurrentAttribute(AttributeKind::Intensity));
}

} // namespace
