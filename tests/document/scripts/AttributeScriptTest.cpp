/*
 * Checks how AttributeScript records are read from design streams of versions 49, 84 and 85, and
 * how they are written in the newest form. Also covers how copy streams treat a script's target,
 * and how a script's timing, descriptions, maxima, direction and packed profile behave. Record
 * bytes are built by hand from a ten-byte header plus fields and read back through readScript;
 * written records come from streamOf and are compared byte for byte. Each record test installs
 * scriptTestFactory through a ScopedModelObjectFactory for its duration.
 */
#include "ScriptTestSupport.h"

#include "document/elements/Actor.h"
#include "document/files/FileKinds.h"
#include "document/production/ClipboardActorSet.h"
#include "document/scripts/ProfileCurve.h"
#include "document/scripts/ScriptProfile.h"
#include "document/scripts/ScriptTrigger.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds the ten-byte stream header: four fixed leading bytes, the version as a big-endian 16-bit
// pair, then four zero bytes. For example, header(96) carries the pair 0x00, 0x60.
std::vector<uint8_t> header(uint16_t version) {
    return {
        0xCA, 0xFE, 0xDE, 0x51, static_cast<uint8_t>(version >> 8), static_cast<uint8_t>(version),
        0,    0,    0,    0};
}

void append(std::vector<uint8_t> &bytes, std::initializer_list<uint8_t> more) {
    bytes.insert(bytes.end(), more);
}

// Reads one object from a design-kind stream. The dynamic_cast yields null when the object read is
// not an AttributeScript, and the tests catch that with ASSERT_TRUE.
std::unique_ptr<AttributeScript> readScript(const std::vector<uint8_t> &bytes) {
    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    return std::unique_ptr<AttributeScript>(dynamic_cast<AttributeScript *>(in.readObject()));
}

// A stream of the kind and version holding the script's record.
std::vector<uint8_t> streamOf(const AttributeScript &script, int32_t fileId, uint16_t version) {
    // The raw pointer is kept so the bytes can be fetched after the record has gone through out.
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, fileId, static_cast<int16_t>(version));
    out << &script;
    return memory->bytes();
}

class AttributeScriptRecordTest : public ::testing::Test {
protected:
    // Installs scriptTestFactory for the length of each record test.
    ScopedModelObjectFactory factory{&scriptTestFactory};
};

TEST_F(AttributeScriptRecordTest, Version49HoldsTheEndTimeAfterTheStart) {
    // In version 49 the record is the class id, a four-byte start of 100, a four-byte end of
    // 0x0384 = 900, kind byte 3, then 0x09C4 = 2500. No profile or cycle bytes follow, so those
    // read as 0 and 1000.
    std::vector<uint8_t> bytes = header(49);
    // 01 047B: AttributeScript; start 100; end 900; no target; kind 3; target value 2500.
    append(bytes, {1, 0x04, 0x7B, 0, 0, 0, 100, 0, 0, 0x03, 0x84, 3, 0x09, 0xC4});
    auto script = readScript(bytes);
    ASSERT_TRUE(script);
    EXPECT_EQ(100, script->getStartTime());
    EXPECT_EQ(900, script->getEndTime());
    EXPECT_EQ(nullptr, script->getTarget());
    EXPECT_EQ(3, script->getKind());
    EXPECT_EQ(2500, script->getTargetValue());
    EXPECT_EQ(0, script->getProfileByte());
    EXPECT_EQ(1000, script->getCycleWord());
}

TEST_F(AttributeScriptRecordTest, Version84KeepsFifteenBitsOfTheOldCycle) {
    std::vector<uint8_t> bytes = header(84);
    // start 0; null target; kind 4; value 50; end 2000; profile 0x83; cycle 0x00012345 | 0x8000.
    append(bytes, {1,  0x04, 0x7B, 0,    0,    0,    0,    0,    4,    0,
                   50, 0,    0,    0x07, 0xD0, 0x83, 0x00, 0x01, 0xA3, 0x45});
    auto script = readScript(bytes);
    ASSERT_TRUE(script);
    EXPECT_EQ(2000, script->getEndTime());
    // The version 84 cycle field is four bytes, 0x0001A345. Only its low 15 bits, 0x2345, survive,
    // and the 0x8000 bit does not reach the cycle word. Repeating comes from the top bit of
    // profile byte 0x83.
    EXPECT_EQ(0x2345, script->getCycleLength());
    EXPECT_EQ(0x2345, script->getCycleWord());
    EXPECT_TRUE(script->isRepeating());
}

