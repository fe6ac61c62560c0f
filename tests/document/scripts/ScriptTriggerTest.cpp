/*
 * Exercises ScriptTrigger directly: how addScript files scripts into tracks (ScriptGroup), orders
 * and links them by start time, and nudges equal starts. It covers which kinds may share a track,
 * refiling after a target change, and removal or deletion with its notices, active lists and undo
 * history. The fixture gives three actors, owner, target and other, and records message boxes.
 * Each trigger is a local of a test body, so it is destroyed before the fixture's actors it points
 * to.
 */
#include "ScriptTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/elements/PositionChange.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "platform/MessageService.h"

#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ScriptTriggerTest : public ::testing::Test {
protected:
    platform::ScopedRecordingMessages messages;
    Actor owner{0, 0, 100, 100};
    Actor target{10, 10, 50, 50};
    Actor other{20, 20, 50, 50};
};

// Three scripts have the same span. Each later one moves 1 ms past the one before and keeps its
// length, giving 1000–2000, 1001–2001 and 1002–2002, and insertion order is kept among equals.
TEST_F(ScriptTriggerTest, EqualStartsAreShiftedByOneMillisecondEach) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, 1000, 2000, 0, &target);
    AttributeScript *b = makeAttribute(AttributeKind::Intensity, 1000, 2000, 0, &target);
    AttributeScript *c = makeAttribute(AttributeKind::Intensity, 1000, 2000, 0, &target);
    ASSERT_TRUE(trigger.addScript(a, &owner, false));
    ASSERT_TRUE(trigger.addScript(b, &owner, false));
    ASSERT_TRUE(trigger.addScript(c, &owner, false));

    ASSERT_EQ(1u, trigger.getGroups().size());
    const auto &scripts = trigger.getGroups()[0]->getScripts();
    ASSERT_EQ(3u, scripts.size());
    EXPECT_EQ(a, scripts[0]);
    EXPECT_EQ(b, scripts[1]);
    EXPECT_EQ(c, scripts[2]);
    EXPECT_EQ(1000, a->getStartTime());
    EXPECT_EQ(2000, a->getEndTime());
    EXPECT_EQ(1001, b->getStartTime());
    EXPECT_EQ(2001, b->getEndTime());
    EXPECT_EQ(1002, c->getStartTime());
    EXPECT_EQ(2002, c->getEndTime());
    EXPECT_EQ(nullptr, a->getPrevious());
    EXPECT_EQ(b, a->getNext());
    EXPECT_EQ(a, b->getPrevious());
    EXPECT_EQ(c, b->getNext());
    EXPECT_EQ(b, c->getPrevious());
    EXPECT_EQ(nullptr, c->getNext());
    // addScript sets the owner it is given.
    EXPECT_EQ(&owner, c->getOwner());
    // The nudging is silent.
    EXPECT_TRUE(messages->shown().empty());
}

// Added as late, early, middle, the scripts are sorted by start into 0, 1500, 3000 and linked in
// that order.
TEST_F(ScriptTriggerTest, ScriptsAreSortedAndLinkedByStartTime) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *late = makeAttribute(AttributeKind::Rotation, 3000, 4000, 90, &target);
    AttributeScript *early = makeAttribute(AttributeKind::Rotation, 0, 1000, 45, &target);
    AttributeScript *middle = makeAttribute(AttributeKind::Rotation, 1500, 2000, 10, &target);
    trigger.addScript(late, &owner, false);
    trigger.addScript(early, &owner, false);
    trigger.addScript(middle, &owner, false);

    const auto &scripts = trigger.getGroups()[0]->getScripts();
    EXPECT_EQ(early, scripts[0]);
    EXPECT_EQ(middle, scripts[1]);
    EXPECT_EQ(late, scripts[2]);
    EXPECT_EQ(middle, early->getNext());
    EXPECT_EQ(late, middle->getNext());
    EXPECT_EQ(middle, late->getPrevious());
}

