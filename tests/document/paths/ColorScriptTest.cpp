/*
 * Tests that a colour script blends its target actor's colour toward a target colour between its
 * start and end times, turns system colour values into plain RGB before blending or describing,
 * leaves actors without a colour untouched, and writes and reads its record. Each test builds a
 * script with makeColorScript, drives it with advanceTo and reads the result back from the actor.
 * advanceTo returns true while the script is still running and false once the end time has been
 * reached.
 */
#include "document/paths/ColorScript.h"

#include "../DocumentTestSupport.h"
#include "document/elements/Actor.h"
#include "document/elements/ColoredActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "platform/Color.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <memory>

using document_test::Bytes;
using platform::rgb;

namespace {

// Returns the script owned by the caller; the target is only stored, so the actor must outlive the
// script, and nullptr is passed where a test only describes or streams it.
std::unique_ptr<ColorScript> makeColorScript(uint32_t color, int32_t start, int32_t end,
                                             Actor *target) {
    auto script = std::make_unique<ColorScript>();
    script->setStartTime(start);
    script->setEndTime(end);
    script->setTargetColor(color);
    script->setTarget(target);
    return script;
}

TEST(ColorScript, BlendsEachChannelAlongTheProfile) {
    ColoredActor actor(rgb(0, 0, 0), 0, 0, 10, 10);
    auto owned = makeColorScript(rgb(255, 128, 0), 0, 1000, &actor);
    ColorScript &script = *owned;
    struct Row {
        int32_t t;
        uint32_t expected;
        bool running;
    };
    // Halfway 127.5 and 64 round half up; the end is applied exactly once.
    const Row rows[] = {{0, rgb(0, 0, 0), true},
                        {500, rgb(128, 64, 0), true},
                        {250, rgb(64, 32, 0), true},
                        {1000, rgb(255, 128, 0), false}};
    // The rows are not in time order: going back from 500 to 250 still gives a quarter blend (255
    // * 0.25 = 63.75, rounded to 64; 128 * 0.25 = 32), because the start colour is the one
    // captured at the first call, not the actor's colour of that moment, which is (128, 64, 0).
    for (const Row &row : rows) {
        SCOPED_TRACE(row.t);
        EXPECT_EQ(row.running, script.advanceTo(row.t));
        EXPECT_EQ(row.expected, actor.getCurrentColor());
    }
}

TEST(ColorScript, StartsFromTheColourTheTargetHasWhenItStarts) {
    ColoredActor actor(rgb(0, 0, 0), 0, 0, 10, 10);
    auto owned = makeColorScript(rgb(0, 0, 200), 100, 300, &actor);
    ColorScript &script = *owned;
    // Before its start the script reports running but leaves the actor as it is.
    EXPECT_TRUE(script.advanceTo(50));
    EXPECT_EQ(rgb(0, 0, 0), actor.getCurrentColor()) << "waits before its start";
    actor.setCurrentColor(rgb(100, 0, 0));
    // 200 is halfway from 100 to 300, so the captured start (100, 0, 0) blends to red 50 and blue
    // 100 toward (0, 0, 200).
    script.advanceTo(200);
    EXPECT_EQ(rgb(100, 0, 0), script.getStartColor());
    EXPECT_EQ(rgb(50, 0, 100), actor.getCurrentColor());
    // The start colour is taken once, whatever happens to the target afterwards.
    actor.setCurrentColor(rgb(0, 255, 0));
    // At the end time the target colour is set exactly, whatever the actor held just before.
    script.advanceTo(300);
    EXPECT_EQ(rgb(0, 0, 200), actor.getCurrentColor());
}

TEST(ColorScript, ResolvesSystemColoursBeforeBlending) {
    ColoredActor actor(rgb(0, 0, 0), 0, 0, 10, 10);
    const uint32_t window = platform::systemColorValue(platform::kColorWindow);
    auto owned = makeColorScript(window, 0, 1000, &actor);
    ColorScript &script = *owned;
    // colorAt(from, to, t) at the end time gives the resolved RGB of the window colour, not the
    // encoded system value.
    EXPECT_EQ(platform::systemColor(platform::kColorWindow),
              script.colorAt(rgb(0, 0, 0), window, 1000));
    // Even when both ends hold the encoded value, a blend halfway yields a plain RGB with the top
    // byte clear.
    EXPECT_EQ(0u, script.colorAt(window, window, 500) & 0xFF000000u) << "top byte is 0";
    const uint32_t resolved = platform::systemColor(platform::kColorWindow);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Set color to RGB(%d, %d, %d)",
                  platform::redOf(resolved), platform::greenOf(resolved),
                  platform::blueOf(resolved));
    // The description is built from the resolved channels, so it matches the snprintf text built
    // from systemColor.
    EXPECT_EQ(expected, script.getDescription());
}

