/*
 * Writes script records into memory streams and reads them back, checking the rebuilt triggers and
 * tracks and the warning boxes the reader shows. Small fake records (RawTrigger, RawGroup,
 * OldActor, OldAction) write under real class ids, so the real readers parse whatever layout,
 * duplicates or nulls a test stages. streamOf writes several records into one stream, so one
 * script can be named from more than one of them. Each test runs with the fixture's recording
 * message service and scriptTestFactory in place.
 */
#include "ScriptTestSupport.h"

#include "document/elements/Actor.h"
#include "document/files/FileKinds.h"
#include "document/production/ReadObjectTracker.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <memory>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes a trigger record with whatever entries a damaged file may hold.
class RawTrigger : public Pobject {
public:
    explicit RawTrigger(std::vector<Pobject *> entries) : entries(std::move(entries)) {}
    // Reporting the ScriptTrigger class id makes the reader build a real trigger from this record.
    int16_t getClassId() const override { return ScriptTrigger::classId; }
    // Writes only the 16-bit count and the entries, the layout the byte test below shows for a
    // trigger record, whatever the entries are.
    void write(ObjOutputStream &out) const override {
        out << static_cast<uint16_t>(entries.size());
        for (Pobject *entry : entries)
            out.writeObject(entry);
    }
    // Not owned: the tests delete the entries themselves after writing.
    std::vector<Pobject *> entries;
};

// Records one after another in one stream, as the elements of one file would name them.
std::vector<uint8_t> streamOf(std::initializer_list<Pobject *> records,
                              uint16_t version = kDesignFileVersion) {
    // memory is read only inside the inner scope, while out is still alive; nothing touches it
    // after out is destroyed.
    auto *memory = new MemoryOutputStream;
    std::vector<uint8_t> bytes;
    {
        // The version goes into the stream header; passing 49 is what makes the readers take
        // OldActor and OldAction records in their old layout.
        ObjOutputStream out(memory, kDesignFileId, static_cast<int16_t>(version));
        for (Pobject *record : records)
            out.writeObject(record);
        bytes = memory->bytes();
    }
    return bytes;
}

// Single-record form at the current version.
std::vector<uint8_t> streamOf(Pobject *root) { return streamOf({root}); }

// messages captures every box the readers raise so tests can assert on them, and factory keeps
// scriptTestFactory installed for the length of each test.
class ScriptTriggerStreamTest : public ::testing::Test {
protected:
    platform::ScopedRecordingMessages messages;
    ScopedModelObjectFactory factory{&scriptTestFactory};
};

// Scripts are added out of start order and with an owner. After the round trip, the intensity
// track lists them by start, 0 then 500, linked both ways, and the action of kind 110 sits in a
// second track. Owners are not part of the record, so they come back null.
TEST_F(ScriptTriggerStreamTest, RoundTripRebuildsTracksInStartOrder) {
    Actor owner(0, 0, 10, 10);
    ScriptTrigger trigger(TriggerEvent::MouseDown);
    trigger.addScript(makeAttribute(AttributeKind::Intensity, 500, 900, 0, nullptr), &owner, false);
    trigger.addScript(makeAttribute(AttributeKind::Intensity, 0, 400, 5000, nullptr), &owner,
                      false);
    trigger.addScript(new TestAction(110, 100), &owner, false);
    const std::vector<uint8_t> bytes = streamOf(&trigger);

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    ASSERT_TRUE(in.isOk());
    auto *read = dynamic_cast<ScriptTrigger *>(in.readObject());
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(2u, read->getGroups().size());
    const auto &intensity = read->getGroups()[0]->getScripts();
    ASSERT_EQ(2u, intensity.size());
    EXPECT_EQ(0, intensity[0]->getStartTime());
    EXPECT_EQ(500, intensity[1]->getStartTime());
    EXPECT_EQ(intensity[1], intensity[0]->getNext());
    EXPECT_EQ(intensity[0], intensity[1]->getPrevious());
    EXPECT_EQ(nullptr, intensity[0]->getOwner());
    EXPECT_EQ(nullptr, read->getOwner());
    // A clean record raises no warning box.
    EXPECT_TRUE(messages->shown().empty());
    read->destroy();
}

// Entries are {action, null, action}: the null raises the first warning and the repeat of action
// the second, in entry order. Only one script survives, in one track.
TEST_F(ScriptTriggerStreamTest, DuplicateAndNullEntriesAreRepairedWithOneBoxEach) {
    TestAction *action = new TestAction(110, 100);
    RawTrigger raw({action, nullptr, action});
    const std::vector<uint8_t> bytes = streamOf(&raw);
    // streamOf needed the action only to write it; the read builds its own.
    delete action;

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *read = dynamic_cast<ScriptTrigger *>(in.readObject());
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(1u, read->getGroups().size());
    EXPECT_EQ(1u, read->getGroups()[0]->getScripts().size());
    ASSERT_EQ(2u, messages->shown().size());
    EXPECT_EQ("Warning", messages->shown()[0].caption);
    // find returning 0 checks that the text begins with this sentence; more may follow it.
    EXPECT_EQ(0u, messages->shown()[0].text.find("A null script was detected in the file. The "
                                                 "error has been corrected.\n"));
    EXPECT_EQ("Script duplication prevented.", messages->shown()[1].caption);
    read->destroy();
}

