/*
 * The SetBackgroundColor body is only the three-byte RGB colour.
 */
#include "exporter/swf/SwfSetBackgroundColor.h"

void SwfSetBackgroundColor::writeBody(SwfBitWriter &out) const { colorValue.write(out); }
