/*
 * Tests the stored record of path and waypoint scripts: reading every version of it, writing the
 * newest form, storing the waypoint absolute in player files, and the factory entries of the
 * script class ids. The fixture installs the model class factory for the length of each test, so
 * readPathScriptRef can build objects from their class ids. read turns bytes into an owned script,
 * and streamOf writes objects in order into a stream of a given file kind and version, so a later
 * object can refer back to an earlier one.
 */
#include "document/paths/PathScript.h"

#include "../DocumentTestSupport.h"
#include "document/elements/Actor.h"
#include "document/elements/ActorGroup.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/paths/WaypointScript.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using document_test::Bytes;

namespace {

class PathScriptRecordTest : public ::testing::Test {
protected:
    ScopedModelObjectFactory factory{&ModelClassFactory::create};

    static std::unique_ptr<PathScript> read(const std::vector<uint8_t> &bytes, int32_t fileId) {
        ObjInputStream in(new MemoryInputStream(bytes), fileId);
        return std::unique_ptr<PathScript>(readPathScriptRef(in));
    }

    // The stream of the given kind holding the objects in order.
    static std::vector<uint8_t> streamOf(const std::vector<const Pobject *> &objects,
                                         int32_t fileId, uint16_t version) {
        auto *memory = new MemoryOutputStream;
        ObjOutputStream out(memory, fileId, static_cast<int16_t>(version));
        for (const Pobject *object : objects)
            out.writeObject(const_cast<Pobject *>(object));
        return memory->bytes();
    }
};

// One stored version of the record: its bytes after the class id and the waypoint, size, profile
// bytes and cycle words expected from reading them.
struct GateRow {
    const char *name;
    uint16_t version;
    Bytes tail; // the record after its class id
    int16_t x, y, width, height;
    uint8_t profileByte;
    uint16_t cycleWord;
    uint8_t yProfileByte;
    uint16_t yCycleWord;
};

// Worked rows: in version 49, 0x00012345 is cut to 0x2345 and 0xFFFFFFFB to -5, with both cycle
// words left at 1000; version 50 gives both cycle words 10000; in version 84 the 32-bit horizontal
// cycle 0x000187D0 keeps 0x07D0, which the non-repeating vertical byte 0x05 also takes; in version
// 85 the repeating vertical byte 0xA5 is followed by its own word 3000, 0xFFF6 reads as x = -10,
// and a non-repeating 0x05 reads cycle 1000.
TEST_F(PathScriptRecordTest, ReadsEveryVersionOfTheWaypointRecord) {
    const GateRow rows[] = {
        {"49: start, end, no target, four 32-bit values cut to 16 bits", 49,
         Bytes().u32(100).u32(900).u32(0x00012345).u32(0xFFFFFFFB).u32(30).u32(40), 0x2345, -5, 30,
         40, 0, 1000, 0, 1000},
        {"50: 16-bit waypoint, vertical byte, horizontal word as read", 50,
         Bytes().u32(0).null().u32(1000).u8(0x00).u16(10).u16(20).u16(30).u16(40).u8(0x85), 10, 20,
         30, 40, 0x00, 10000, 0x85, 10000},
        {"84: a repeating horizontal profile lends its cycle to the vertical one", 84,
         Bytes()
             .u32(0)
             .null()
             .u32(1000)
             .u8(0x80)
             .u32(0x000187D0)
             .u16(1)
             .u16(2)
             .u16(3)
             .u16(4)
             .u8(0x05),
         1, 2, 3, 4, 0x80, 0x07D0, 0x05, 0x07D0},
        {"85: a repeating vertical profile stores its own word", 85,
         Bytes()
             .u32(0)
             .null()
             .u32(1000)
             .u8(0x80)
             .u16(0x8000 | 1500)
             .u16(0xFFF6)
             .u16(2)
             .u16(3)
             .u16(4)
             .u8(0xA5)
             .u16(3000),
         -10, 2, 3, 4, 0x80, 0x8000 | 1500, 0xA5, 3000},
        {"85: a non-repeating vertical profile reads word 1000", 85,
         Bytes().u32(0).null().u32(1000).u8(0x80).u16(700).u16(1).u16(2).u16(3).u16(4).u8(0x05), 1,
         2, 3, 4, 0x80, 700, 0x05, 1000},
    };
    for (const GateRow &row : rows) {
        SCOPED_TRACE(row.name);
        // Both class ids share this record: the class id read is kept, and either one reports kind
        // 1.
        for (int16_t classId : {PathScript::classId, WaypointScript::classId}) {
            Bytes bytes;
            bytes.header(kDesignFileId, row.version).newRecord(classId).append(row.tail);
            auto script = read(bytes.data(), kDesignFileId);
            ASSERT_TRUE(script);
            EXPECT_EQ(classId, script->getClassId());
            EXPECT_EQ(1, script->getKind());
            int16_t x = 0, y = 0, width = 0, height = 0;
            script->getWaypoint(x, y);
            script->getWaypointSize(width, height);
            EXPECT_EQ(row.x, x);
            EXPECT_EQ(row.y, y);
            EXPECT_EQ(row.width, width);
            EXPECT_EQ(row.height, height);
            EXPECT_EQ(row.profileByte, script->getProfileByte());
            EXPECT_EQ(row.cycleWord, script->getCycleWord());
            EXPECT_EQ(row.yProfileByte, script->getYProfileByte());
            EXPECT_EQ(row.yCycleWord, script->getYCycleWord());
        }
    }
}

TEST_F(PathScriptRecordTest, WritesTheNewestFormAndReadsItBack) {
    WaypointScript script(10, 20, 30, 40);
    script.setStartTime(100);
    script.setEndTime(1100);
    // The horizontal byte 0x00 lacks the repeating bit, so no horizontal cycle word is written;
    // the vertical 0x85 has it, so its word follows the vertical byte.
    script.setProfileBytes(0x00, 0x85);
    script.setYCycleWord(0x8000 | 500);
    const std::vector<uint8_t> bytes = streamOf({&script}, kDesignFileId, kDesignFileVersion);
    Bytes expected;
    expected.header(kDesignFileId, kDesignFileVersion)
        .newRecord(WaypointScript::classId)
        .u32(100)  // start
        .null()    // target
        .u32(1100) // end
        .u8(0x00)  // horizontal profile; not repeating, so no cycle word
        .u16(10)
        .u16(20)
        .u16(30)
        .u16(40)
        .u8(0x85)
        .u16(0x8000 | 500);
    EXPECT_EQ(document_test::hex(expected.data()), document_test::hex(bytes));

    auto copy = read(bytes, kDesignFileId);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(dynamic_cast<WaypointScript *>(copy.get()));
    EXPECT_EQ("Path: Move to waypoint (10, 20) resize to (30, 40)", copy->getDescription());
    EXPECT_EQ(0x85, copy->getYProfileByte());
    // The word keeps its top bit, while the cycle length is its low part, 500, and the vertical
    // curve is the low part of 0x85, 5.
    EXPECT_EQ(0x8000 | 500, copy->getYCycleWord());
    EXPECT_EQ(500, copy->getYCycleLength());
    EXPECT_EQ(5, copy->getYCurve());
    EXPECT_TRUE(copy->isYRepeating());
}

TEST_F(PathScriptRecordTest, PlayerFilesStoreTheWaypointAbsolute) {
    // outer sits at (60, 30), and container at (40, 20) inside it, so container's absolute origin
    // is (100, 50).
    ActorGroup outer(60, 30, 200, 200);
    auto *container = new ActorGroup(40, 20, 100, 100); // absolute (100, 50)
    outer.insertChild(container, 0);
    auto *actor = new Actor(0, 0, 10, 10);
    container->insertChild(actor, 0);
    int16_t absoluteX = 0, absoluteY = 0;
    container->getAbsolutePosition(absoluteX, absoluteY);
    ASSERT_EQ(100, absoluteX);
    ASSERT_EQ(50, absoluteY);

    WaypointScript script(10, 20, 30, 40);
    script.setTarget(actor);
    struct Row {
        int32_t fileId;
        uint16_t version;
        std::vector<uint8_t> waypoint;
    };
    // In the player file the container's origin is added, so (10, 20) is stored as (110, 70);
    // sizes and the design file are unchanged. Values are two bytes each, high byte first.
    const Row rows[] = {{kPlayerFileId, kPlayerFileVersion, {0, 110, 0, 70, 0, 30, 0, 40}},
                        {kDesignFileId, kDesignFileVersion, {0, 10, 0, 20, 0, 30, 0, 40}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.fileId == kPlayerFileId ? "player" : "design");
        // The actor goes first so that the script refers back to it.
        const std::vector<uint8_t> bytes = streamOf({actor, &script}, row.fileId, row.version);
        ASSERT_GT(bytes.size(), 9u);
        // The last nine bytes are the four waypoint values followed by the vertical profile byte;
        // the eight before the final byte are compared.
        const std::vector<uint8_t> tail(bytes.end() - 9, bytes.end() - 1);
        EXPECT_EQ(row.waypoint, tail);
        EXPECT_EQ(0, bytes.back()) << "vertical profile byte";
    }
    // Without a container nothing is added.
    WaypointScript loose(10, 20, 30, 40);
    // A script with no target has no container to add, so even the player file holds (10, 20).
    const std::vector<uint8_t> bytes = streamOf({&loose}, kPlayerFileId, kPlayerFileVersion);
    EXPECT_EQ((std::vector<uint8_t>{0, 10, 0, 20, 0, 30, 0, 40, 0}),
              std::vector<uint8_t>(bytes.end() - 9, bytes.end()));
}

TEST(ModelClassFactory, MakesTheColourPathAndWaypointScripts) {
    // Each of these class ids must have a factory entry, and each entry must be kept as Owned.
    for (int16_t classId : {int16_t(1148), int16_t(1109), int16_t(1111)}) {
        SCOPED_TRACE(classId);
        const ModelClassFactory::Entry *entry = ModelClassFactory::find(classId);
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(ModelClassFactory::Keeping::Owned, entry->keeping);
    }
}

} // namespace