// One filing case. continuous picks an AttributeScript of that attribute kind instead of a
// TestAction of that kind. sameTarget decides whether the second script aims at target or at
// other. tracks is the expected track count, and the names are those of the front and back tracks.
struct TrackCase {
    const char *name;
    bool continuous;
    uint8_t firstKind;
    uint8_t secondKind; // 0: only one script
    bool sameTarget;
    size_t tracks;
    const char *firstName;
    const char *secondName; // name of the last track
};

// Action kinds of one family share a track only with the same target, as the Show/Hide pair split
// between target and other shows. Kinds outside a family, and different continuous kinds, get
// tracks of their own even with one target. A lone script still names its track, "No desc!" when
// its kind has no name.
const TrackCase kTrackCases[] = {
    {"go back joins go to scene", false, 1, 5, true, 1, "Scene Link", "Scene Link"},
    {"go back alone", false, 5, 0, true, 1, "No desc!", "No desc!"},
    {"next and previous scene", false, 2, 3, true, 1, "Scene Link", "Scene Link"},
    {"URL family", false, 21, 22, true, 1, "Goto URL", "Goto URL"},
    {"show and hide", false, 110, 111, true, 1, "Show/Hide", "Show/Hide"},
    {"cycler frame family", false, 52, 54, true, 1, "Goto frame", "Goto frame"},
    {"cycler family includes the play state", false, 53, 52, true, 1, "Cycler", "Cycler"},
    {"set text and multiline text stay apart", false, 31, 32, true, 2, "Set text", "Set text"},
    {"families need the same target", false, 110, 111, false, 2, "Show/Hide", "Show/Hide"},
    {"style and image", false, 34, 41, true, 2, "Set style", "Set image"},
    {"prefix and audio", false, 51, 61, true, 2, "Set prefix", "Set audio"},
    {"sound and reset", false, 63, 101, true, 2, "Sound", "Reset"},
    {"trails and unknown", false, 102, 77, true, 2, "Trails", "No desc!"},
    {"intensity and shadow", true, 3, 4, true, 2, "Intensity", "Shadow"},
    {"intensity for two targets", true, 3, 3, false, 2, "Intensity", "Intensity"},
    {"continuous kinds form no families", true, 1, 2, true, 2, "Path", "Color"},
    {"rotation and sweep", true, 7, 8, true, 2, "Rotation", "Arc Sweep Angle"},
    {"shown has no attribute name", true, 9, 0, true, 1, "Unknown attribute 9",
     "Unknown attribute 9"},
};

class TrackRuleTest : public ScriptTriggerTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackRuleTest, FilesScriptsIntoNamedTracks) {
    const TrackCase &c = GetParam();
    SCOPED_TRACE(c.name);
    // Builds the script for a row: an attribute span 100 long with value 0, or a TestAction given
    // its target.
    auto make = [&](uint8_t kind, Actor *actor, int32_t start) -> AbstractScript * {
        if (c.continuous)
            return makeAttribute(kind, start, start + 100, 0, actor);
        auto *action = new TestAction(kind, start);
        action->setTarget(actor);
        return action;
    };
    ScriptTrigger trigger(TriggerEvent::MouseClicked);
    trigger.addScript(make(c.firstKind, &target, 0), &owner, false);
    if (c.secondKind != 0)
        trigger.addScript(make(c.secondKind, c.sameTarget ? &target : &other, 500), &owner, false);
    ASSERT_EQ(c.tracks, trigger.getGroups().size());
    EXPECT_EQ(c.firstName, trigger.getGroups().front()->getName());
    EXPECT_EQ(c.secondName, trigger.getGroups().back()->getName());
}

INSTANTIATE_TEST_SUITE_P(Table, TrackRuleTest, ::testing::ValuesIn(kTrackCases),
                         test_names::ByName());

