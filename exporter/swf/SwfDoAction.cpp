/*
 * Writes the action list, then the End action code byte that closes it.
 */
#include "exporter/swf/SwfDoAction.h"

#include "exporter/swf/SwfBitWriter.h"

void SwfDoAction::writeBody(SwfBitWriter &out) const {
    list.write(out);
    out.writeU8(static_cast<uint8_t>(SwfActionCode::End));
}
