/*
 * Writes a DefineSound body: the character id, then format, rate, sample size and channel packed
 * into one byte, then the sample count and the encoded bytes as given.
 */
#include "exporter/swf/SwfDefineSound.h"

#include "exporter/swf/SwfBitWriter.h"

void SwfDefineSound::writeBody(SwfBitWriter &out) const {
    out.writeU16(characterId());
    out.writeUnsignedBits(static_cast<uint32_t>(descriptionValue.format), 4);
    out.writeUnsignedBits(static_cast<uint32_t>(descriptionValue.rate), 2);
    out.writeFlag(descriptionValue.sixteenBit);
    out.writeFlag(descriptionValue.stereo);
    out.align();
    out.writeU32(descriptionValue.sampleCount);
    out.writeBytes(soundData);
}
