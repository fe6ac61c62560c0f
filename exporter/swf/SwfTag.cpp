#include "exporter/swf/SwfTag.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"

namespace {
const uint16_t kShortLengthLimit = 0x3F;
}

void SwfTag::write(SwfBitWriter &out) const {
    SwfBitWriter body;
    writeBody(body);
    writeRecord(out, code(), body.bytes(), needsLongHeader());
}

void SwfTag::writeRecord(SwfBitWriter &out, SwfTagCode code, const std::vector<uint8_t> &body,
                         bool longForm) {
    uint16_t codeBits = static_cast<uint16_t>(static_cast<uint16_t>(code) << 6);
    if (!longForm && body.size() < kShortLengthLimit) {
        out.writeU16(static_cast<uint16_t>(codeBits | body.size()));
    } else {
        uint32_t length = static_cast<uint32_t>(
            SwfRange::require(static_cast<int64_t>(body.size()), 0, INT32_MAX, "tag length"));
        out.writeU16(static_cast<uint16_t>(codeBits | kShortLengthLimit));
        out.writeU32(length);
    }
    out.writeBytes(body);
}