// A script whose target is learnt after it was filed goes to the track of that target: a track
// whose scripts all learnt it keeps its place (the scripts are written in the same order); a
// script alone in learning it moves to a track of its own right after its old one, or to the
// track that has its target already.
TEST_F(ScriptTriggerTest, RefilingFollowsATargetLearntAfterFiling) {
    // Two untargeted actions of kind 41 share a track; the sound of kind 63, aimed at other, has
    // its own, so before holds those two tracks in that order.
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    auto *first = new TestAction(41, 0);
    auto *second = new TestAction(41, 500);
    auto *sound = new TestAction(63, 0);
    sound->setTarget(&other);
    ASSERT_TRUE(trigger.addScript(first, &owner, false));
    ASSERT_TRUE(trigger.addScript(second, &owner, false));
    ASSERT_TRUE(trigger.addScript(sound, &owner, false));
    const std::vector<ScriptGroup *> before = trigger.getGroups();
    ASSERT_EQ(before.size(), 2u);

    // Only one of the track learns it: that one moves to a new track after its old one.
    first->setTarget(&target);
    // setTarget alone is followed here by an explicit refileScript; the test does this after each
    // target change.
    trigger.refileScript(first);
    ASSERT_EQ(trigger.getGroups().size(), 3u);
    EXPECT_EQ(trigger.getGroups()[0], before[0]);
    EXPECT_EQ(trigger.getGroups()[0]->getTarget(), nullptr);
    EXPECT_EQ(trigger.getGroups()[0]->getScripts(), std::vector<AbstractScript *>{second});
    EXPECT_EQ(trigger.getGroups()[1]->getTarget(), &target);
    EXPECT_EQ(trigger.getGroups()[1]->getScripts(), std::vector<AbstractScript *>{first});
    EXPECT_EQ(trigger.getGroups()[2], before[1]);
    // first and second are in different tracks now, so the link between them is cut on both sides.
    EXPECT_EQ(second->getPrevious(), nullptr);
    EXPECT_EQ(first->getNext(), nullptr);

    // The other learns it too: it joins that track, and its emptied track goes.
    second->setTarget(&target);
    // second moves into first's track, which already has target, and its own emptied track is
    // removed, leaving that track in front.
    trigger.refileScript(second);
    ASSERT_EQ(trigger.getGroups().size(), 2u);
    EXPECT_EQ(trigger.getGroups()[0]->getTarget(), &target);
    // Within the track the scripts stay in start order, 0 then 500, relinked.
    EXPECT_EQ(trigger.getGroups()[0]->getScripts(), (std::vector<AbstractScript *>{first, second}));
    EXPECT_EQ(first->getNext(), second);
    EXPECT_EQ(second->getPrevious(), first);

    // Both learn another one: the track takes it where it stands.
    ScriptGroup *track = trigger.getGroups()[0];
    first->setTarget(&other);
    second->setTarget(&other);
    // Only the end state is checked: after both refiles the same track stays in front and its
    // target becomes other.
    trigger.refileScript(first);
    trigger.refileScript(second);
    ASSERT_EQ(trigger.getGroups().size(), 2u);
    EXPECT_EQ(trigger.getGroups()[0], track);
    EXPECT_EQ(track->getTarget(), &other);
    EXPECT_EQ(track->getScripts(), (std::vector<AbstractScript *>{first, second}));
    // Refiling raises no box.
    EXPECT_TRUE(messages->shown().empty());
}

// Removing b joins a to c and leaves two scripts in the track; target gets a single
// kMemberRemoving notice naming b.
TEST_F(ScriptTriggerTest, RemovingTheMiddleScriptJoinsItsNeighbours) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, 0, 100, 0, &target);
    AttributeScript *b = makeAttribute(AttributeKind::Intensity, 200, 300, 0, &target);
    AttributeScript *c = makeAttribute(AttributeKind::Intensity, 400, 500, 0, &target);
    trigger.addScript(a, &owner, false);
    trigger.addScript(b, &owner, false);
    trigger.addScript(c, &owner, false);
    // Attached after the adds, the watcher records only what the removal sends.
    RecordingObserver watcher(&target);

    // removed is declared after trigger and watcher, so b is deleted first when the test ends.
    std::unique_ptr<AbstractScript> removed(trigger.removeScript(b));
    ASSERT_EQ(b, removed.get());
    EXPECT_EQ(c, a->getNext());
    EXPECT_EQ(a, c->getPrevious());
    EXPECT_EQ(2u, trigger.getGroups()[0]->getScripts().size());
    EXPECT_EQ(nullptr, trigger.findGroupOf(b));
    // The caller gets it back as it was: owner and target kept.
    EXPECT_EQ(&owner, b->getOwner());
    EXPECT_EQ(&target, b->getTarget());
    ASSERT_EQ(1u, watcher.kinds.size());
    EXPECT_EQ(UpdateData::kMemberRemoving, watcher.kinds[0]);
    EXPECT_EQ(b, watcher.members[0]);
}