TEST_F(AttributeScriptRecordTest, NonRepeatingScriptReadsCycleWord10000) {
    std::vector<uint8_t> bytes = header(85);
    // Start 0, null target, kind 3, value 0, end 0x03E8 = 1000, profile 0x03. With the repeat bit
    // clear, the record stops after the profile byte, so the curve reads 3 and the cycle word
    // reads 10000.
    append(bytes, {1, 0x04, 0x7B, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0x03, 0xE8, 0x03});
    auto script = readScript(bytes);
    ASSERT_TRUE(script);
    EXPECT_EQ(3, script->getCurve());
    EXPECT_EQ(10000, script->getCycleWord());
}

TEST_F(AttributeScriptRecordTest, WritesTheNewestFormAndReadsItBack) {
    Actor target(0, 0, 10, 10);
    AttributeScript original(AttributeKind::Rotation);
    original.setStartTime(250);
    original.setEndTime(1250);
    original.setTargetValue(-90);
    // 0xA4 packs the repeat bit 0x80, offset quarters 1 (0x20 = 1 << 5) and curve 4, the layout
    // checked in the ScriptProfile test.
    original.setProfileByte(0x80 | 0x20 | 4);
    original.setCycleWord(0x8000 | 1500);
    const std::vector<uint8_t> bytes = streamOf(original, kDesignFileId, kDesignFileVersion);
    // The newest form carries version 96 and writes a null target byte, kind 7, -90 as 0xFFA6 and
    // end 1250 as 0x04E2, then profile 0xA4. Because the repeat bit is set, the two-byte cycle
    // word 0x85DC = 0x8000 | 1500 follows.
    std::vector<uint8_t> expected = header(96);
    append(expected,
           {1, 0x04, 0x7B, 0, 0, 0, 250, 0, 7, 0xFF, 0xA6, 0, 0, 0x04, 0xE2, 0xA4, 0x85, 0xDC});
    EXPECT_EQ(expected, bytes);

    auto copy = readScript(bytes);
    ASSERT_TRUE(copy);
    EXPECT_EQ(250, copy->getStartTime());
    EXPECT_EQ(1250, copy->getEndTime());
    EXPECT_EQ(-90, copy->getTargetValue());
    EXPECT_EQ(0xA4, copy->getProfileByte());
    EXPECT_EQ(0x8000 | 1500, copy->getCycleWord());
}

TEST_F(AttributeScriptRecordTest, CopyStreamDropsATargetOutsideTheCopy) {
    Actor target(0, 0, 10, 10);
    AttributeScript script(AttributeKind::Intensity);
    script.setTarget(&target);
    const std::vector<uint8_t> bytes = streamOf(script, kCopyFileId, kCopyFileVersion);
    // Header, record header, start time, then a null target.
    ASSERT_GT(bytes.size(), 20u);
    // Offset 17 is 10 header bytes + 3 record-header bytes + 4 start bytes, the target slot. A 0
    // there is a null target, since the actor is not among copied actors.
    EXPECT_EQ(0, bytes[10 + 3 + 4]);
}

TEST_F(AttributeScriptRecordTest, CopyStreamKeepsATargetAmongTheCopiedActors) {
    Actor target(0, 0, 10, 10);
    AttributeScript script(AttributeKind::Intensity);
    script.setTarget(&target);
    ClipboardActorSet copied;
    // Adding the target to a ClipboardActorSet changes what streamOf writes, although the set is
    // not passed to it. The target slot then opens a new object record: 1 followed by class id
    // 0x044C.
    copied.add(&target);
    const std::vector<uint8_t> bytes = streamOf(script, kCopyFileId, kCopyFileVersion);
    // The target follows as a new object record of an Actor.
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(1, bytes[10 + 3 + 4]);
    EXPECT_EQ(0x04, bytes[10 + 3 + 4 + 1]);
    EXPECT_EQ(0x4C, bytes[10 + 3 + 4 + 2]);
}

TEST(AttributeScript, CapturesTheStartOnceAndAppliesTheEndOnce) {
    Actor target(0, 0, 10, 10);
    std::unique_ptr<AttributeScript> script(
        makeAttribute(AttributeKind::Shadow, 100, 200, 40, &target));
    target.setCurrentAttribute(AttributeKind::Shadow, 20);
    // Before the start time, advanceTo still returns true, the script stays inactive and the
    // attribute is untouched.
    EXPECT_TRUE(script->advanceTo(50));
    EXPECT_FALSE(script->isActivated());
    EXPECT_EQ(20, target.getCurrentAttribute(AttributeKind::Shadow));
    // At 150, halfway through 100..200, the attribute is 30, halfway from the captured 20 to the
    // target 40.
    EXPECT_TRUE(script->advanceTo(150));
    EXPECT_EQ(20, script->getStartValue());
    EXPECT_EQ(30, target.getCurrentAttribute(AttributeKind::Shadow));
    // A change made meanwhile is not captured again.
    target.setCurrentAttribute(AttributeKind::Shadow, 0);
    // Past the end, advanceTo returns false and writes the target 40, whatever value was set in
    // between.
    EXPECT_FALSE(script->advanceTo(900));
    EXPECT_EQ(40, target.getCurrentAttribute(AttributeKind::Shadow));
    script->resetActivation();
    EXPECT_FALSE(script->isActivated());
}

