/*
 * Checks the bytes the object streams produce for a change group, a subject change and the change
 * manager, and that reading them back restores the links between the objects. writeOne cuts off
 * the first ten bytes written, and readOne puts ten fixed bytes back in front. Each expected table
 * therefore holds only the object's own encoding. The factory below, installed for one case by
 * ScopedModelObjectFactory, builds an object from the stream for each class id met while reading.
 */
#include "didavude/undo/ChangeGroup.h"
#include "didavude/undo/ChangeManager.h"
#include "didavude/undo/SubjectChange.h"

#include "RecordingChange.h"
#include "model/Subject.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int32_t kFileId = 0x1234;

// A concrete SubjectChange with no-op undo and redo, enough to serialise the subject it holds.
class TestSubjectChange : public SubjectChange {
public:
    static constexpr int16_t classId = 9002;
    using SubjectChange::SubjectChange;
    int16_t getClassId() const override { return classId; }
    int undo() override { return 0; }
    int redo() override { return 0; }
};

// Any class id not listed yields nullptr.
Pobject *factory(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case ChangeGroup::classId:
        return new ChangeGroup(in);
    case RecordingChange::classId:
        return new RecordingChange(in);
    case TestSubjectChange::classId:
        return new TestSubjectChange(in);
    case Subject::classId:
        return new Subject(in);
    default:
        return nullptr;
    }
}

std::vector<uint8_t> writeOne(Pobject *object) {
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, kFileId, 1);
    out.writeObject(object);
    return std::vector<uint8_t>(memory->bytes().begin() + 10, memory->bytes().end());
}

Pobject *readOne(const std::vector<uint8_t> &body) {
    std::vector<uint8_t> bytes = {0x00, 0x00, 0x12, 0x34, 0x00, 0x01, 0, 0, 0, 0};
    bytes.insert(bytes.end(), body.begin(), body.end());
    ObjInputStream in(new MemoryInputStream(bytes), kFileId);
    return in.readObject();
}

} // namespace

TEST(ChangeRecord, GroupIsStoredWithItsMembersPointingBackAtIt) {
    ScopedModelObjectFactory guard(&factory);
    auto *group = new ChangeGroup;
    auto *member = new RecordingChange(nullptr, "m");
    // The member's parent is set to the group, which is written first as object 0, so the member
    // writes a reference to it.
    member->setParent(group);
    group->addMember(member);

    std::vector<uint8_t> bytes = writeOne(group);
    const std::vector<uint8_t> expected = {
        0x01, 0x00, 0x6A,             // new object, class 106
        0x00,                         // parent: none
        0x00, 0x01,                   // one member
        0x01, 0x23, 0x29,             // new object, class 9001
        0x02, 0x00, 0x00, 0x00, 0x00, // parent: the group (object 0)
    };
    EXPECT_EQ(bytes, expected);
    // The written group is deleted before reading and the read group afterwards; each must free
    // its member for the count to end at 0.
    delete group;

    auto *read = dynamic_cast<ChangeGroup *>(readOne(bytes));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->getMemberCount(), 1u);
    EXPECT_EQ(read->getMember(0)->getParent(), read);
    EXPECT_EQ(read->getParent(), nullptr);
    delete read;
    EXPECT_EQ(RecordingChange::alive, 0);
}

TEST(ChangeRecord, SubjectChangeStoresItsSubjectAfterTheParent) {
    ScopedModelObjectFactory guard(&factory);
    auto *subject = new Subject;
    TestSubjectChange change(subject);
    EXPECT_EQ(change.getSubject(), subject);
    EXPECT_EQ(change.getParent(), nullptr);
    std::vector<uint8_t> bytes = writeOne(&change);
    const std::vector<uint8_t> expected = {
        0x01, 0x23, 0x2A, // class 9002
        0x00,             // parent
        0x01, 0x75, 0xB4, // the subject, class 30132, with no fields
    };
    EXPECT_EQ(bytes, expected);
    // The subject is released with destroy. The subject read back is a new object, and the test
    // destroys it the same way.
    subject->destroy();

    auto *read = dynamic_cast<TestSubjectChange *>(readOne(bytes));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->getSubject(), nullptr);
    read->getSubject()->destroy();
    delete read;
}

TEST(ChangeRecord, ManagerWritesTheInstanceAndTheOpenGroup) {
    // Dropping the history first leaves a manager with no open group, which is why the table ends
    // in the null marker.
    ChangeManager::dropHistory();
    ChangeManager *manager = ChangeManager::instance();
    std::vector<uint8_t> bytes = writeOne(manager);
    const std::vector<uint8_t> expected = {
        0x01, 0x00, 0x65,             // class 101
        0x02, 0x00, 0x00, 0x00, 0x00, // the instance: this manager
        0x00,                         // no open group
    };
    EXPECT_EQ(bytes, expected);
    ChangeManager::dropHistory();
}
