/*
 * Checks the object stream layer end to end. An ObjOutputStream writes a 10-byte header and then
 * object records: a 32-bit file id, a 16-bit version and a 32-bit manager word, each most
 * significant byte first. An ObjInputStream given the same file id reads them back. recordBytes
 * strips the header and openRecords puts the same header back in front, so the expected byte lists
 * show only record bytes. The fixture installs makeTestObject as the factory, which is how reading
 * turns class ids 100 and 101 into Leaf and Node objects.
 */
#include "tests/trov/TestObjects.h"
#include "trov/ClassFactory.h"
#include "trov/IndexRefMgr.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "trov/UoidRefMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace trovtest;

namespace {

using Bytes = std::vector<uint8_t>;

// Written as the first four header bytes, most significant first, as kDesignHeader shows; the cast
// keeps the bit pattern in a signed 32-bit value.
constexpr int32_t kDesignFileId = static_cast<int32_t>(0xCAFEDE51);
// File id, then version 96 as 0x00 0x60, then a zero manager word, which reads back as an
// index-numbered stream.
const Bytes kDesignHeader = {0xCA, 0xFE, 0xDE, 0x51, 0x00, 0x60, 0x00, 0x00, 0x00, 0x00};

Bytes concat(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The bytes an object stream writes after its header.
Bytes recordBytes(const std::function<void(ObjOutputStream &)> &body) {
    // Handed to the object stream and never deleted here, so its bytes are read only while that
    // stream is alive.
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, kDesignFileId, 96);
    body(out);
    // The constructor already wrote the header, so the first kDesignHeader.size() bytes are always
    // those 10 header bytes and are skipped below.
    const Bytes &all = memory->bytes();
    return Bytes(all.begin() + static_cast<std::ptrdiff_t>(kDesignHeader.size()), all.end());
}

// Records cannot be read on their own: a reader needs the header first to check the file id and
// choose its id manager, so the same header is prepended.
std::unique_ptr<ObjInputStream> openRecords(const Bytes &records) {
    return std::make_unique<ObjInputStream>(new MemoryInputStream(concat(kDesignHeader, records)),
                                            kDesignFileId);
}

class ObjStreamTest : public ::testing::Test {
protected:
    // Keeps the test factory installed for each test's lifetime; without a factory every class id
    // is unknown on reading, as RefMgrTest shows.
    ScopedModelObjectFactory factory{&makeTestObject};
};

TEST_F(ObjStreamTest, HeaderOfADesignFile) {
    auto *memory = new MemoryOutputStream;
    // The constructor alone writes the header, before any record.
    ObjOutputStream out(memory, kDesignFileId, 96);
    EXPECT_TRUE(out.isOk());
    EXPECT_EQ(memory->bytes(), kDesignHeader);
}

TEST_F(ObjStreamTest, HeaderIsReadBack) {
    auto in = openRecords({});
    EXPECT_TRUE(in->isOk());
    EXPECT_EQ(in->getFileId(), kDesignFileId);
    EXPECT_EQ(in->getVersion(), 96);
    // A zero manager word gives an IndexRefMgr, which numbers objects in order of appearance.
    ASSERT_NE(dynamic_cast<IndexRefMgr *>(in->getRefMgr()), nullptr);
}

TEST_F(ObjStreamTest, VersionIsReadAsUnsigned) {
    auto *memory = new MemoryOutputStream;
    Bytes bytes;
    {
        // 0x8001 does not fit a positive int16_t, so the cast yields a negative value whose bits
        // are still 0x80 0x01.
        ObjOutputStream out(memory, 0x102FEEDA, static_cast<int16_t>(0x8001));
        // Taken inside the block, while the stream that was handed memory still exists.
        bytes = memory->bytes();
    }
    EXPECT_EQ(bytes, (Bytes{0x10, 0x2F, 0xEE, 0xDA, 0x80, 0x01, 0x00, 0x00, 0x00, 0x00}));
    ObjInputStream in(new MemoryInputStream(bytes), 0x102FEEDA);
    EXPECT_TRUE(in.isOk());
    // The same two bytes come back as 32769 rather than -32767, so getVersion treats the field as
    // unsigned.
    EXPECT_EQ(in.getVersion(), 0x8001);
}

TEST_F(ObjStreamTest, ObjectRecordsHaveTheStoredLayout) {
    Leaf leaf(0x01020304);
    struct Case {
        const char *name;
        std::function<void(ObjOutputStream &)> write;
        Bytes expected;
    };
    // 0x00 is a null record. 0x01 starts a new object, followed by its class id (0x0064 is Leaf's
    // 100) and its body. 0x02 is a back-reference followed by a 32-bit id; the first object gets
    // id 0, so a repeat ends with 02 00 00 00 00. The value form writes only the body.
    const Case cases[] = {
        {"null", [](ObjOutputStream &o) { o.writeObject(nullptr); }, {0x00}},
        {"new object",
         [&](ObjOutputStream &o) { o << &leaf; },
         {0x01, 0x00, 0x64, 0x01, 0x02, 0x03, 0x04}},
        {"back-reference",
         [&](ObjOutputStream &o) {
             // The same pointer again gives a reference, not a second copy.
             o << &leaf;
             o << &leaf;
         },
         {0x01, 0x00, 0x64, 0x01, 0x02, 0x03, 0x04, 0x02, 0x00, 0x00, 0x00, 0x00}},
        {"value form writes no record header",
         [&](ObjOutputStream &o) { o << leaf; },
         {0x01, 0x02, 0x03, 0x04}},
    };
    // SCOPED_TRACE names the failing case, since all cases share one check.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordBytes(c.write), c.expected);
    }
}