// Removing the only script also removes its track; a second removal of the same script finds
// nothing and returns nullptr.
TEST_F(ScriptTriggerTest, RemovingTheOnlyScriptDeletesItsTrack) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    auto *action = new TestAction(110, 100);
    action->setTarget(&target);
    trigger.addScript(action, &owner, false);
    std::unique_ptr<AbstractScript> removed(trigger.removeScript(action));
    EXPECT_TRUE(trigger.getGroups().empty());
    EXPECT_EQ(nullptr, trigger.removeScript(action));
}

// A second add of a held script returns false with one box and does not nudge it: the start stays
// 0 and the track keeps one entry.
TEST_F(ScriptTriggerTest, AddingTheSameScriptTwiceIsRefusedWithABox) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, 0, 100, 0, &target);
    ASSERT_TRUE(trigger.addScript(a, &owner, false));
    EXPECT_FALSE(trigger.addScript(a, &owner, false));
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_EQ("Script duplication prevented.", messages->shown()[0].caption);
    EXPECT_EQ(1u, trigger.getGroups().size());
    EXPECT_EQ(1u, trigger.getGroups()[0]->getScripts().size());
    EXPECT_EQ(0, a->getStartTime());
}

// With the notify flag true, kMemberAdded goes to the script's target, or to the owner when it has
// none. With false nothing is sent, so each watcher sees exactly one notice.
TEST_F(ScriptTriggerTest, AddNoticeGoesToTheTargetOrElseTheOwner) {
    RecordingObserver targetWatcher(&target);
    RecordingObserver ownerWatcher(&owner);
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    auto *targeted = new TestAction(110, 0);
    targeted->setTarget(&target);
    auto *untargeted = new TestAction(21, 0);
    trigger.addScript(targeted, &owner, true);
    trigger.addScript(untargeted, &owner, true);
    trigger.addScript(new TestAction(63, 0), &owner, false);

    ASSERT_EQ(1u, targetWatcher.kinds.size());
    EXPECT_EQ(UpdateData::kMemberAdded, targetWatcher.kinds[0]);
    EXPECT_EQ(targeted, targetWatcher.members[0]);
    ASSERT_EQ(1u, ownerWatcher.kinds.size());
    EXPECT_EQ(untargeted, ownerWatcher.members[0]);
}

// Removing a script takes it off its target's active list and clears its active holder.
TEST_F(ScriptTriggerTest, RemovedScriptLeavesItsTargetsActiveList) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, 0, 100, 0, &target);
    trigger.addScript(a, &owner, false);
    target.addActiveScript(a);
    ASSERT_EQ(1u, target.getActiveScripts().size());

    std::unique_ptr<AbstractScript> removed(trigger.removeScript(a));
    EXPECT_TRUE(target.getActiveScripts().empty());
    EXPECT_EQ(nullptr, a->getActiveHolder());
}

// a and b differ in kind and target, so each has a track of its own. The inner scope ends the
// trigger while other still lists b as active; b must leave that list, so the later advanceTo
// calls meet no freed script.
TEST_F(ScriptTriggerTest, DestroyedScriptsLeaveOtherActorsActiveLists) {
    {
        ScriptTrigger trigger(TriggerEvent::StartOfScene);
        AttributeScript *a = makeAttribute(AttributeKind::Intensity, 0, 100, 0, &target);
        AttributeScript *b = makeAttribute(AttributeKind::Shadow, 0, 100, 0, &other);
        trigger.addScript(a, &owner, false);
        trigger.addScript(b, &owner, false);
        target.addActiveScript(a);
        other.addActiveScript(b);
        // Deleting one track and then the whole trigger destroys both scripts.
        EXPECT_FALSE(trigger.getGroups()[0]->deleteScript(a));
        EXPECT_TRUE(target.getActiveScripts().empty());
    }
    EXPECT_TRUE(other.getActiveScripts().empty());
    // Advancing now touches no freed script.
    target.advanceTo(50);
    other.advanceTo(50);
}

