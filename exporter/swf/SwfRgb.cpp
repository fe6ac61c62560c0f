/*
 * Writes the colour as three bytes: red, green, blue.
 */
#include "exporter/swf/SwfRgb.h"

#include "exporter/swf/SwfBitWriter.h"

void SwfRgb::write(SwfBitWriter &out) const {
    out.writeU8(red);
    out.writeU8(green);
    out.writeU8(blue);
}