// When two trigger records name the same script, the first trigger read keeps it and the second is
// left with no tracks, with one warning shown.
TEST_F(ScriptTriggerStreamTest, ScriptNamedByTwoTriggersIsKeptOnlyByTheFirst) {
    TestAction *action = new TestAction(110, 100);
    RawTrigger first({action});
    RawTrigger second({action});
    const std::vector<uint8_t> bytes = streamOf({&first, &second});
    delete action;

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *a = dynamic_cast<ScriptTrigger *>(in.readObject());
    auto *b = dynamic_cast<ScriptTrigger *>(in.readObject());
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(1u, a->getGroups().size());
    EXPECT_TRUE(b->getGroups().empty());
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_EQ("Warning", messages->shown()[0].caption);
    EXPECT_NE(std::string::npos, messages->shown()[0].text.find("more than one element"));
    a->destroy();
    b->destroy();
}

TEST_F(ScriptTriggerStreamTest, OldTriggerRecordHoldsOnlyTheEvent) {
    // Object record: tag 1, class id 1134, then the event byte.
    const std::vector<uint8_t> bytes = {0xCA, 0xFE, 0xDE, 0x51, 0x00, 49,   0,
                                        0,    0,    0,    1,    0x04, 0x6E, 0x05};
    // The record ends after the event byte, so the reader takes no script count here; the trigger
    // comes back with its event and no tracks.
    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *read = dynamic_cast<ScriptTrigger *>(in.readObject());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(TriggerEvent::MouseExit, read->getEvent());
    EXPECT_TRUE(read->getGroups().empty());
    read->destroy();
}

// Pins the exact bytes of a trigger holding one action.
TEST_F(ScriptTriggerStreamTest, WritesTheScriptCountThenTheScripts) {
    Actor owner(0, 0, 10, 10);
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    // The owner is given but leaves no trace in the bytes.
    trigger.addScript(new TestAction(110, 7), &owner, false);
    const std::vector<uint8_t> bytes = streamOf(&trigger);
    // Header (10), then 01 04 6E, count 00 01, then the action: 01 23 8D, start 00 00 00 07,
    // target 00, kind 6E.
    const std::vector<uint8_t> expected = {0xCA, 0xFE, 0xDE, 0x51, 0x00, 0x60, 0, 0, 0, 0, 1, 0x04,
                                           0x6E, 0x00, 0x01, 1,    0x23, 0x8D, 0, 0, 0, 7, 0, 0x6E};
    // Comparing the whole vector fails on any change to the header, the field order or the field
    // widths.
    EXPECT_EQ(expected, bytes);
}

// A count larger than the record holds must end the read with TrovException and no warning box,
// rather than being repaired like a null or repeated entry.
TEST_F(ScriptTriggerStreamTest, CountBeyondTheEndOfTheDataStopsTheReadWithoutBoxes) {
    RawTrigger trigger({new TestAction(110, 100)});
    std::vector<uint8_t> bytes = streamOf(&trigger);
    // The entry was created in the initializer list and is not owned by the raw record.
    delete trigger.entries.front();
    // Claim 300 entries where the record holds one.
    bytes[13] = 0x01;
    bytes[14] = 0x2C;
    // made is set up before the read and disposeAll is called after the throw; readObject returns
    // no root here for the test to destroy.
    ReadObjectTracker made;
    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    EXPECT_THROW(in.readObject(), TrovException);
    EXPECT_TRUE(messages->shown().empty());
    made.disposeAll();
}

// A stored track record: continuous flag, kind, the scripts as a container, the target.
class RawGroup : public Pobject {
public:
    explicit RawGroup(std::vector<Pobject *> entries) : entries(std::move(entries)) {}
    // Reporting the ScriptGroup class id makes the reader parse this record as a track.
    int16_t getClassId() const override { return ScriptGroup::classId; }
    void write(ObjOutputStream &out) const override {
        // Continuous flag false and kind 110 whatever the entries are, then the 16-bit count.
        out << false << static_cast<uint8_t>(110) << static_cast<uint16_t>(entries.size());
        for (Pobject *entry : entries)
            out.writeObject(entry);
        // A null object in place of the track's target.
        out.writeObject(nullptr);
    }
    std::vector<Pobject *> entries;
};

