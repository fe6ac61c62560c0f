/*
 * Checks a single actor's play-time state, which starts from its design values. This covers jitter
 * that appears only while a manager is playing, rounding of float values, and the attribute table.
 * Design edits of position, size and properties go through undoable changes in the global
 * ChangeManager, whose history is dropped around each fixture test. Active scripts are advanced in
 * passes that tolerate scripts added or the list cleared during the pass. The remaining tests
 * cover version-gated reading, the written record, and cloning.
 */
#include "ElementTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/PositionChange.h"
#include "document/elements/RandomSource.h"
#include "document/elements/SizeChange.h"
#include "document/production/ProductionManager.h"
#include "model/property/IntProperty.h"

#include <gtest/gtest.h>

using namespace elementtest;

namespace {

class ActorTest : public ::testing::Test {
protected:
    void SetUp() override { ChangeManager::dropHistory(); }
    void TearDown() override { ChangeManager::dropHistory(); }
};

// A script that finishes after a given time and can run an action when it is played.
ProbeScript *activeProbe(Actor &actor, int32_t endMs) {
    // The script's step stays true while the time is below endMs. With endMs 0 it finishes on its
    // first step at any non-negative time.
    auto *script = new ProbeScript(0);
    script->setTarget(&actor);
    actor.addScript(TriggerEvent::StartOfScene, script);
    script->step = [endMs](int32_t t) { return t < endMs; };
    return script;
}

} // namespace

TEST_F(ActorTest, NewActorPlaysFromItsDesignValues) {
    Owned<Actor> actor(new Actor(10, 20, 100, 50));
    float x = 0, y = 0, w = 0, h = 0;
    actor->getCurrentPosition(x, y);
    actor->getCurrentSize(w, h);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 20.0f);
    EXPECT_EQ(w, 100.0f);
    EXPECT_EQ(h, 50.0f);
    // Attribute 3 starts at 10000 and attribute 9 at 1 on a new actor.
    EXPECT_EQ(actor->getCurrentAttribute(3), 10000);
    EXPECT_EQ(actor->getCurrentAttribute(9), 1);
    EXPECT_EQ(actor->getDescription(), "'untitled' x: 10 y: 20 w: 100 h: 50");
}

// Each play-time value is cut toward zero: -2.7 gives -2, 3.9 gives 3, 10.5 gives 10 and 0.2 gives
// 0.
TEST_F(ActorTest, DescriptionTruncatesPlayTimeValuesTowardZero) {
    Owned<Actor> actor(new Actor(0, 0, 1, 1));
    actor->setName("A");
    actor->setCurrentPosition(-2.7f, 3.9f);
    actor->setCurrentSize(10.5f, 0.2f);
    EXPECT_EQ(actor->getDescription(), "'A' x: -2 y: 3 w: 10 h: 0");
}

TEST_F(ActorTest, JitterStaysWithinItsAmplitudeOnlyWhilePlaying) {
    ProductionManager manager;
    Owned<Actor> actor(new Actor(10, 20, 100, 50));
    actor->setCurrentAttribute(5, 10); // a = 10 % of 50 = 5
    float x = 0, y = 0;
    actor->getCurrentPosition(x, y);
    EXPECT_EQ(x, 10.0f) << "never jitters at rest";
    EXPECT_EQ(y, 20.0f);

    manager.setPlaying(true);
    // A fixed seed makes the 2000 jittered samples the same on every run.
    RandomSource::seed(99);
    bool moved = false;
    for (int i = 0; i < 2000; ++i) {
        actor->getCurrentPosition(x, y);
        // With an amplitude of 5 around (10, 20), x stays within 5 to 14 and y within 15 to 24.
        ASSERT_GE(x, 5.0f);
        ASSERT_LE(x, 14.0f);
        ASSERT_GE(y, 15.0f);
        ASSERT_LE(y, 24.0f);
        moved = moved || x != 10.0f;
    }
    EXPECT_TRUE(moved);

    // The amplitude comes from the height: 10 % of 9 is 0.9, which truncates to 0, so the actor
    // stops jittering.
    actor->setCurrentSize(100, 9); // a = 0.9 truncates to 0
    actor->getCurrentPosition(x, y);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 20.0f);
}