// Observers attached to the scripts themselves get kGoingAway on deletion; RecordingObserver then
// detaches and nulls its subject, which the test checks.
TEST_F(ScriptTriggerTest, DeletedScriptTellsItsObserversItGoesAway) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, 0, 100, 0, &target);
    AttributeScript *b = makeAttribute(AttributeKind::Intensity, 200, 300, 0, &target);
    trigger.addScript(a, &owner, false);
    trigger.addScript(b, &owner, false);
    RecordingObserver icon(a);
    RecordingObserver secondIcon(b);

    EXPECT_TRUE(trigger.getGroups()[0]->deleteScript(a));
    ASSERT_FALSE(icon.kinds.empty());
    EXPECT_EQ(UpdateData::kGoingAway, icon.kinds.back());
    EXPECT_EQ(nullptr, icon.subject);
    // Deleting a clears b's link back to it.
    EXPECT_EQ(nullptr, b->getPrevious());

    // Deleting the last script through the trigger also removes the emptied track.
    trigger.deleteScript(b);
    EXPECT_EQ(UpdateData::kGoingAway, secondIcon.kinds.back());
    EXPECT_TRUE(trigger.getGroups().empty());
}

// The first call returns a, the first script using target. Both calls together leave a, b and the
// first track without a target, while c and its track keep other. Once nothing uses target, the
// last call finds nothing.
TEST_F(ScriptTriggerTest, DetachingAnActorClearsTheTargetsOfScriptsAndTrack) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, 0, 100, 0, &target);
    AttributeScript *b = makeAttribute(AttributeKind::Intensity, 200, 300, 0, &target);
    AttributeScript *c = makeAttribute(AttributeKind::Intensity, 200, 300, 0, &other);
    trigger.addScript(a, &owner, false);
    trigger.addScript(b, &owner, false);
    trigger.addScript(c, &owner, false);

    EXPECT_EQ(a, trigger.findScriptUsing(&target, false));
    EXPECT_EQ(nullptr, trigger.findScriptUsing(&target, true));
    EXPECT_EQ(nullptr, a->getTarget());
    EXPECT_EQ(nullptr, b->getTarget());
    EXPECT_EQ(&other, c->getTarget());
    EXPECT_EQ(nullptr, trigger.getGroups()[0]->getTarget());
    EXPECT_EQ(&other, trigger.getGroups()[1]->getTarget());
    EXPECT_EQ(nullptr, trigger.findScriptUsing(&target, false));
}

// With the second argument true, a script whose target is also its owner does not count as using
// that actor; an untargeted script counts as using nullptr.
TEST_F(ScriptTriggerTest, UsesActorCanExcludeTheOwner) {
    TestAction action(110, 0);
    action.setTarget(&owner);
    action.setOwner(&owner);
    EXPECT_TRUE(action.usesActor(&owner, false));
    EXPECT_FALSE(action.usesActor(&owner, true));
    EXPECT_FALSE(action.usesActor(&target, false));
    TestAction untargeted(110, 0);
    EXPECT_TRUE(untargeted.usesActor(nullptr, false));
}

// Path steps get waypoint numbers in start order when filed: second, added first but starting at
// 2000, becomes 2.
TEST_F(ScriptTriggerTest, RelinkRebuildsTheChainsAndNumbersWaypoints) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    auto *first = new TestPathScript(0, 0, 10, 10);
    auto *second = new TestPathScript(5, 5, 10, 10);
    first->setTarget(&target);
    second->setTarget(&target);
    second->setStartTime(2000);
    second->setEndTime(3000);
    trigger.addScript(second, &owner, false);
    trigger.addScript(first, &owner, false);
    EXPECT_EQ(1, first->number);
    EXPECT_EQ(2, second->number);

    // Cutting the links and zeroing the numbers by hand leaves relinkScripts to rebuild both.
    first->setNext(nullptr);
    second->setPrevious(nullptr);
    first->number = second->number = 0;
    trigger.relinkScripts();
    EXPECT_EQ(second, first->getNext());
    EXPECT_EQ(first, second->getPrevious());
    EXPECT_EQ(1, first->number);
    EXPECT_EQ(2, second->number);

    // Removing a path step renumbers the ones left, so second becomes 1.
    std::unique_ptr<AbstractScript> removed(trigger.removeScript(first));
    EXPECT_EQ(1, second->number);
}