TEST_F(ObjStreamTest, IdsCountNestedRecordsInOrderOfFirstAppearance) {
    Node a("a"), b("b");
    Leaf leaf(5);
    a.other = &b;
    b.other = &leaf;
    const Bytes bytes = recordBytes([&](ObjOutputStream &o) {
        o << &a;    // id 0, nesting b (id 1) and leaf (id 2)
        o << &leaf; // back-reference to id 2
    });
    // Ids are given when a record starts, before its fields: a gets 0, b written inside a gets 1,
    // and leaf inside b gets 2. A Node body is a one-byte name length, the name, then the nested
    // record.
    const Bytes expected = {0x01, 0x00, 0x65, 0x01, 'a',              // a
                            0x01, 0x00, 0x65, 0x01, 'b',              //   b
                            0x01, 0x00, 0x64, 0x00, 0x00, 0x00, 0x05, //     leaf
                            0x02, 0x00, 0x00, 0x00, 0x02};            // leaf again
    EXPECT_EQ(bytes, expected);
}

TEST_F(ObjStreamTest, CycleIsWrittenWithABackReferenceAndReadAsTheSameCycle) {
    Node a("a"), b("b");
    a.other = &b;
    b.other = &a;
    const Bytes bytes = recordBytes([&](ObjOutputStream &o) { o << &a; });
    // b's field points back at a, which already holds id 0, so the cycle ends in a reference
    // instead of recursing.
    const Bytes expected = {0x01, 0x00, 0x65, 0x01, 'a',  0x01, 0x00, 0x65,
                            0x01, 'b',  0x02, 0x00, 0x00, 0x00, 0x00};
    ASSERT_EQ(bytes, expected);

    auto in = openRecords(bytes);
    Node *readA = nullptr;
    *in >> readA;
    ASSERT_NE(readA, nullptr);
    auto *readB = dynamic_cast<Node *>(readA->other);
    ASSERT_NE(readB, nullptr);
    EXPECT_EQ(readA->name, "a");
    EXPECT_EQ(readB->name, "b");
    // The reader registers a before reading its fields, so b's reference to id 0 resolves to the
    // same a while it is still being built.
    EXPECT_EQ(readB->other, readA);
    // Node does not own other, so each object read is deleted once by hand.
    delete readA;
    delete readB;
}

