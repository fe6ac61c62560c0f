/*
 * Checks that a Visitor's stored record carries its done flag, and that reading it back through a
 * factory installed for the test restores that flag. makeVisitor builds a StoppingVisitor from the
 * stream for Visitor's class id and returns nothing for any other id.
 */
#include "model/Visitor.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class StoppingVisitor : public Visitor {
public:
    using Visitor::Visitor;
    void stop() { setDone(true); }
};

Pobject *makeVisitor(int16_t classId, ObjInputStream &in) {
    return classId == Visitor::classId ? new StoppingVisitor(in) : nullptr;
}

TEST(Visitor, RecordIsTheDoneFlag) {
    // The factory stays installed for the whole test, so readObjectAs can build the object.
    ScopedModelObjectFactory factory(&makeVisitor);
    StoppingVisitor visitor;
    EXPECT_FALSE(visitor.isDone());
    visitor.stop();
    auto *memory = new MemoryOutputStream;
    std::vector<uint8_t> bytes;
    {
        ObjOutputStream out(memory, 3261, 96);
        out << &visitor;
        bytes = memory->bytes();
    }
    // The ten-byte stream header is skipped, and the rest is compared with the fixed four-byte
    // record of a stopped visitor.
    const std::vector<uint8_t> record(bytes.begin() + 10, bytes.end());
    EXPECT_EQ(record, (std::vector<uint8_t>{0x01, 0x6F, 0xF4, 0x01}));

    ObjInputStream in(new MemoryInputStream(bytes), 3261);
    std::unique_ptr<Visitor> read(readObjectAs<Visitor>(in));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isDone());
}

} // namespace
