#pragma once
// A button condition: the mouse transitions that run its actions, as a 16-bit word. The codes 1
// to 9 stand for the bits 0x100, 0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02 and 0x01:
// OverDownToIdle, IdleToOverDown, OutDownToIdle, OutDownToOverDown, OverDownToOutDown,
// OverDownToOverUp, OverUpToOverDown, OverUpToIdle, IdleToOverUp.

#include "exporter/swf/SwfActionList.h"

#include <cstdint>

class SwfBitWriter;

class SwfButtonCondition {
public:
    // The bit of a code; a code outside 1 to 9 is refused (SwfException).
    static uint16_t bitForCode(int code);

    SwfButtonCondition &addCode(int code);

    uint16_t conditionWord() const { return word; }
    SwfActionList &actions() { return list; }
    const SwfActionList &actions() const { return list; }

    // The word (little-endian), the actions and their end flag; the size field in front of a
    // condition belongs to the button.
    void write(SwfBitWriter &out) const;

private:
    uint16_t word = 0;
    SwfActionList list;
};