TEST_F(ScriptTriggerTest, EndingPathStepsDropsTheUndoHistory) {
    // A recorded change names its subject; none may outlive the path step it names.
    auto *step = new TestPathScript(0, 0, 10, 10);
    step->setTarget(&target);
    owner.addScript(TriggerEvent::StartOfScene, step);
    // ChangeManager::instance() is one shared history, the same for every test.
    ChangeManager::instance()->add(new PositionChange(step, 5, 5));
    ScriptGroup *track = owner.findTrigger(TriggerEvent::StartOfScene)->getGroups().front();
    // Deleting the step from its track leaves no recorded change.
    track->deleteScript(step);
    EXPECT_EQ(0u, ChangeManager::instance()->getUndoCount());

    // step is reassigned to a new path step inside the call; the old one went with its deletion
    // above.
    owner.addScript(TriggerEvent::MouseClicked, step = new TestPathScript(0, 0, 10, 10));
    ChangeManager::instance()->add(new PositionChange(step, 5, 5));
    // Deleting the whole trigger that holds a path step has the same effect.
    owner.deleteTrigger(TriggerEvent::MouseClicked);
    EXPECT_EQ(0u, ChangeManager::instance()->getUndoCount());

    // Other tracks leave the history alone.
    owner.addScript(TriggerEvent::MouseUp,
                    makeAttribute(AttributeKind::Intensity, 0, 10, 0, &target));
    // This change names an actor, and the trigger deleted next holds no path step, so the change
    // survives.
    ChangeManager::instance()->add(new PositionChange(&target, 5, 5));
    owner.deleteTrigger(TriggerEvent::MouseUp);
    EXPECT_EQ(1u, ChangeManager::instance()->getUndoCount());
    // Clears the shared history so the change recorded above does not reach later tests.
    ChangeManager::dropHistory();
}

// Moving b's start to 500, before a's end at 1000, gives 1001, while 1000 itself is taken as
// given. a has no previous script, so −300 stands.
TEST_F(ScriptTriggerTest, StartTimeIsKeptAfterThePreviousEnd) {
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, 0, 1000, 0, &target);
    AttributeScript *b = makeAttribute(AttributeKind::Intensity, 2000, 3000, 0, &target);
    trigger.addScript(a, &owner, false);
    trigger.addScript(b, &owner, false);
    b->setStartTime(500);
    EXPECT_EQ(1001, b->getStartTime());
    b->setStartTime(1000);
    EXPECT_EQ(1000, b->getStartTime());
    a->setStartTime(-300);
    EXPECT_EQ(-300, a->getStartTime());
}

// Nudges and clamps saturate at INT32_MAX instead of wrapping: b's end would move past last and
// c's start would land past last, and both stop at last.
TEST_F(ScriptTriggerTest, EqualStartsAtTheEndOfTheRangeDoNotOverflow) {
    constexpr int32_t last = 0x7FFFFFFF;
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    AttributeScript *a = makeAttribute(AttributeKind::Intensity, last - 1, last, 0, &target);
    AttributeScript *b = makeAttribute(AttributeKind::Intensity, last - 1, last, 0, &target);
    AttributeScript *c = makeAttribute(AttributeKind::Intensity, last - 1, last, 0, &target);
    trigger.addScript(a, &owner, false);
    trigger.addScript(b, &owner, false);
    trigger.addScript(c, &owner, false);
    EXPECT_EQ(last, b->getStartTime());
    EXPECT_EQ(last, b->getEndTime());
    EXPECT_EQ(last, c->getStartTime());
    // Moving c's start to 0 is held after b, whose end is last, so it stays last.
    c->setStartTime(0);
    EXPECT_EQ(last, c->getStartTime());
}

} // namespace
