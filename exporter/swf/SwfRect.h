#pragma once
// A rectangle in twips (the SWF RECT record): a 5-bit width, then xMin, xMax, yMin, yMax as signed
// fields of that width, then a byte boundary.

#include "exporter/swf/SwfTwips.h"

#include <array>
#include <cstdint>

class SwfBitWriter;

struct SwfRect {
    SwfTwips xMin;
    SwfTwips xMax;
    SwfTwips yMin;
    SwfTwips yMax;

    // The fields in stream order; the width and the written values both come from here.
    std::array<int32_t, 4> fields() const;
    void write(SwfBitWriter &out) const;

    bool operator==(const SwfRect &other) const { return fields() == other.fields(); }
};