TEST(AttributeScript, DescriptionsNameTheirKinds) {
    struct Case {
        uint8_t kind;
        int16_t value;
        const char *description;
        const char *kindName;
    };
    // Intensity 7550 reads as 75%, so the value is hundredths of a percent with the remainder
    // dropped. Kinds 6 and 42 have "?" descriptions, and a kind without a name is named by its
    // number.
    const Case cases[] = {
        {3, 7550, "Change intensity to 75% (0% = transparent)", "Intensity"},
        {4, 30, "Change shadow to 30% of height", "Shadow"},
        {5, 12, "Change jitter to 12% of height", "Jitter"},
        {7, -45, "Rotate until -45 degrees from initial orientation", "Rotation"},
        {8, 270, "Set arc sweep angle to 270", "Arc Sweep Angle"},
        {6, 20, "?", "Font Height"},
        {42, 1, "?", "Unknown attribute 42"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        AttributeScript script(c.kind);
        script.setTargetValue(c.value);
        EXPECT_EQ(c.description, script.getDescription());
        EXPECT_EQ(c.kindName, script.getKindName());
    }
}

TEST(AttributeScript, MaximaFollowTheKind) {
    // The intensity maximum of 10000 matches its hundredths of a percent. attributeName gives
    // Shown, kind 9, no name of its own.
    EXPECT_EQ(10000, AttributeScript(AttributeKind::Intensity).getMaxValue());
    EXPECT_EQ(100, AttributeScript(AttributeKind::Jitter).getMaxValue());
    EXPECT_EQ(127, AttributeScript(AttributeKind::FontHeight).getMaxValue());
    EXPECT_EQ(360, AttributeScript(AttributeKind::Rotation).getMaxValue());
    EXPECT_EQ("Unknown attribute 9", attributeName(AttributeKind::Shown));
}

TEST(AttributeScript, DirectionComesFromThePreviousTargetOrTheActor) {
    platform::ScopedRecordingMessages messages;
    Actor target(0, 0, 10, 10);
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    // down falls from the actor's 10000 to 2000, so its direction is 1. up rises from the previous
    // target 2000 to 6000, so its direction is 0. An equal value gives 1, and repeating gives 2
    // whatever the values.
    AttributeScript *down = makeAttribute(AttributeKind::Intensity, 0, 100, 2000, &target);
    AttributeScript *up = makeAttribute(AttributeKind::Intensity, 200, 300, 6000, &target);
    trigger.addScript(down, &target, false);
    trigger.addScript(up, &target, false);
    EXPECT_EQ(1, down->getDirection()); // from the actor's 10000
    EXPECT_EQ(0, up->getDirection());   // from the previous 2000
    up->setTargetValue(2000);
    EXPECT_EQ(1, up->getDirection()); // no change counts as a fall
    up->setRepeating(true);
    EXPECT_EQ(2, up->getDirection());
}

TEST(ScriptProfile, PacksAndUnpacksBothWords) {
    ScriptProfile profile;
    EXPECT_EQ(1000, profile.cycleLength);
    profile.curve = 11;
    profile.repeating = true;
    profile.offsetQuarters = 3;
    // The packed byte is repeat 0x80 | offsetQuarters << 5 | curve, and the word is diminish
    // 0x8000 | cycleLength. Here 3 << 5 = 0x60, and 2500 fits in 15 bits.
    profile.cycleLength = 2500;
    profile.diminish = true;
    uint8_t byte = 0;
    uint16_t word = 0;
    profile.pack(byte, word);
    EXPECT_EQ(0x80 | 0x60 | 11, byte);
    EXPECT_EQ(0x8000 | 2500, word);

    ScriptProfile back(byte, word);
    EXPECT_EQ(11, back.curve);
    EXPECT_TRUE(back.repeating);
    EXPECT_EQ(3, back.offsetQuarters);
    EXPECT_EQ(2500, back.cycleLength);
    EXPECT_TRUE(back.diminish);

    AttributeScript script(AttributeKind::Intensity);
    script.setProfile(back);
    EXPECT_EQ(byte, script.getProfileByte());
    // 0x12345 keeps only its low 15 bits, 0x2345, and the diminish bit already in the word stays
    // set.
    script.setCycleLength(0x12345);
    EXPECT_EQ(0x8000 | 0x2345, script.getCycleWord());
    ScriptProfile out;
    script.getProfile(out);
    EXPECT_EQ(0x2345, out.cycleLength);
    // Clearing the repeat bit leaves the curve bits of the profile byte as they were.
    script.setRepeating(false);
    EXPECT_FALSE(script.isRepeating());
    EXPECT_EQ(11, script.getCurve());
}

} // namespace
