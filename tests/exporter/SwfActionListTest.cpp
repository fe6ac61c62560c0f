/*
 * Checks the SWF action encoder byte for byte. Each SwfActionList call appends one action record,
 * and byteSize must equal the bytes that write produces. Operands outside their record fields
 * throw SwfException. SwfDoAction and SwfButtonCondition wrap a list in their own framing, and
 * SwfReader parses the DoAction tag back to confirm it.
 */
#include "exporter/swf/SwfActionList.h"
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfButtonCondition.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfException.h"

#include "SwfReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the list into a new SwfBitWriter, so each case sees only its own records.
Bytes bytesOf(const SwfActionList &list) {
    SwfBitWriter out;
    list.write(out);
    return out.bytes();
}

TEST(SwfActionList, EachActionRecordEncodesAsTheFormatDefinesIt) {
    struct Case {
        const char *name;
        std::function<void(SwfActionList &)> add;
        Bytes expected;
    };
    // Codes of 0x80 and above carry a little-endian 16-bit length and then their operand bytes,
    // while lower codes are a single byte. For example, Push "ab" is 0x96, then length 4 (type
    // byte 0, 'a', 'b', terminator).
    const Case cases[] = {
        {"Push string", [](SwfActionList &a) { a.push("ab"); }, {0x96, 4, 0, 0x00, 'a', 'b', 0}},
        {"Push empty string", [](SwfActionList &a) { a.push(""); }, {0x96, 2, 0, 0x00, 0}},
        {"GotoFrame2 play",
         [](SwfActionList &a) { a.gotoFrame2(true); },
         {0x9F, 1, 0, 0b000000'0'1}},
        {"GotoFrame2 stop",
         [](SwfActionList &a) { a.gotoFrame2(false); },
         {0x9F, 1, 0, 0b000000'0'0}},
        {"SetTarget empty", [](SwfActionList &a) { a.setTarget(""); }, {0x8B, 1, 0, 0}},
        {"SetTarget path", [](SwfActionList &a) { a.setTarget("/a"); }, {0x8B, 3, 0, '/', 'a', 0}},
        {"SetTarget2", [](SwfActionList &a) { a.setTarget2(); }, {0x20}},
        {"GetURL", [](SwfActionList &a) { a.getUrl("u", "w"); }, {0x83, 4, 0, 'u', 0, 'w', 0}},
        {"If forward", [](SwfActionList &a) { a.branchIf(79); }, {0x9D, 2, 0, 79, 0}},
        {"If backward", [](SwfActionList &a) { a.branchIf(-1); }, {0x9D, 2, 0, 0xFF, 0xFF}},
        {"If widest", [](SwfActionList &a) { a.branchIf(-32768); }, {0x9D, 2, 0, 0x00, 0x80}},
        {"WaitForFrame2", [](SwfActionList &a) { a.waitForFrame2(2); }, {0x8D, 1, 0, 2}},
        {"WaitForFrame2 widest", [](SwfActionList &a) { a.waitForFrame2(255); }, {0x8D, 1, 0, 255}},
        {"GetVariable", [](SwfActionList &a) { a.getVariable(); }, {0x1C}},
        {"SetVariable", [](SwfActionList &a) { a.setVariable(); }, {0x1D}},
        {"SetProperty", [](SwfActionList &a) { a.setProperty(); }, {0x23}},
        {"CallFunction", [](SwfActionList &a) { a.callFunction(); }, {0x3D}},
        {"Add", [](SwfActionList &a) { a.add(); }, {0x0A}},
        {"Multiply", [](SwfActionList &a) { a.multiply(); }, {0x0C}},
        {"Divide", [](SwfActionList &a) { a.divide(); }, {0x0D}},
        {"Equals", [](SwfActionList &a) { a.equals(); }, {0x0E}},
        {"StringEquals", [](SwfActionList &a) { a.stringEquals(); }, {0x13}},
        {"StringAdd", [](SwfActionList &a) { a.stringAdd(); }, {0x21}},
        {"Not", [](SwfActionList &a) { a.logicalNot(); }, {0x12}},
        {"Stop", [](SwfActionList &a) { a.stop(); }, {0x07}},
        {"PrevFrame", [](SwfActionList &a) { a.prevFrame(); }, {0x05}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SwfActionList list;
        c.add(list);
        EXPECT_EQ(bytesOf(list), c.expected);
        // byteSize must agree with the written length, because branch offsets are computed from
        // it.
        EXPECT_EQ(list.byteSize(), c.expected.size());
    }
}

TEST(SwfActionList, RefusesValuesOutsideTheirRecordFields) {
    SwfActionList list;
    // The If offset is a signed 16-bit field, so only -32768 to 32767 is accepted.
    EXPECT_THROW(list.branchIf(32768), SwfException);
    EXPECT_THROW(list.branchIf(-32769), SwfException);
    EXPECT_THROW(list.waitForFrame2(256), SwfException);
    EXPECT_THROW(list.waitForFrame2(-1), SwfException);
    // A Push record holds the type byte, the text and its terminator in 65535 bytes.
    EXPECT_NO_THROW(list.push(std::string(65533, 'x')));
    EXPECT_THROW(list.push(std::string(65534, 'x')), SwfException);
    // Only the first push remains, so a refused call adds no record.
    EXPECT_EQ(list.records().size(), 1u);
}

TEST(SwfActionList, ByteSizeGivesTheBranchOffsetsOfTheSceneDispatcher) {
    // The "next scene" branch and the wrap-around it skips.
    SwfActionList wrap;
    // Push "scene" takes 10 bytes (code, two length bytes, type byte, five letters, terminator),
    // Push "0" takes 6, and SetVariable takes 1, which totals 17.
    wrap.push("scene").push("0").setVariable();
    SwfActionList next;
    // The increment costs 29 bytes and the comparison costs 28 (Push "numScenes" is 14). With the
    // 5-byte If and the 17 bytes of wrap, the total is 79.
    next.push("scene").push("scene").getVariable().push("1").add().setVariable();
    next.push("scene").getVariable().push("numScenes").getVariable().equals().logicalNot();
    // The offset counts bytes after the If record, so jumping over exactly the wrap records means
    // an offset of 17.
    next.branchIf(static_cast<int32_t>(wrap.byteSize()));
    next.append(wrap);
    EXPECT_EQ(wrap.byteSize(), 17u);
    EXPECT_EQ(next.byteSize(), 79u);
    EXPECT_EQ(bytesOf(next).size(), 79u);
}

// Tag code 12 is DoAction. Its small body fits a short header and must end in the 0x00 end action.
// The decoded GotoFrame2 carries 1 for play.
TEST(SwfDoAction, EndsItsRecordsWithTheEndFlag) {
    SwfDoAction action;
    action.actions().push("mainplay").gotoFrame2(true);
    SwfBitWriter out;
    action.write(out);
    swfread::Tag tag = swfread::readSingleTag(out.bytes());
    EXPECT_EQ(tag.code, 12);
    EXPECT_FALSE(tag.longHeader);
    EXPECT_EQ(tag.body.back(), 0x00);
    std::vector<swfread::Action> actions = swfread::decodeDoAction(tag);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].text, "mainplay");
    EXPECT_EQ(actions[1].number, 1);
}

