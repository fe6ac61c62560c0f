/*
 * Exercises the process-wide change manager: an undo stack and a redo stack, nested
 * beginGroup/endGroup pairs collected into one step, failed steps kept in place, changes recorded
 * during a replay thrown away, and the whole history dropped. The fixture drops the history before
 * and after each of its cases and then checks that no RecordingChange is alive. That check shows
 * the manager, or the group holding them, deleted every change a case handed over.
 */
#include "didavude/undo/ChangeManager.h"

#include "RecordingChange.h"
#include "didavude/undo/ChangeGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ChangeManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ChangeManager::dropHistory(); }
    void TearDown() override {
        ChangeManager::dropHistory();
        EXPECT_EQ(RecordingChange::alive, 0);
    }

    ChangeManager &manager() { return *ChangeManager::instance(); }
    // Each change logs into this fixture's log and answers undo and redo with result. A test that
    // keeps the returned pointer can change result later, because the manager goes on holding that
    // same object.
    RecordingChange *change(const std::string &name, int result = 0) {
        return new RecordingChange(&log, name, result);
    }

    std::vector<std::string> log;
};

} // namespace

TEST_F(ChangeManagerTest, FreshManagerHasNothingToUndoOrRedo) {
    EXPECT_FALSE(manager().canUndo());
    EXPECT_FALSE(manager().canRedo());
    EXPECT_EQ(manager().getUndoText(), "");
    EXPECT_EQ(manager().getRedoText(), "");
    EXPECT_EQ(manager().undo(), -1);
    EXPECT_EQ(manager().redo(), -1);
    EXPECT_EQ(ChangeManager::instance(), &manager());
}

// Trace: after the undo the undo stack holds a and the redo stack holds b; adding c deletes b, so
// a and c are the two still alive.
TEST_F(ChangeManagerTest, UndoMovesTheTopToRedoAndANewChangeEmptiesRedo) {
    manager().add(change("a"));
    manager().add(change("b"));
    EXPECT_EQ(manager().undo(), 0);
    EXPECT_EQ(manager().getUndoText(), "a");
    EXPECT_EQ(manager().getRedoText(), "b");
    EXPECT_EQ(RecordingChange::alive, 2);

    manager().add(change("c"));
    EXPECT_FALSE(manager().canRedo());
    EXPECT_EQ(RecordingChange::alive, 2); // b is gone
    EXPECT_EQ(manager().getUndoText(), "c");

    EXPECT_EQ(manager().undo(), 0);
    EXPECT_EQ(manager().redo(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"undo b", "undo c", "redo c"}));
}

TEST_F(ChangeManagerTest, AnEmptyGroupLeavesTheUndoStackAsItWas) {
    manager().add(change("a"));
    manager().add(change("b"));
    manager().undo();
    manager().beginGroup();
    EXPECT_FALSE(manager().canRedo()); // beginning a group counts as a new change
    manager().endGroup();
    EXPECT_EQ(manager().getUndoCount(), 1u);
    EXPECT_EQ(manager().getUndoText(), "a");
    EXPECT_EQ(manager().getCurrentGroup(), nullptr);
}

// Empty inner groups vanish on endGroup, and the filled inner group holding c3 ends up inside the
// one outer step. Undo and redo both run the members in the order they were added, not reversed.
TEST_F(ChangeManagerTest, NestedGroupsCollectIntoOneStepAndEmptyInnerGroupsVanish) {
    manager().beginGroup();
    manager().add(change("c1"));
    manager().beginGroup();
    manager().beginGroup();
    manager().endGroup();
    manager().endGroup();
    manager().add(change("c2"));
    manager().beginGroup();
    manager().add(change("c3"));
    manager().endGroup();
    manager().endGroup();

    ASSERT_EQ(manager().getUndoCount(), 1u);
    EXPECT_EQ(manager().getUndoText(), "c1/c2/c3");
    EXPECT_EQ(manager().undo(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"undo c1", "undo c2", "undo c3"}));
    EXPECT_EQ(manager().redo(), 0);
    EXPECT_EQ(log.back(), "redo c3");
}