TEST_F(ObjStreamTest, SharedObjectIsReadBackAsOnePointer) {
    Leaf shared(9);
    Node a("a"), b("b");
    a.other = &shared;
    b.other = &shared;
    auto in = openRecords(recordBytes([&](ObjOutputStream &o) { o << &a << &b; }));
    Node *readA = nullptr;
    Node *readB = nullptr;
    *in >> readA >> readB;
    ASSERT_TRUE(readA && readB);
    EXPECT_NE(readA->other, nullptr);
    // b's field is written as a reference to the leaf written inside a, so both read back as one
    // pointer.
    EXPECT_EQ(readA->other, readB->other);
    EXPECT_EQ(static_cast<Leaf *>(readA->other)->value, 9);
    // Deleted once, since both nodes share it.
    delete readA->other;
    delete readA;
    delete readB;
}

TEST_F(ObjStreamTest, ReferenceOperatorYieldsNullForAnotherClass) {
    Leaf leaf(1);
    auto in = openRecords(recordBytes([&](ObjOutputStream &o) { o << &leaf << &leaf; }));
    // Starts non-null so the check shows the operator overwrote it with null.
    Node *wrong = reinterpret_cast<Node *>(1);
    *in >> wrong;
    // The record holds a Leaf, which the Node* operator rejects; the object is still read and
    // registered, so the following reference finds it.
    EXPECT_EQ(wrong, nullptr);
    Leaf *right = nullptr;
    *in >> right; // the back-reference to the same object, of the right class
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->value, 1);
    // This is the same object the first read made, so one delete frees it.
    delete right;
}

TEST_F(ObjStreamTest, TypedOperatorsWriteTheirFixedSizes) {
    const Bytes bytes = recordBytes([](ObjOutputStream &o) {
        o << true << false << uint8_t(0xAB) << int8_t(-1) << 'c' << uint16_t(0x1234) << int16_t(-2)
          << int32_t(0x01020304) << uint32_t(0xFFFFFFFE) << int64_t(-2)
          << uint64_t(0x0102030405060708ull);
    });
    // Each value takes its own width, most significant byte first. bool is 01 or 00; uint8, int8
    // and char take one byte; 16-bit values take two, 32-bit four and 64-bit eight. Thus -1 is FF
    // and -2 is FF FE in 16 bits, or all FF then FE in 64.
    const Bytes expected = {0x01, 0x00, 0xAB, 0xFF, 'c',  0x12, 0x34, 0xFF, 0xFE, 0x01, 0x02,
                            0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    ASSERT_EQ(bytes, expected);

    auto in = openRecords(bytes);
    // Each variable starts away from its expected value, so a skipped read would show.
    bool t = false, f = true;
    uint8_t uc = 0;
    int8_t sc = 0;
    char ch = 0;
    uint16_t us = 0;
    int16_t ss = 0;
    int32_t sl = 0;
    uint32_t ul = 0;
    int64_t sll = 0;
    uint64_t ull = 0;
    *in >> t >> f >> uc >> sc >> ch >> us >> ss >> sl >> ul >> sll >> ull;
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(uc, 0xAB);
    EXPECT_EQ(sc, -1);
    EXPECT_EQ(ch, 'c');
    EXPECT_EQ(us, 0x1234);
    EXPECT_EQ(ss, -2);
    EXPECT_EQ(sl, 0x01020304);
    EXPECT_EQ(ul, 0xFFFFFFFEu);
    EXPECT_EQ(sll, -2);
    EXPECT_EQ(ull, 0x0102030405060708ull);
    EXPECT_TRUE(in->isOk());
}

TEST_F(ObjStreamTest, AnyNonzeroByteReadsAsTrue) {
    // Only 01 is ever written for true, but 02 also reads as true.
    auto in = openRecords({0x02});
    bool value = false;
    *in >> value;
    EXPECT_TRUE(value);
}

TEST_F(ObjStreamTest, ReadStringIntoABufferTruncatesAndTerminates) {
    // "hello" with length 5, then 0x80, a negative length read as a null string, then 0x02 'o'
    // 'k'.
    auto in = openRecords({0x05, 'h', 'e', 'l', 'l', 'o', 0x80, 0x02, 'o', 'k'});
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // The buffer holds 4 chars, so 3 chars and the terminator fit; the rest of "hello" is still
    // consumed, since the next read starts at 0x80.
    in->readString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "hel");
    in->readString(buffer, sizeof buffer); // negative length: null string
    EXPECT_STREQ(buffer, "");
    in->readString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "ok");
}

