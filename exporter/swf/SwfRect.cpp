/*
 * fields() supplies the four coordinates in stream order, and write passes them to writeSignedRun
 * under a 5-bit width field, then pads to a byte.
 */
#include "exporter/swf/SwfRect.h"

#include "exporter/swf/SwfBitWriter.h"

std::array<int32_t, 4> SwfRect::fields() const {
    return {xMin.value(), xMax.value(), yMin.value(), yMax.value()};
}

void SwfRect::write(SwfBitWriter &out) const {
    std::array<int32_t, 4> values = fields();
    out.writeSignedRun(5, values.data(), values.size(), "rectangle coordinate");
    out.align();
}
