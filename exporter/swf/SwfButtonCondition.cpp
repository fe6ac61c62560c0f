/*
 * Builds the condition word by OR-ing in one bit per transition code, so adding a code twice
 * changes nothing, then writes the word, the action list and the end-of-actions byte in that
 * order.
 */
#include "exporter/swf/SwfButtonCondition.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"

uint16_t SwfButtonCondition::bitForCode(int code) {
    SwfRange::require(code, 1, 9, "button condition code");
    // Shifting down from 0x100 gives code 1 the top bit and code 9 the bit 0x100 >> 8 = 0x01.
    return static_cast<uint16_t>(0x100 >> (code - 1));
}

SwfButtonCondition &SwfButtonCondition::addCode(int code) {
    word = static_cast<uint16_t>(word | bitForCode(code));
    return *this;
}

void SwfButtonCondition::write(SwfBitWriter &out) const {
    out.writeU16(word);
    list.write(out);
    out.writeU8(static_cast<uint8_t>(SwfActionCode::End));
}
