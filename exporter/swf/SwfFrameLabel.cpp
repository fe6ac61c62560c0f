/*
 * The body is only the label, in the bit writer's string form.
 */
#include "exporter/swf/SwfFrameLabel.h"

#include "exporter/swf/SwfBitWriter.h"

void SwfFrameLabel::writeBody(SwfBitWriter &out) const { out.writeString(labelText); }