// Codes 1 to 9 each set one bit of the condition word, from 0x100 for code 1 down to 0x01 for code
// 9. Codes 0 and 10 lie outside that range.
TEST(SwfButtonCondition, CodesOneToNineSetTheirConditionBits) {
    const uint16_t bits[] = {0x100, 0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    for (int code = 1; code <= 9; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(SwfButtonCondition::bitForCode(code), bits[code - 1]);
    }
    EXPECT_THROW(SwfButtonCondition::bitForCode(0), SwfException);
    EXPECT_THROW(SwfButtonCondition::bitForCode(10), SwfException);
}

TEST(SwfButtonCondition, CombinedCodesAreWrittenLittleEndianBeforeTheActions) {
    struct Case {
        std::vector<int> codes;
        Bytes word;
    };
    // Codes are ORed together. {9, 2, 4} gives 0x01 | 0x80 | 0x20 = 0xA1, and {8, 1, 5} gives
    // 0x112, written low byte first as 0x12, 0x01. No codes gives a zero word.
    const Case cases[] = {
        {{6}, {0x08, 0x00}},
        {{9, 2, 4}, {0xA1, 0x00}},
        {{8, 1, 5}, {0x12, 0x01}},
        {{}, {0x00, 0x00}},
    };
    for (const Case &c : cases) {
        SwfButtonCondition condition;
        for (int code : c.codes)
            condition.addCode(code);
        condition.actions().stop();
        SwfBitWriter out;
        condition.write(out);
        Bytes expected = c.word;
        // After the condition word come the Stop action 0x07 and then the 0x00 that closes the
        // action list.
        expected.push_back(0x07);
        expected.push_back(0x00);
        EXPECT_EQ(out.bytes(), expected);
    }
}

} // namespace