// Descriptions are joined with '/', and a name equal to the one just before it is skipped, so only
// adjacent repeats collapse. An empty group has empty text and undoes with 0.
TEST_F(ChangeManagerTest, GroupTextJoinsMembersWithoutRepeatingNeighbours) {
    ChangeGroup group;
    EXPECT_EQ(group.getDescription(), "");
    EXPECT_EQ(group.undo(), 0);
    for (const char *name : {"Move", "Move", "Resize", "Move"})
        group.addMember(change(name));
    EXPECT_EQ(group.getDescription(), "Move/Resize/Move");
}

// Only a negative result stops a group: 3 from x lets it carry on, while -2 from y is returned at
// once and z never runs.
TEST_F(ChangeManagerTest, GroupStopsAtTheFirstFailingMember) {
    ChangeGroup group;
    group.addMember(change("first", -1));
    group.addMember(change("second"));
    EXPECT_EQ(group.undo(), -1);
    EXPECT_EQ(group.redo(), -1);
    EXPECT_EQ(log, (std::vector<std::string>{"undo first", "redo first"}));

    ChangeGroup later;
    later.addMember(change("x", 3));
    later.addMember(change("y", -2));
    later.addMember(change("z", 5));
    EXPECT_EQ(later.undo(), -2);
    EXPECT_EQ(log.back(), "undo y");
}

// A failed undo leaves the change on the undo stack and the redo stack empty. A failed redo
// likewise leaves its change on the redo stack.
TEST_F(ChangeManagerTest, AChangeWhoseUndoFailsStaysWhereItIs) {
    manager().add(change("ok"));
    manager().add(change("broken", -1));
    EXPECT_EQ(manager().undo(), -1);
    EXPECT_EQ(manager().getUndoText(), "broken");
    EXPECT_FALSE(manager().canRedo());

    ChangeManager::dropHistory();
    manager().add(change("fine"));
    RecordingChange *flaky = change("flaky");
    manager().add(flaky);
    EXPECT_EQ(manager().undo(), 0);
    // The manager still holds this object, so raising a failure now makes the next redo fail.
    flaky->result = -1;
    EXPECT_EQ(manager().redo(), -1);
    EXPECT_EQ(manager().getRedoText(), "flaky");
    EXPECT_EQ(manager().getUndoText(), "fine");
}

// While a group is open, undo and redo return -1 without running any change; the log gains nothing
// after the undo of b.
TEST_F(ChangeManagerTest, UndoAndRedoAreRefusedWhileAGroupIsOpen) {
    manager().add(change("a"));
    manager().add(change("b"));
    manager().undo(); // b on the redo stack
    manager().add(change("c"));
    manager().beginGroup();
    EXPECT_EQ(manager().undo(), -1);
    EXPECT_EQ(manager().redo(), -1);
    manager().endGroup(); // empty: removed without touching c or a
    EXPECT_EQ(manager().getUndoCount(), 2u);
    EXPECT_EQ(manager().getUndoText(), "c");
    EXPECT_EQ(manager().undo(), 0);
    EXPECT_EQ(manager().undo(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"undo b", "undo c", "undo a"}));
}

// Changes added while a step is being undone are deleted rather than recorded, even inside their
// own group, so the undo count stays 1 and only before and move are alive. Redo runs the same
// hook, and the redone move still heads the undo stack.
TEST_F(ChangeManagerTest, RecordingWhileAChangeIsUndoneIsDiscarded) {
    RecordingChange *move = change("move");
    move->onStep = [this] {
        ChangeManager::instance()->beginGroup();
        ChangeManager::instance()->add(change("echo"));
        ChangeManager::instance()->endGroup();
    };
    manager().add(change("before"));
    manager().add(move);
    EXPECT_EQ(manager().undo(), 0);
    EXPECT_EQ(manager().getRedoText(), "move");
    EXPECT_EQ(manager().getUndoText(), "before");
    EXPECT_EQ(manager().getUndoCount(), 1u);
    EXPECT_EQ(RecordingChange::alive, 2); // the echo was deleted
    EXPECT_EQ(manager().redo(), 0);
    EXPECT_EQ(manager().getUndoText(), "move");
}

// The hook reads isReplaying during undo and during redo, and the flag is false before, between
// and after them.
TEST_F(ChangeManagerTest, ReplayingIsTrueOnlyWhileAChangeIsUndoneOrRedone) {
    std::vector<bool> seen;
    RecordingChange *move = change("move");
    move->onStep = [&seen] { seen.push_back(ChangeManager::isReplaying()); };
    manager().add(move);
    EXPECT_FALSE(ChangeManager::isReplaying());
    EXPECT_EQ(manager().undo(), 0);
    EXPECT_FALSE(ChangeManager::isReplaying());
    EXPECT_EQ(manager().redo(), 0);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    ChangeManager::dropHistory();
    EXPECT_FALSE(ChangeManager::isReplaying()) << "without a manager";
}