// Entries are {late, early, late}: the repeated late is skipped with the track's own duplicate
// box, and the two left are sorted by start, 100 before 900, and linked both ways. The entries
// live on the stack, so nothing needs deleting after the write.
TEST_F(ScriptTriggerStreamTest, TrackRecordSkipsARepeatedScriptAndKeepsStartOrder) {
    TestAction late(110, 900);
    TestAction early(111, 100);
    RawGroup group({&late, &early, &late});
    const std::vector<uint8_t> bytes = streamOf(&group);

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *read = dynamic_cast<ScriptGroup *>(in.readObject());
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(2u, read->getScripts().size());
    EXPECT_EQ(100, read->getScripts()[0]->getStartTime());
    EXPECT_EQ(900, read->getScripts()[1]->getStartTime());
    EXPECT_EQ(read->getScripts()[1], read->getScripts()[0]->getNext());
    EXPECT_EQ(read->getScripts()[0], read->getScripts()[1]->getPrevious());
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_EQ("Duplicate script detected while loading ScriptGroup.", messages->shown()[0].caption);
    delete read;
}

// A script already held by a trigger read earlier is refused by a later track record, which stays
// empty, and the one warning speaks of more than one element.
TEST_F(ScriptTriggerStreamTest, TrackRecordSkipsAScriptATriggerHoldsWithTheBox) {
    TestAction *action = new TestAction(110, 100);
    RawTrigger trigger({action});
    RawGroup group({action});
    const std::vector<uint8_t> bytes = streamOf({&trigger, &group});
    delete action;

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *holder = dynamic_cast<ScriptTrigger *>(in.readObject());
    auto *track = dynamic_cast<ScriptGroup *>(in.readObject());
    ASSERT_NE(nullptr, holder);
    ASSERT_NE(nullptr, track);
    EXPECT_EQ(1u, holder->getGroups().size());
    EXPECT_TRUE(track->getScripts().empty());
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_NE(std::string::npos, messages->shown()[0].text.find("more than one element"));
    delete track;
    holder->destroy();
}

TEST_F(ScriptTriggerStreamTest, ScriptNamedFromInsideItsOwnRecordIsNotTaken) {
    // The action's record holds its target's record, whose trigger names the action again
    // while the action is still being read.
    auto *target = new Actor(0, 0, 10, 10);
    auto *action = new TestAction(110, 100);
    action->setTarget(target);
    target->addScript(TriggerEvent::StartOfScene, action);
    const std::vector<uint8_t> bytes = streamOf(action);
    // The originals are torn down once the bytes exist; only the copies built by the read are used
    // below.
    target->deleteAllScripts();
    target->destroy();

    // The test frees nothing itself; made.disposeAll at the end is its only cleanup.
    ReadObjectTracker made;
    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *read = dynamic_cast<TestAction *>(in.readObject());
    ASSERT_NE(nullptr, read);
    // The target is read, but its trigger does not take the action it names; the action has no
    // owner and StartOfScene has no first script.
    ASSERT_NE(nullptr, read->getTarget());
    EXPECT_EQ(nullptr, read->getOwner());
    EXPECT_EQ(nullptr, read->getTarget()->firstScript(TriggerEvent::StartOfScene));
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_NE(std::string::npos, messages->shown()[0].text.find("more than one element"));
    made.disposeAll();
}

// The record of an actor of format version 49: no name, no triggers, 32-bit geometry, jitter,
// shadow, then two lists of script references.
class OldActor : public Pobject {
public:
    explicit OldActor(Pobject *script) : script(script) {}
    int16_t getClassId() const override { return Actor::classId; }
    void write(ObjOutputStream &out) const override {
        out << static_cast<uint16_t>(0);
        for (int32_t value : {10000, 1, 2, 30, 40})
            out << value;
        out << static_cast<uint8_t>(0) << static_cast<uint8_t>(0);
        // First script list: one reference to the shared script; the second list, written next, is
        // empty.
        out << static_cast<uint16_t>(1);
        out.writeObject(script);
        out << static_cast<uint16_t>(0);
    }
    Pobject *script;
};

// The record of a test action of format version 49: the start time, no target, the kind.
class OldAction : public Pobject {
public:
    // Writes start 100 and kind 110 with no target field, in the version 49 layout.
    int16_t getClassId() const override { return TestAction::classId; }
    void write(ObjOutputStream &out) const override {
        out << static_cast<int32_t>(100) << static_cast<uint8_t>(110);
    }
};

// Two old actors list the same action. The first actor read takes it as its StartOfScene script
// and becomes its target; the second ends with no triggers, and one warning is shown.
TEST_F(ScriptTriggerStreamTest, OldScriptListedByTwoActorsStaysWithTheFirst) {
    OldAction action;
    OldActor first(&action);
    OldActor second(&action);
    // Version 49 selects the old actor and action layouts.
    const std::vector<uint8_t> bytes = streamOf({&first, &second}, 49);

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    // unique_ptr deletes the actors when the test ends.
    std::unique_ptr<Actor> a(dynamic_cast<Actor *>(in.readObject()));
    std::unique_ptr<Actor> b(dynamic_cast<Actor *>(in.readObject()));
    ASSERT_TRUE(a && b);
    AbstractScript *kept = a->firstScript(TriggerEvent::StartOfScene);
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(a.get(), kept->getTarget());
    EXPECT_TRUE(b->getTriggers().empty());
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_EQ("Warning", messages->shown()[0].caption);
    EXPECT_NE(std::string::npos, messages->shown()[0].text.find("more than one element"));
}

} // namespace