TEST(ColorScript, LeavesATargetWithoutAColourAlone) {
    Actor plain(5, 6, 10, 10);
    auto owned = makeColorScript(rgb(1, 2, 3), 0, 100, &plain);
    ColorScript &script = *owned;
    // An actor without a colour still lets the script run its timeline, ending at 100, but nothing
    // on it changes; its x stays 5.
    EXPECT_TRUE(script.advanceTo(50));
    EXPECT_FALSE(script.advanceTo(100));
    float x = 0, y = 0;
    plain.getCurrentPosition(x, y);
    EXPECT_EQ(5.0f, x);
}

TEST(ColorScript, DescribesItselfAndHasNoDirection) {
    auto owned = makeColorScript(rgb(10, 20, 30), 0, 100, nullptr);
    ColorScript &script = *owned;
    EXPECT_EQ("Set color to RGB(10, 20, 30)", script.getDescription());
    EXPECT_EQ(0, script.getDirection());
    EXPECT_EQ(2, script.getKind());
    EXPECT_EQ("Color", script.getKindName());
}

TEST(ColorScript, WritesASystemColourResolvedAndReadsItBackAsRgb) {
    ScopedModelObjectFactory factory(&ModelClassFactory::create);
    const uint32_t menu = platform::systemColorValue(platform::kColorMenu);
    auto owned = makeColorScript(menu, 100, 1100, nullptr);
    ColorScript &script = *owned;
    // 0x03 lacks the repeating bit, so the record holds no cycle word after it.
    script.setProfileByte(0x03);

    auto *memory = new MemoryOutputStream;
    std::vector<uint8_t> bytes;
    {
        ObjOutputStream out(memory, kDesignFileId, kDesignFileVersion);
        out << &script;
        // The bytes are taken inside the block, while out still holds the stream it was given.
        bytes = memory->bytes();
    }
    Bytes expected;
    expected.header(kDesignFileId, kDesignFileVersion)
        .newRecord(ColorScript::classId)
        .u32(100)  // start
        .null()    // target
        .u32(1100) // end
        .u8(0x03)  // profile, not repeating: no cycle word
        .u32(platform::systemColor(platform::kColorMenu));
    EXPECT_EQ(document_test::hex(expected.data()), document_test::hex(bytes));

    // Reading back needs the factory installed at the top of the test to build a ColorScript from
    // its class id.
    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    std::unique_ptr<ColorScript> copy(dynamic_cast<ColorScript *>(in.readObject()));
    ASSERT_TRUE(copy);
    // The copy holds the resolved RGB that was written, so the system colour is not restored on
    // reading.
    EXPECT_EQ(platform::systemColor(platform::kColorMenu), copy->getTargetColor());
    EXPECT_EQ(2, copy->getKind());
    EXPECT_EQ(100, copy->getStartTime());
    EXPECT_EQ(1100, copy->getEndTime());
    EXPECT_EQ(3, copy->getCurve());
}

} // namespace
