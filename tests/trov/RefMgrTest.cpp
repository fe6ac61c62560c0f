/*
 * Checks the id managers that number objects in a stream and the errors they raise. IndexRefMgr is
 * chosen by a zero manager word: it numbers objects 0, 1, 2 in registration order and keeps them
 * in a table that grows. UoidRefMgr is chosen by manager word 0x0100 or 0x0101: it puts a 64-bit
 * counter in the header and a 32-bit UOID in each new-object record, and back-references use that
 * UOID. The fixture records message boxes through ScopedRecordingMessages, so tests can check
 * which errors are shown as well as thrown as TrovException.
 */
#include "platform/MessageService.h"
#include "tests/trov/TestObjects.h"
#include "trov/ClassFactory.h"
#include "trov/IndexRefMgr.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/TrovException.h"
#include "trov/UoidRefMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trovtest;

namespace {

using Bytes = std::vector<uint8_t>;

// 3261 is 0x00000CBD, the first four bytes of kHeader.
constexpr int32_t kFileId = 3261;
// File id, version 96, then a zero manager word for an index-numbered stream.
const Bytes kHeader = {0x00, 0x00, 0x0C, 0xBD, 0x00, 0x60, 0x00, 0x00, 0x00, 0x00};

Bytes concat(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RefMgrTest : public ::testing::Test {
protected:
    ScopedModelObjectFactory factory{&makeTestObject};
    // Records each box instead of showing it; messages-> reads and clears the record.
    platform::ScopedRecordingMessages messages;
};

// Data errors: only an unknown class id is shown in a box before it is thrown.
TEST_F(RefMgrTest, ReadErrorsThrowTheirTexts) {
    struct Case {
        const char *name;
        Bytes records;
        const char *text;
        // Whether the error must also appear as a message box.
        bool box;
    };
    // The class id is a signed 16-bit field: 0x03E7 is 999 and 0xFFFF is -1. A reference to id 0
    // fails because nothing is registered yet. Tags other than 0, 1 and 2 are refused, and the tag
    // is printed as a signed byte, so 0xFF shows as -1.
    const Case cases[] = {
        {"unknown class id", {0x01, 0x03, 0xE7}, "Unknown class type: 999", true},
        {"negative class id", {0x01, 0xFF, 0xFF}, "Unknown class type: -1", true},
        {"reference to an unregistered id",
         {0x02, 0x00, 0x00, 0x00, 0x00},
         "Null reference in table",
         false},
        {"negative reference", {0x02, 0xFF, 0xFF, 0xFF, 0xFF}, "Null reference in table", false},
        {"tag 3", {0x03}, "Bad Ref while reading database file: 3.", false},
        {"tag 0xFF", {0xFF}, "Bad Ref while reading database file: -1.", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One recorder serves every case, so it is emptied before each.
        messages->clear();
        ObjInputStream in(new MemoryInputStream(concat(kHeader, c.records)), kFileId);
        // The header is valid; only the record is bad.
        ASSERT_TRUE(in.isOk());
        try {
            in.readObject();
            ADD_FAILURE() << "nothing thrown";
        } catch (TrovException &e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        if (c.box) {
            ASSERT_EQ(messages->shown().size(), 1u);
            EXPECT_EQ(messages->shown()[0].text, c.text);
            EXPECT_EQ(messages->shown()[0].caption, "TROV data error");
            EXPECT_TRUE(messages->shown()[0].taskModal);
        } else {
            EXPECT_TRUE(messages->shown().empty());
        }
    }
}

TEST_F(RefMgrTest, NoFactoryMeansEveryClassIsUnknown) {
    // Replaces the fixture's factory with none for this scope, so even Leaf's class id 100 is
    // unknown.
    ScopedModelObjectFactory none(nullptr);
    ObjInputStream in(new MemoryInputStream(concat(kHeader, {0x01, 0x00, 0x64})), kFileId);
    EXPECT_THROW(in.readObject(), TrovException);
    EXPECT_EQ(messages->shown().size(), 1u);
}

// A reference may only point back at an object already registered in the same stream.
TEST_F(RefMgrTest, ReferenceBeyondTheRegisteredObjectsIsRefused) {
    // A Leaf with value 7 takes id 0; the reference then asks for id 1, which no object holds.
    const Bytes records = {0x01, 0x00, 0x64, 0, 0, 0, 7, 0x02, 0x00, 0x00, 0x00, 0x01};
    ObjInputStream in(new MemoryInputStream(concat(kHeader, records)), kFileId);
    // The unique_ptr frees the leaf after the second read throws.
    std::unique_ptr<Pobject> first(in.readObject());
    EXPECT_THROW(in.readObject(), TrovException);
}

TEST_F(RefMgrTest, ShowErrorUsesTheTrovErrorCaption) {
    IndexRefMgr manager;
    manager.showError("broken");
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, "broken");
    EXPECT_EQ(messages->shown()[0].caption, "Trov Error");
    EXPECT_EQ(messages->shown()[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(RefMgrTest, IndexTableGrowsInStepsAndKeepsFirstIds) {
    IndexRefMgr manager;
    // The table starts with room for 3000 objects.
    EXPECT_EQ(manager.getCapacity(), 3000);
    // One more than the starting room, so the last add forces a growth.
    std::vector<Leaf> leaves(3001);
    for (int32_t i = 0; i < 3001; ++i)
        ASSERT_EQ(manager.addObject(&leaves[static_cast<size_t>(i)]), i);
    EXPECT_EQ(manager.getCount(), 3001);
    // It grows by 3000 rather than doubling: 3001 objects take a table of 6000.
    EXPECT_EQ(manager.getCapacity(), 6000);
    EXPECT_EQ(manager.lookup(&leaves[2999]), 2999);
    EXPECT_EQ(manager.getObject(3000), &leaves[3000]);
    // Ids at or past the count and negative ids give null, not an error.
    EXPECT_EQ(manager.getObject(3001), nullptr);
    EXPECT_EQ(manager.getObject(-1), nullptr);
    Leaf stranger;
    EXPECT_EQ(manager.lookup(&stranger), Pobject::invalidOid);
    // reset drops every entry and returns the table to its starting capacity.
    manager.reset();
    EXPECT_EQ(manager.getCount(), 0);
    EXPECT_EQ(manager.getCapacity(), 3000);
    EXPECT_EQ(manager.lookup(&leaves[0]), Pobject::invalidOid);
}

// The index answers every registered object with its first id, also for objects registered
// after the first lookup and across many growths of the index.
TEST_F(RefMgrTest, IndexFindsEveryObjectByItsFirstIdAfterItGrows) {
    IndexRefMgr manager;
    std::vector<Leaf> leaves(20000);
    EXPECT_EQ(manager.addObject(&leaves[0]), 0);
    EXPECT_EQ(manager.addObject(&leaves[1]), 1);
    // A second add is not merged: it takes the next id, 2, but lookup keeps answering the first.
    EXPECT_EQ(manager.addObject(&leaves[0]), 2); // registered twice: the first id stays
    EXPECT_EQ(manager.lookup(&leaves[0]), 0);
    EXPECT_EQ(manager.lookup(&leaves[2]), Pobject::invalidOid);
    // These take ids one above their index, because id 2 went to the repeat; leaves[5], for
    // example, gets 6.
    for (size_t i = 2; i < leaves.size(); ++i)
        manager.addObject(&leaves[i]);
    for (size_t i = 1; i < leaves.size(); ++i) {
        // leaves[1] was added before the repeat and keeps 1; each later index i has id i + 1.
        const auto expected = static_cast<int32_t>(i == 1 ? 1 : i + 1);
        if (manager.lookup(&leaves[i]) != expected) {
            // Stops at the first mismatch, so a bug reports once rather than thousands of times.
            ADD_FAILURE() << "object " << i << " has id " << manager.lookup(&leaves[i]);
            break;
        }
    }
    EXPECT_EQ(manager.lookup(&leaves[0]), 0);
    // A null pointer is never registered.
    EXPECT_EQ(manager.lookup(nullptr), Pobject::invalidOid);
}

class ExhaustedIndexRefMgr : public IndexRefMgr {
protected:
    // Refuses any capacity above kGrowth, so the growth needed after the starting table fills
    // fails and the error path of addObject runs.
    bool growTable(int32_t newCapacity) override {
        return newCapacity <= kGrowth && IndexRefMgr::growTable(newCapacity);
    }
};

TEST_F(RefMgrTest, TableThatCannotGrowShowsTwoBoxesAndThrows) {
    ExhaustedIndexRefMgr manager;
    std::vector<Leaf> leaves(3001);
    for (size_t i = 0; i < 3000; ++i)
        manager.addObject(&leaves[i]);
    try {
        manager.addObject(&leaves[3000]);
        ADD_FAILURE() << "nothing thrown";
    } catch (TrovException &e) {
        EXPECT_STREQ(e.what(), "Memory allocation failed for table");
    }
    // The failed growth shows the same box twice before the exception.
    ASSERT_EQ(messages->shown().size(), 2u);
    for (const auto &shown : messages->shown()) {
        EXPECT_EQ(shown.text, "RefMgr: m");
        EXPECT_EQ(shown.caption, "Error");
        EXPECT_EQ(shown.buttons, platform::MessageButtons::Ok);
    }
    // The failed add registers nothing.
    EXPECT_EQ(manager.getCount(), 3000);
}

TEST_F(RefMgrTest, GivenManagerIsResetAndNotOwned) {
    IndexRefMgr manager;
    Leaf leaf;
    manager.addObject(&leaf);
    {
        // The stream resets the manager it is given, dropping the earlier entry; it does not
        // delete the manager when it ends.
        ObjOutputStream out(new MemoryOutputStream, kFileId, 96, &manager);
        EXPECT_EQ(manager.getCount(), 0);
        out << &leaf;
    }
    // Writing registered leaf, and the manager is still usable after the stream is gone.
    EXPECT_EQ(manager.getCount(), 1); // still alive after the stream
}

// Header of a stream numbered by UOIDs: manager word 0x0101, the 64-bit counter and the
// addRandomComponent byte.
TEST_F(RefMgrTest, UoidStreamWritesItsHeaderAndUoids) {
    // Allocation allowed (the false case is refused further down), counter starting at 5.
    UoidRefMgr manager(true, 5, 0);
    // Zero turns off the random part, so UOIDs are the plain counter: 5, then 6.
    manager.setAddRandomComponent(0);
    Leaf first(1), second(2);
    auto *memory = new MemoryOutputStream;
    Bytes bytes;
    {
        ObjOutputStream out(memory, kFileId, 96, &manager);
        out << &first << &second << &first;
        bytes = memory->bytes();
    }
    // After id and version come manager word 0x0101, the counter as it stood when the stream began
    // (5) and the random byte. Each new-object record carries its UOID between class id and body,
    // and the repeat of first refers to UOID 5.
    const Bytes expected = {
        0x00, 0x00, 0x0C, 0xBD, 0x00, 0x60, 0x00, 0x00, 0x01, 0x01,    // header
        0,    0,    0,    0,    0,    0,    0,    5,    0x00,          // counter, random
        0x01, 0x00, 0x64, 0,    0,    0,    5,    0,    0,    0,    1, // first, UOID 5
        0x01, 0x00, 0x64, 0,    0,    0,    6,    0,    0,    0,    2, // second, UOID 6
        0x02, 0,    0,    0,    5};                                    // first again
    EXPECT_EQ(bytes, expected);
    // Writing stored the UOID in the object itself.
    EXPECT_EQ(first.getOid(), 5);
    // Two UOIDs were handed out, so the counter moved from 5 to 7.
    EXPECT_EQ(manager.getNextUoid(), 7);

    ObjInputStream in(new MemoryInputStream(bytes), kFileId);
    ASSERT_TRUE(in.isOk());
    auto *reader = dynamic_cast<UoidRefMgr *>(in.getRefMgr());
    ASSERT_NE(reader, nullptr);
    // The reader takes the counter from the header, where it is still 5.
    EXPECT_EQ(reader->getNextUoid(), 5);
    EXPECT_EQ(reader->getAddRandomComponent(), 0);
    // A reader does not allocate, since records bring their UOIDs.
    EXPECT_FALSE(reader->getAllocateOnDemand());
    std::unique_ptr<Pobject> a(in.readObject());
    std::unique_ptr<Pobject> b(in.readObject());
    // Not held separately: it is the same object as a.
    Pobject *again = in.readObject();
    EXPECT_EQ(a->getOid(), 5);
    EXPECT_EQ(b->getOid(), 6);
    EXPECT_EQ(again, a.get());
    EXPECT_EQ(static_cast<Leaf *>(b.get())->value, 2);
}

// A UOID manager header of version 0 has no addRandomComponent byte and always uses it.
TEST_F(RefMgrTest, UoidHeaderOfVersionZeroImpliesTheRandomComponent) {
    // Manager word 0x0100 is version 0, so the 64-bit counter is followed at once by the first
    // record, with no random byte. That record carries UOID 9 and value 4.
    const Bytes bytes = {0x00, 0x00, 0x0C, 0xBD, 0x00, 0x60, 0x00, 0x00, 0x01, 0x00, 0,
                         0,    0,    1,    0,    0,    0,    2, // counter 0x0000000100000002
                         0x01, 0x00, 0x64, 0,    0,    0,    9,    0,    0,    0,    4};
    ObjInputStream in(new MemoryInputStream(bytes), kFileId);
    ASSERT_TRUE(in.isOk());
    auto *reader = dynamic_cast<UoidRefMgr *>(in.getRefMgr());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getNextUoid(), 0x0000000100000002LL);
    EXPECT_EQ(reader->getAddRandomComponent(), 1);
    std::unique_ptr<Pobject> leaf(in.readObject());
    EXPECT_EQ(leaf->getOid(), 9);
    EXPECT_EQ(static_cast<Leaf *>(leaf.get())->value, 4);
}

// A record without a UOID is refused before the factory makes anything, so a factory that
// tracks what it makes never holds an object the stream has already released.
TEST_F(RefMgrTest, UoidRecordWithoutUoidIsRefusedBeforeAnythingIsMade) {
    int made = 0;
    // The factory takes a plain function pointer, so the lambda cannot capture; a static pointer
    // carries the count instead.
    static int *counter;
    counter = &made;
    ScopedModelObjectFactory counting{[](int16_t classId, ObjInputStream &in) -> Pobject * {
        ++*counter;
        return makeTestObject(classId, in);
    }};
    // The UOID field is FF FF FF FF, which the reader takes as no UOID.
    const Bytes bytes = {0x00, 0x00, 0x0C, 0xBD, 0x00, 0x60, 0x00, 0x00, 0x01, 0x00, 0,
                         0,    0,    0,    0,    0,    0,    0, // counter (manager version 0)
                         0x01, 0x00, 0x64, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    4};
    ObjInputStream in(new MemoryInputStream(bytes), kFileId);
    ASSERT_TRUE(in.isOk());
    try {
        in.readObject();
        FAIL() << "no exception";
    } catch (const TrovException &e) {
        EXPECT_STREQ(e.what(), "Object has no UOID");
    }
    // The refusal comes before the factory is ever called.
    EXPECT_EQ(made, 0);
}

TEST_F(RefMgrTest, RandomComponentLeavesTheCounterInTheLowBits) {
    UoidRefMgr manager(true, 0x123, 0);
    manager.setAddRandomComponent(1);
    Leaf leaf;
    const int32_t uoid = manager.allocateUoid(&leaf);
    // The counter sits in the low 12 bits, so 0x123 survives whatever random bits are added above
    // it.
    EXPECT_EQ(uoid & 0xFFF, 0x123);
    EXPECT_EQ(static_cast<uint32_t>(uoid) >> 30, 0u); // two 15-bit draws: at most 30 bits
    EXPECT_EQ(leaf.getOid(), uoid);
    // One UOID was used, so the counter moves by one.
    EXPECT_EQ(manager.getNextUoid(), 0x124);
}

TEST_F(RefMgrTest, ObjectWithoutUoidCannotBeWrittenWithoutAllocation) {
    // Allocation not allowed, and the leaf has no UOID yet, so writing it must throw.
    UoidRefMgr manager(false, 0, 0);
    Leaf leaf;
    ObjOutputStream out(new MemoryOutputStream, kFileId, 96, &manager);
    EXPECT_THROW(out << &leaf, TrovException);
}

TEST_F(RefMgrTest, NestingBeyondTheLimitIsRefused) {
    // A chain of nodes, each holding the next: 01 00 65 00 (empty name) per level, then the
    // null record inside the innermost node, one level deeper.
    auto chain = [](int32_t depth) {
        Bytes records;
        for (int32_t i = 0; i < depth; ++i)
            records.insert(records.end(), {0x01, 0x00, 0x65, 0x00});
        records.push_back(0x00);
        return concat(kHeader, records);
    };
    // Walks the chain through other, deleting each node; needed because Node does not own other.
    auto release = [](Pobject *object) {
        while (object) {
            Pobject *next = static_cast<Node *>(object)->other;
            delete object;
            object = next;
        }
    };
    {
        // kMaxNesting - 1 nodes, so the inner null record is read one level deeper and still
        // accepted.
        ObjInputStream in(new MemoryInputStream(chain(ObjInputStream::kMaxNesting - 1)), kFileId);
        Pobject *root = in.readObject();
        EXPECT_NE(root, nullptr);
        release(root);
    }
    {
        // The harness of a real reader would release what was made; here the nodes are
        // found through the manager's table.
        ObjInputStream in(new MemoryInputStream(chain(ObjInputStream::kMaxNesting)), kFileId);
        // One node more: the read throws partway, after the outer nodes were made and registered.
        try {
            in.readObject();
            ADD_FAILURE() << "nothing thrown";
        } catch (TrovException &e) {
            EXPECT_STREQ(e.what(), "Objects nested too deeply");
        }
        auto *table = static_cast<IndexRefMgr *>(in.getRefMgr());
        // Every node made before the throw is in the table, so deleting by id frees each once.
        for (int32_t id = 0; id < table->getCount(); ++id)
            delete table->getObject(id);
    }
}

TEST(TrovException, MessageDefaultsAndIsCapped) {
    // With no text the message is "Unexpected".
    EXPECT_STREQ(TrovException().what(), "Unexpected");
    const std::string longText(300, 'x');
    TrovException e(longText.c_str());
    // 300 chars are cut to the first 199.
    EXPECT_EQ(std::string(e.what()), std::string(199, 'x'));
    // setMessage replaces the stored text.
    e.setMessage("short");
    EXPECT_STREQ(e.what(), "short");
}

} // namespace