// No ProductionManager exists here, so nothing is playing and even a 50 % jitter leaves the
// position at rest.
TEST_F(ActorTest, WithoutAManagerThereIsNoJitter) {
    Owned<Actor> actor(new Actor(10, 20, 100, 50));
    actor->setCurrentAttribute(5, 50);
    float x = 0, y = 0;
    actor->getCurrentPosition(x, y);
    EXPECT_EQ(x, 10.0f);
}

TEST_F(ActorTest, IntegerPositionRoundsHalvesUpward) {
    Owned<Actor> actor(new Actor(0, 0, 1, 1));
    const struct {
        float in;
        int32_t out;
    } rows[] = {{10.5f, 11}, {-0.5f, 0}, {-2.5f, -2}, {2.4999f, 2}, {-2.6f, -3}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.in);
        actor->setCurrentPosition(row.in, row.in);
        actor->setCurrentSize(row.in, row.in);
        int32_t x = 0, y = 0, w = 0, h = 0;
        actor->getCurrentPositionInt(x, y);
        actor->getCurrentSizeInt(w, h);
        EXPECT_EQ(x, row.out);
        EXPECT_EQ(w, row.out);
    }
}

TEST_F(ActorTest, SetPositionModesRecordUndoAndRedo) {
    Owned<Actor> actor(new Actor(10, 20, 100, 50));
    actor->setPosition(15, 18, Actor::kRecordChange);
    ChangeManager *changes = ChangeManager::instance();
    ASSERT_TRUE(changes->canUndo());
    EXPECT_EQ(changes->getUndoText(), "position");
    int16_t x = 0, y = 0;
    actor->getPosition(x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 18);

    changes->undo();
    actor->getPosition(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    changes->redo();
    actor->getPosition(x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 18);

    // kSubtract takes the pair away from the current position: (15 - 5, 18 - (-2)) = (10, 20).
    actor->setPosition(5, -2, Actor::kSubtract);
    actor->getPosition(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    ChangeManager::dropHistory();
    actor->setPosition(1, 2, Actor::kSetQuietly);
    // A mode none of the named constants cover neither moves the actor nor records a change.
    actor->setPosition(7, 7, 9); // unknown mode: unchanged
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    actor->getPosition(x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    // The position is kept as int16_t, so 40000 wraps to 40000 - 65536 = -25536.
    actor->setPosition(40000, 0, Actor::kSetQuietly); // kept in 16 bits
    actor->getPosition(x, y);
    EXPECT_EQ(x, static_cast<int16_t>(40000));
}

// The change is 120 - 100 = 20 wide and 40 - 50 = -10 high. Undo subtracts it, restoring 100 by
// 50.
TEST_F(ActorTest, SizeChangeUndoesBySubtracting) {
    Owned<Actor> actor(new Actor(0, 0, 100, 50));
    actor->setSize(120, 40, Actor::kRecordChange);
    EXPECT_EQ(ChangeManager::instance()->getUndoText(), "size");
    ChangeManager::instance()->undo();
    int16_t w = 0, h = 0;
    actor->getSize(w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
}

// Both change kinds return -1 from undo and redo when their subject is not an actor.
TEST_F(ActorTest, ChangeOfASubjectThatIsNoActorAnswersMinusOne) {
    Owned<DesignElement> element(new DesignElement);
    PositionChange position(element.get(), 1, 1);
    SizeChange size(element.get(), 1, 1);
    EXPECT_EQ(position.undo(), -1);
    EXPECT_EQ(size.redo(), -1);
}

TEST_F(ActorTest, AttributesFollowTheTable) {
    Owned<Actor> actor(new Actor(0, 0, 10, 10));
    actor->setInitialAttribute(7, 45);
    actor->resetPlayState();
    // Attribute 7 keeps its initial 45, but a reset does not copy it into the current value, which
    // stays 0.
    EXPECT_EQ(actor->getCurrentAttribute(7), 0);
    EXPECT_EQ(actor->getInitialAttribute(7), 45);
    actor->setCurrentAttribute(9, 5);
    // Attribute 9 set to 5 reads back as 1.
    EXPECT_EQ(actor->getCurrentAttribute(9), 1);
    actor->setCurrentAttribute(4, 0x1234); // low 8 bits
    EXPECT_EQ(actor->getCurrentAttribute(4), 0x34);
    // Attribute 2 reads 5000 and ignores writes. Attribute 8's initial value is also 5000.
    EXPECT_EQ(actor->getCurrentAttribute(2), 5000);
    EXPECT_EQ(actor->getInitialAttribute(8), 5000);
    actor->setCurrentAttribute(2, 7); // changes nothing
    actor->setInitialAttribute(3, 2500);
    actor->setInitialAttribute(5, 30);
    actor->setInitialAttribute(9, 0);
    // After the reset, attributes 3, 5 and 9 take their initial values, including the 0 for
    // attribute 9.
    actor->resetPlayState();
    EXPECT_EQ(actor->getCurrentAttribute(3), 2500);
    EXPECT_EQ(actor->getCurrentAttribute(5), 30);
    EXPECT_EQ(actor->getCurrentAttribute(9), 0);
}

TEST_F(ActorTest, AcceptsContinuousKindsOfTheActor) {
    Owned<Actor> actor(new Actor(0, 0, 10, 10));
    // For continuous scripts a plain actor accepts the odd kinds 1 to 9 and rejects the even ones.
    for (int kind : {1, 3, 5, 7, 9})
        EXPECT_TRUE(actor->acceptsScript(true, kind)) << kind;
    for (int kind : {2, 4, 6, 8})
        EXPECT_FALSE(actor->acceptsScript(true, kind)) << kind;
    EXPECT_TRUE(actor->acceptsScript(false, 101));
}

TEST_F(ActorTest, PropertiesEditThroughUndoableChanges) {
    Owned<Actor> actor(new Actor(10, 20, 100, 50));
    HvVector<AbstractProperty *> list(true);
    actor->getProperties(&list, 0);
    // The list holds five properties in the order Name, X, Y, Width, Height. Height is limited to
    // 1 to 32000.
    ASSERT_EQ(list.size(), 5u);
    const char *names[] = {"Name", "X", "Y", "Width", "Height"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(list[i]->name, names[i]);
    auto *height = dynamic_cast<IntProperty *>(list[4]);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->value, 50);
    EXPECT_EQ(height->minimum, 1);
    EXPECT_EQ(height->maximum, 32000);

    IntProperty moveY("Y", "", 1100, 2, 33, -32000, 32000);
    // Applying the Y property moves the actor and records an undoable change.
    actor->applyProperty(&moveY);
    int16_t x = 0, y = 0;
    actor->getPosition(x, y);
    EXPECT_EQ(y, 33);
    EXPECT_TRUE(ChangeManager::instance()->canUndo());
    IntProperty unknown("?", "", 1100, 9, 1, 0, 0);
    // A property the actor does not know leaves the position unchanged.
    actor->applyProperty(&unknown);
    actor->getPosition(x, y);
    EXPECT_EQ(x, 10);
}

// Without a path, both flags give the design rectangle, with right = 10 + 100 and bottom = 20 +
// 50.
TEST_F(ActorTest, BoundsWithoutAPathAreTheDesignRectangle) {
    Owned<Actor> actor(new Actor(10, 20, 100, 50));
    EXPECT_EQ(actor->getBounds(true), (ModelRect{10, 20, 110, 70}));
    EXPECT_EQ(actor->getBounds(false), (ModelRect{10, 20, 110, 70}));
}

TEST_F(ActorTest, AdvanceRunsScriptsAppendedDuringThePass) {
    Owned<Actor> actor(new Actor(0, 0, 10, 10));
    // late is attached to the actor but not yet active. Its default step ends at once, since 500
    // is not below 0.
    ProbeScript *late = activeProbe(*actor, 0);
    ProbeScript *first = activeProbe(*actor, 1000);
    first->step = [&](int32_t t) {
        actor->addActiveScript(late); // an action of this pass starts another script
        return t < 1000;
    };
    actor->addActiveScript(first);
    // The pass advances first, which appends late. late is advanced in the same pass and finishes,
    // while first stays active until 1000.
    actor->advanceTo(500);
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(late->steps, 1) << "appended during the pass, advanced in it";
    ASSERT_EQ(actor->getActiveScripts().size(), 1u) << "the finished one left";
    EXPECT_EQ(actor->getActiveScripts()[0], first);
    actor->advanceTo(1000);
    EXPECT_TRUE(actor->getActiveScripts().empty());
}

TEST_F(ActorTest, AScriptThatResetsTheListMidPassEndsThePass) {
    Owned<Actor> actor(new Actor(0, 0, 10, 10));
    ProbeScript *reset = activeProbe(*actor, 0);
    ProbeScript *other = activeProbe(*actor, 1000);
    reset->step = [&](int32_t) {
        actor->resetPlayState();
        return false;
    };
    // The trigger makes both scripts active. Whichever of them steps first ends the pass when the
    // reset one runs, so only one step happens in total.
    actor->activateTrigger(TriggerEvent::StartOfScene);
    ASSERT_EQ(actor->getActiveScripts().size(), 2u);
    actor->advanceTo(10);
    EXPECT_TRUE(actor->getActiveScripts().empty());
    EXPECT_EQ(reset->steps + other->steps, 1);
}

TEST_F(ActorTest, DestroyingAListedScriptTakesItOffTheList) {
    Owned<Actor> actor(new Actor(0, 0, 10, 10));
    activeProbe(*actor, 1000);
    actor->activateTrigger(TriggerEvent::StartOfScene);
    ASSERT_EQ(actor->getActiveScripts().size(), 1u);
    // Deleting the scripts also takes them off the active list, so the advance afterwards finds
    // nothing.
    actor->deleteAllScripts();
    EXPECT_TRUE(actor->getActiveScripts().empty());
    actor->advanceTo(10); // nothing left to touch
}

namespace {

// One reading case: the version, the actor fields in that version's layout, and the values
// expected after reading.
struct ActorGate {
    const char *row;
    uint16_t version;
    Bytes fields; // the actor's own fields
    bool shown;
    int16_t intensity, x, y, width, height;
    uint8_t jitter, shadow;
    int16_t rotation;
};

} // namespace

// Up to version 49 the geometry is 32-bit, and those rows end with two zero u16 values. Version 35
// adds the shadow byte, version 50 switches to 16-bit fields without the trailing pair, version 80
// appends rotation, and version 84 puts a shown byte first.
TEST_F(ActorTest, ReadsEachVersionOnBothSidesOfItsGates) {
    ElementFactory factory;
    const ActorGate rows[] = {
        {"34: 32-bit geometry, no shadow", 34,
         Bytes().u32(7000).u32(0xFFFFFFF6).u32(20).u32(100).u32(50).u8(3).u16(0).u16(0), true, 7000,
         -10, 20, 100, 50, 3, 0, 0},
        {"35: shadow", 35, Bytes().u32(7000).u32(1).u32(2).u32(3).u32(4).u8(3).u8(9).u16(0).u16(0),
         true, 7000, 1, 2, 3, 4, 3, 9, 0},
        {"49: 32-bit kept in 16 bits", 49,
         Bytes().u32(0x00012710).u32(1).u32(2).u32(3).u32(4).u8(0).u8(0).u16(0).u16(0), true, 10000,
         1, 2, 3, 4, 0, 0, 0},
        {"50: 16-bit, no lists", 50, Bytes().u16(500).u16(1).u16(2).u16(3).u16(4).u8(1).u8(2), true,
         500, 1, 2, 3, 4, 1, 2, 0},
        {"79: no rotation", 79, Bytes().u16(500).u16(1).u16(2).u16(3).u16(4).u8(1).u8(2), true, 500,
         1, 2, 3, 4, 1, 2, 0},
        {"80: rotation", 80, Bytes().u16(500).u16(1).u16(2).u16(3).u16(4).u8(1).u8(2).u16(0xFFD3),
         true, 500, 1, 2, 3, 4, 1, 2, -45},
        {"83: no shown flag", 83, Bytes().u16(500).u16(1).u16(2).u16(3).u16(4).u8(1).u8(2).u16(45),
         true, 500, 1, 2, 3, 4, 1, 2, 45},
        {"84: shown flag", 84,
         Bytes().u8(0).u16(500).u16(1).u16(2).u16(3).u16(4).u8(1).u8(2).u16(45), false, 500, 1, 2,
         3, 4, 1, 2, 45},
    };
    for (const ActorGate &row : rows) {
        SCOPED_TRACE(row.row);
        Bytes stream;
        // Versions from 64 put the actor's name before the triggers.
        stream.header(kDesignFileId, row.version).newRecord(Actor::classId);
        if (row.version >= 64)
            stream.str("a");
        stream.u16(0); // no triggers
        if (row.version >= 87)
            stream.u8(1).u8(0);
        stream.append(row.fields);
        // In row 34, 0xFFFFFFF6 reads as -10. In row 49, 0x00012710 keeps its low 16 bits, 0x2710
        // = 10000. In row 80, 0xFFD3 reads as -45. In row 84, the leading 0 makes the actor
        // initially hidden.
        Owned<Actor> actor(readFirst<Actor>(stream.data(), kDesignFileId));
        ASSERT_NE(actor, nullptr);
        int16_t x = 0, y = 0, w = 0, h = 0;
        actor->getPosition(x, y);
        actor->getSize(w, h);
        EXPECT_EQ(actor->isInitiallyShown(), row.shown);
        EXPECT_EQ(actor->getInitialIntensity(), row.intensity);
        EXPECT_EQ(x, row.x);
        EXPECT_EQ(y, row.y);
        EXPECT_EQ(w, row.width);
        EXPECT_EQ(h, row.height);
        EXPECT_EQ(actor->getInitialJitter(), row.jitter);
        EXPECT_EQ(actor->getInitialShadow(), row.shadow);
        EXPECT_EQ(actor->getInitialRotation(), row.rotation);
        EXPECT_EQ(actor->getContainer(), nullptr);
    }
}

// A version 40 record has two trailing script lists. The second list has a null entry before its
// script.
TEST_F(ActorTest, OldScriptListsJoinStartOfSceneTargetingTheActor) {
    ElementFactory factory;
    Bytes stream;
    stream.header(kDesignFileId, 40).newRecord(Actor::classId).u16(0);
    stream.u32(10000).u32(0).u32(0).u32(10).u32(10).u8(0).u8(0);
    stream.u16(1).newRecord(ProbeScript::classId).u32(300);        // first list
    stream.u16(2).null().newRecord(ProbeScript::classId).u32(100); // second list
    Owned<Actor> actor(readFirst<Actor>(stream.data(), kDesignFileId));
    ASSERT_NE(actor, nullptr);
    // Both lists end up under StartOfScene, and each script targets the actor.
    ScriptTrigger *trigger = actor->findTrigger(TriggerEvent::StartOfScene);
    ASSERT_NE(trigger, nullptr);
    AbstractScript *first = actor->firstScript(TriggerEvent::StartOfScene);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTarget(), actor.get());
    // The first script in the trigger is the one from the second list, with start time 100. The
    // other follows it.
    EXPECT_EQ(first->getStartTime(), 100);
    ASSERT_NE(first->getNext(), nullptr);
    EXPECT_EQ(first->getNext()->getTarget(), actor.get());
}

TEST_F(ActorTest, WritesTheGoldenRecord) {
    Owned<Actor> actor(new Actor(-3, 20, 100, 50));
    actor->setInitialShadow(4);
    actor->setInitialJitter(6);
    actor->setInitialRotation(-1);
    actor->setInitiallyShown(false);
    Bytes expected;
    expected.header(kDesignFileId, 96).newRecord(1100).append(elementFields());
    // Field order is shown, intensity, x, y, width, height, jitter, shadow and rotation. -3 is
    // written as 0xFFFD and -1 as 0xFFFF.
    expected.u8(0).u16(10000).u16(0xFFFD).u16(20).u16(100).u16(50).u8(6).u8(4).u16(0xFFFF);
    EXPECT_EQ(writeRecord(actor.get()), expected.data());
}

TEST_F(ActorTest, ClonesOfCopyableKindsKeepPlayValuesAndContainer) {
    Owned<ActorGroup> group(new ActorGroup(0, 0, 100, 100));
    auto *rectangle = new RectangleActor(0xFF, 1, 2, 3, 4);
    group->appendChild(rectangle);
    rectangle->setName("r");
    rectangle->setLocked(true);
    rectangle->setCurrentAttribute(3, 1234);
    // The clone keeps the name, the play-time attribute and the container, but not the lock.
    Owned<Actor> copy(rectangle->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "r");
    EXPECT_FALSE(copy->isLocked());
    EXPECT_EQ(copy->getCurrentAttribute(3), 1234);
    EXPECT_EQ(copy->getContainer(), group.get());
    Owned<Actor> plain(new Actor(0, 0, 1, 1));
    // A plain Actor cannot be cloned and answers null.
    EXPECT_EQ(plain->clone(), nullptr);
}
