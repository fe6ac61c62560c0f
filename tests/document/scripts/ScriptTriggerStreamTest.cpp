#include "ScriptTestSupport.h"

#include "document/Actor.h"
#include "document/FileKinds.h"
#include "document/ScriptGroup.h"
#include "document/ScriptTrigger.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes a trigger record with whatever entries a damaged file may hold.
class RawTrigger : public Pobject {
public:
    explicit RawTrigger(std::vector<Pobject *> entries) : entries(std::move(entries)) {}
    int16_t getClassId() const override { return ScriptTrigger::classId; }
    void write(ObjOutputStream &out) const override {
        out << static_cast<uint16_t>(entries.size());
        for (Pobject *entry : entries)
            out.writeObject(entry);
    }
    std::vector<Pobject *> entries;
};

// Two records in one stream, as two elements of one file would name them.
class RawPair : public Pobject {
public:
    RawPair(Pobject *first, Pobject *second) : first(first), second(second) {}
    int16_t getClassId() const override { return 9102; }
    void write(ObjOutputStream &out) const override {
        out.writeObject(first);
        out.writeObject(second);
    }
    Pobject *first;
    Pobject *second;
};

std::vector<uint8_t> streamOf(Pobject *root, uint16_t version = kDesignFileVersion) {
    auto *memory = new MemoryOutputStream;
    std::vector<uint8_t> bytes;
    {
        ObjOutputStream out(memory, kDesignFileId, static_cast<int16_t>(version));
        out.writeObject(root);
        bytes = memory->bytes();
    }
    return bytes;
}

class ScriptTriggerStreamTest : public ::testing::Test {
protected:
    platform::ScopedRecordingMessages messages;
    ScopedModelObjectFactory factory{&scriptTestFactory};
};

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
    EXPECT_TRUE(messages->shown().empty());
    read->destroy();
}

TEST_F(ScriptTriggerStreamTest, DuplicateAndNullEntriesAreRepairedWithOneBoxEach) {
    TestAction *action = new TestAction(110, 100);
    RawTrigger raw({action, nullptr, action});
    const std::vector<uint8_t> bytes = streamOf(&raw);
    delete action;

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *read = dynamic_cast<ScriptTrigger *>(in.readObject());
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(1u, read->getGroups().size());
    EXPECT_EQ(1u, read->getGroups()[0]->getScripts().size());
    ASSERT_EQ(2u, messages->shown().size());
    EXPECT_EQ("Warning", messages->shown()[0].caption);
    EXPECT_EQ(0u, messages->shown()[0].text.find("A null script was detected in the file. The "
                                                 "error has been corrected.\n"));
    EXPECT_EQ("Script duplication prevented.", messages->shown()[1].caption);
    read->destroy();
}

TEST_F(ScriptTriggerStreamTest, ScriptNamedByTwoTriggersIsKeptOnlyByTheFirst) {
    TestAction *action = new TestAction(110, 100);
    RawTrigger first({action});
    RawTrigger second({action});
    RawPair pair(&first, &second);
    const std::vector<uint8_t> bytes = streamOf(&pair);
    delete action;

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    // Read the two records of the pair by hand: 1, class id, then the two triggers.
    int8_t tag = 0;
    int16_t classId = 0;
    in >> tag >> classId;
    auto *a = dynamic_cast<ScriptTrigger *>(in.readObject());
    auto *b = dynamic_cast<ScriptTrigger *>(in.readObject());
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(1u, a->getGroups().size());
    EXPECT_TRUE(b->getGroups().empty());
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_EQ("Warning", messages->shown()[0].caption);
    a->destroy();
    b->destroy();
}

TEST_F(ScriptTriggerStreamTest, OldTriggerRecordHoldsOnlyTheEvent) {
    // Object record: tag 1, class id 1134, then the event byte.
    const std::vector<uint8_t> bytes = {0xCA, 0xFE, 0xDE, 0x51, 0x00, 49,   0,
                                        0,    0,    0,    1,    0x04, 0x6E, 0x05};
    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    auto *read = dynamic_cast<ScriptTrigger *>(in.readObject());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(TriggerEvent::MouseExit, read->getEvent());
    EXPECT_TRUE(read->getGroups().empty());
    read->destroy();
}

TEST_F(ScriptTriggerStreamTest, WritesTheScriptCountThenTheScripts) {
    Actor owner(0, 0, 10, 10);
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    trigger.addScript(new TestAction(110, 7), &owner, false);
    const std::vector<uint8_t> bytes = streamOf(&trigger);
    // Header (10), then 01 04 6E, count 00 01, then the action: 01 23 8D, start 00 00 00 07,
    // target 00, kind 6E.
    const std::vector<uint8_t> expected = {0xCA, 0xFE, 0xDE, 0x51, 0x00, 0x60, 0, 0, 0, 0, 1, 0x04,
                                           0x6E, 0x00, 0x01, 1,    0x23, 0x8D, 0, 0, 0, 7, 0, 0x6E};
    EXPECT_EQ(expected, bytes);
}

} // namespace
