/*
 * Writes four bytes in the order red, green, blue, alpha.
 */
#include "exporter/swf/SwfRgba.h"

#include "exporter/swf/SwfBitWriter.h"

void SwfRgba::write(SwfBitWriter &out) const {
    out.writeU8(red);
    out.writeU8(green);
    out.writeU8(blue);
    out.writeU8(alpha);
}
