/*
 * Writes the character id, the fixed prefix bytes, the embedded file unchanged and the closing
 * bytes, in that order.
 */
#include "exporter/swf/SwfDefineBitsJpeg2.h"

#include "exporter/swf/SwfBitWriter.h"

namespace {
const uint8_t kTablesPrefix[] = {0xFF, 0xD9, 0xFF, 0xD8};
const uint8_t kEndOfImage[] = {0xFF, 0xD9};
} // namespace

void SwfDefineBitsJpeg2::writeBody(SwfBitWriter &out) const {
    out.writeU16(characterId());
    out.writeBytes(kTablesPrefix, sizeof kTablesPrefix);
    out.writeBytes(file);
    out.writeBytes(kEndOfImage, sizeof kEndOfImage);
}
