/*
 * The RemoveObject2 body is only the 16-bit depth.
 */
#include "exporter/swf/SwfRemoveObject2.h"

#include "exporter/swf/SwfBitWriter.h"

void SwfRemoveObject2::writeBody(SwfBitWriter &out) const { out.writeU16(depthValue); }
