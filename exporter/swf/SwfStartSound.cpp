/*
 * Writes a StartSound body: the sound id, then a SOUNDINFO record. Its flag byte says which
 * optional parts follow, and those parts appear in the reverse order of their flags, starting with
 * the in point.
 */
#include "exporter/swf/SwfStartSound.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"

void SwfStartSound::writeBody(SwfBitWriter &out) const {
    out.writeU16(soundId);
    // Two zero reserved bits fill the top of the flag byte, so the six flags below complete it.
    out.writeUnsignedBits(0, 2);
    out.writeFlag(info.syncStop);
    out.writeFlag(info.syncNoMultiple);
    out.writeFlag(!info.envelope.empty());
    out.writeFlag(info.loopCount.has_value());
    out.writeFlag(info.outPoint.has_value());
    out.writeFlag(info.inPoint.has_value());
    if (info.inPoint)
        out.writeU32(*info.inPoint);
    if (info.outPoint)
        out.writeU32(*info.outPoint);
    if (info.loopCount)
        out.writeU16(*info.loopCount);
    if (!info.envelope.empty()) {
        // The point count is one byte, so more than 255 points throw SwfException before any point
        // is written.
        out.writeU8(SwfRange::requireU8(static_cast<int64_t>(info.envelope.size()),
                                        "sound envelope point count"));
        for (const EnvelopePoint &point : info.envelope) {
            out.writeU32(point.position44);
            out.writeU16(point.leftLevel);
            out.writeU16(point.rightLevel);
        }
    }
}
