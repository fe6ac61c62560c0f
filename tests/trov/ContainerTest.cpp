/*
 * Tests how vectors of object pointers are written to and read back from an object stream.
 * writeRecords serializes through an ObjOutputStream and keeps only the bytes after the header.
 * openRecords puts a matching header in front of given record bytes so an ObjInputStream can read
 * them. The cases cover null elements, empty and null vectors, appending to an existing vector,
 * elements shared within one stream, a vector held inside another object, and the element limit.
 */
#include "trov/Container.h"
#include "tests/trov/TestObjects.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace trovtest;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kFileId = 3261;
// writeRecords drops this many leading bytes, so each expected byte list starts at the first
// record.
constexpr size_t kHeaderSize = 10;

Bytes writeRecords(const std::function<void(ObjOutputStream &)> &body) {
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, kFileId, 96);
    body(out);
    return Bytes(memory->bytes().begin() + kHeaderSize, memory->bytes().end());
}

std::unique_ptr<ObjInputStream> openRecords(const Bytes &records) {
    // Big-endian 0x0CBD is 3261, which is kFileId, and 0x0060 is 96, the value writeRecords gives
    // its stream, so this header matches what writeRecords strips.
    Bytes bytes = {0x00, 0x00, 0x0C, 0xBD, 0x00, 0x60, 0x00, 0x00, 0x00, 0x00};
    bytes.insert(bytes.end(), records.begin(), records.end());
    return std::make_unique<ObjInputStream>(new MemoryInputStream(bytes), kFileId);
}

class ContainerTest : public ::testing::Test {
protected:
    ScopedModelObjectFactory factory{&makeTestObject};
};

TEST_F(ContainerTest, NullElementIsANullRecordAndIsSkippedOnRead) {
    HvVector<Leaf *> leaves(true);
    leaves.push_back(new Leaf(1));
    leaves.push_back(nullptr);
    leaves.push_back(new Leaf(3));
    const Bytes bytes = writeRecords([&](ObjOutputStream &o) { writeContainer(o, &leaves); });
    // The count 0x0003 includes the null element, which takes a single zero byte between the two
    // Leaf records; reading skips it and keeps two leaves.
    const Bytes expected = {0x00, 0x03, 0x01, 0x00, 0x64, 0, 0, 0, 1,
                            0x00, 0x01, 0x00, 0x64, 0,    0, 0, 3};
    ASSERT_EQ(bytes, expected);

    auto in = openRecords(bytes);
    HvVector<Leaf *> *read = nullptr;
    readContainer(*in, read);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->getOwns());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0]->value, 1);
    EXPECT_EQ((*read)[1]->value, 3);
    delete read;
}

TEST_F(ContainerTest, EmptyOrNullVectorIsACountOfZeroAndLeavesThePointerAlone) {
    HvVector<Leaf *> empty;
    EXPECT_EQ(writeRecords([&](ObjOutputStream &o) { writeContainer(o, &empty); }),
              (Bytes{0x00, 0x00}));
    EXPECT_EQ(writeRecords([&](ObjOutputStream &o) {
                  writeContainer(o, static_cast<HvVector<Leaf *> *>(nullptr));
              }),
              (Bytes{0x00, 0x00}));

    // Two counts of zero, one for each readContainer call below: a zero count neither creates a
    // vector for a null pointer nor replaces an existing one.
    auto in = openRecords({0x00, 0x00, 0x00, 0x00});
    HvVector<Leaf *> *none = nullptr;
    readContainer(*in, none);
    EXPECT_EQ(none, nullptr);
    HvVector<Leaf *> existing;
    HvVector<Leaf *> *kept = &existing;
    readContainer(*in, kept);
    EXPECT_EQ(kept, &existing);
}

TEST_F(ContainerTest, ReadingAppendsToAnExistingVector) {
    HvVector<Leaf *> target(true);
    target.push_back(new Leaf(0));
    HvVector<Leaf *> *pointer = &target;
    // One Leaf record of value 7 after a count of one.
    auto in = openRecords({0x00, 0x01, 0x01, 0x00, 0x64, 0, 0, 0, 7});
    readContainer(*in, pointer);
    EXPECT_EQ(pointer, &target);
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target[1]->value, 7);
}

TEST_F(ContainerTest, ElementsShareAndReferToObjectsOfTheSameStream) {
    auto *shared = new Leaf(4);
    HvVector<Leaf *> leaves; // not owning: the same leaf twice
    leaves.push_back(shared);
    leaves.push_back(shared);
    auto in = openRecords(writeRecords([&](ObjOutputStream &o) { writeContainer(o, &leaves); }));
    HvVector<Leaf *> *read = nullptr;
    readContainer(*in, read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0], (*read)[1]);
    // Both entries hold the same object, so ownership is turned off and the object is deleted once
    // by hand instead of twice.
    read->setOwns(false);
    delete (*read)[0];
    delete read;
    delete shared;
}

TEST_F(ContainerTest, BagRoundTrip) {
    Bag bag;
    bag.items = new HvVector<Leaf *>(true);
    for (int32_t i = 0; i < 5; ++i)
        bag.items->push_back(new Leaf(i * 10));
    auto in = openRecords(writeRecords([&](ObjOutputStream &o) { o << &bag; }));
    Bag *read = nullptr;
    *in >> read;
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->items, nullptr);
    ASSERT_EQ(read->items->size(), 5u);
    EXPECT_EQ((*read->items)[4]->value, 40);
    delete read;
}

TEST_F(ContainerTest, TooManyElementsAreRefusedBeforeAnythingIsWritten) {
    HvVector<Leaf *> many;
    Leaf leaf;
    // The vector does not own its elements, so one stack Leaf can fill it.
    for (size_t i = 0; i < kMaxContainerElements + 1; ++i)
        many.push_back(&leaf);
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, kFileId, 96);
    EXPECT_THROW(writeContainer(out, &many), TrovException);
    // Only the stream header is present: the size check throws before any count is written.
    EXPECT_EQ(memory->bytes().size(), kHeaderSize);

    many.erase(0);
    EXPECT_NO_THROW(writeContainer(out, &many));
    // A vector of exactly kMaxContainerElements is accepted, and its count is written as 0xFF
    // 0xFF.
    EXPECT_EQ(memory->bytes()[kHeaderSize], 0xFF);
    EXPECT_EQ(memory->bytes()[kHeaderSize + 1], 0xFF);
}

} // namespace