// Deleting the manager directly frees the changes on both stacks, the closed group included, and
// instance() then answers with an empty manager.
TEST_F(ChangeManagerTest, DroppingTheHistoryDeletesEveryChangeAndStartsAfresh) {
    manager().add(change("a"));
    manager().add(change("b"));
    manager().beginGroup();
    manager().add(change("c"));
    manager().endGroup();
    manager().undo();
    ChangeManager *old = &manager();
    delete old;
    EXPECT_EQ(RecordingChange::alive, 0);
    EXPECT_FALSE(manager().canUndo());
    EXPECT_FALSE(manager().canRedo());
}

// A drop asked for inside dropper's undo lets that undo finish and return 0, and afterwards no
// change is alive, dropper included.
TEST_F(ChangeManagerTest, DroppingTheHistoryFromInsideAnUndoWaitsForTheStep) {
    RecordingChange *dropper = change("dropper");
    dropper->onStep = [] { ChangeManager::dropHistory(); };
    manager().add(change("a"));
    manager().add(dropper);
    EXPECT_EQ(manager().undo(), 0);
    EXPECT_EQ(RecordingChange::alive, 0);
    EXPECT_FALSE(manager().canUndo());
    EXPECT_FALSE(manager().canRedo());
}

TEST_F(ChangeManagerTest, DroppingTheHistoryKeepsTheManagerThatCallersHold) {
    // A gesture holds the manager across a change whose notices drop the history (a moved
    // effect actor rebuilds its effect, whose scripts go): the held manager must stay valid and
    // the gesture's group must still be open for its endGroup.
    ChangeManager *held = ChangeManager::instance();
    held->add(change("earlier"));
    held->add(change("undone"));
    held->undo();
    held->beginGroup();
    held->add(change("before drop"));
    held->beginGroup();
    held->add(change("inner before drop"));
    // The drop deletes every change, including those already in the open groups, but keeps both
    // groups open. The later adds therefore fill them, and each endGroup still finds its group.
    ChangeManager::dropHistory();
    EXPECT_EQ(ChangeManager::instance(), held);
    EXPECT_EQ(RecordingChange::alive, 0);
    EXPECT_FALSE(held->canRedo());
    held->add(change("inner after drop"));
    held->endGroup();
    held->add(change("after drop"));
    held->endGroup();
    EXPECT_EQ(held->getCurrentGroup(), nullptr);
    ASSERT_EQ(held->getUndoCount(), 1u);
    EXPECT_EQ(held->getUndoText(), "inner after drop/after drop");
    EXPECT_EQ(held->undo(), 0);
    EXPECT_EQ(
        log, (std::vector<std::string>{"undo undone", "undo inner after drop", "undo after drop"}));
}

// The drop deletes the group's only member, so the group is empty at endGroup and leaves no undo
// step.
TEST_F(ChangeManagerTest, AGroupEmptiedByADropLeavesNoStep) {
    ChangeManager *held = ChangeManager::instance();
    held->beginGroup();
    held->add(change("moved"));
    ChangeManager::dropHistory();
    held->endGroup();
    EXPECT_EQ(ChangeManager::instance(), held);
    EXPECT_FALSE(held->canUndo());
    EXPECT_EQ(held->undo(), -1);
}

TEST_F(ChangeManagerTest, NullChangeIsIgnored) {
    manager().add(change("a"));
    manager().undo();
    // A null change is ignored and, unlike a real add, does not clear the redo stack.
    manager().add(nullptr);
    EXPECT_TRUE(manager().canRedo());
}

// endGroup with no group open fails an assertion whose text is matched here. The history is
// dropped first so that no group is open, and again afterwards so the next case starts empty.
TEST(ChangeManagerDeathTest, EndGroupWithoutAnOpenGroupStops) {
    ChangeManager::dropHistory();
    EXPECT_DEATH(ChangeManager::instance()->endGroup(), "currentAtom != 0");
    ChangeManager::dropHistory();
}