TEST_F(ObjStreamTest, WrongFileIdStillReadsTheVersion) {
    // The stored id differs from the expected one: the stream is not ok, but the id and version it
    // found are still kept.
    ObjInputStream in(new MemoryInputStream(kDesignHeader), static_cast<int32_t>(0xCAFEBEEF));
    EXPECT_FALSE(in.isOk());
    EXPECT_EQ(in.getVersion(), 96);
    EXPECT_EQ(in.getFileId(), kDesignFileId);
}

TEST_F(ObjStreamTest, ManagerWordAboveThreeBytesCountsAsZero) {
    // Each of these nonzero words still gives an index manager and an ok stream.
    for (uint32_t word : {0x01000000u, 0xFFFFFFFFu, 0x01000100u}) {
        SCOPED_TRACE(word);
        MemoryOutputStream header;
        header.writeLong(kDesignFileId);
        header.writeShort(96);
        // writeULong stores each word's bits as four big-endian bytes.
        header.writeULong(word);
        ObjInputStream in(new MemoryInputStream(header.bytes()), kDesignFileId);
        EXPECT_TRUE(in.isOk());
        EXPECT_NE(dynamic_cast<IndexRefMgr *>(in.getRefMgr()), nullptr);
    }
}

// No manager can read the records of an unknown manager type: the stream is not ok and reads
// no objects.
TEST_F(ObjStreamTest, UnknownManagerTypeLeavesTheStreamNotOk) {
    MemoryOutputStream header;
    header.writeLong(kDesignFileId);
    header.writeShort(96);
    // 0x0200 selects no known manager, so the new-object record written after it must never be
    // read.
    header.writeLong(0x0200);
    header.writeRaw("\x01\x00\x64\x00\x00\x00\x01", 7);
    ObjInputStream in(new MemoryInputStream(header.bytes()), kDesignFileId);
    EXPECT_FALSE(in.isOk());
    EXPECT_EQ(in.getRefMgr(), nullptr);
    EXPECT_EQ(in.readObject(), nullptr);
}

TEST_F(ObjStreamTest, TokenStreamThatIsNotOkGetsNoHeader) {
    // The token stream holds the whole header but reports failure, so the object stream reads
    // nothing from it.
    auto *failed = new MemoryInputStream(kDesignHeader);
    failed->setFailed();
    ObjInputStream in(failed, kDesignFileId);
    EXPECT_FALSE(in.isOk());
    EXPECT_EQ(in.getRefMgr(), nullptr);
    EXPECT_EQ(in.readObject(), nullptr);

    // With no token stream every typed read yields zero, overwriting the 5 below.
    ObjInputStream none(nullptr, kDesignFileId);
    EXPECT_FALSE(none.isOk());
    int32_t value = 5;
    none >> value;
    EXPECT_EQ(value, 0);

    // With no token stream the output is not ok; the write that follows only has to return.
    ObjOutputStream out(nullptr, kDesignFileId, 96);
    EXPECT_FALSE(out.isOk());
    out << int32_t(1);
}

TEST_F(ObjStreamTest, ShortHeaderIsNotOk) {
    // Five bytes end inside the version field.
    ObjInputStream in(new MemoryInputStream(Bytes{0xCA, 0xFE, 0xDE, 0x51, 0x00}), kDesignFileId);
    EXPECT_FALSE(in.isOk());
}

TEST_F(ObjStreamTest, TruncatedStreamReadsNullsAndTurnsNotOk) {
    // 0x03 promises three name bytes, but only 'a' follows.
    auto in = openRecords({0x01, 0x00, 0x65, 0x03, 'a'}); // a Node whose name is cut short
    // The Node is still made and returned although its name read fails; the unique_ptr deletes it.
    std::unique_ptr<Pobject> object(in->readObject());
    EXPECT_NE(object, nullptr);
    EXPECT_FALSE(in->isOk());
}

} // namespace
