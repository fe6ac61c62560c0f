#include "exporter/swf/SwfTag.h"

#include "exporter/swf/SwfBitWriter.h"

void SwfTag::write(SwfBitWriter &out) const {
    // The body is written in place behind room for its header.
    const size_t mark = out.beginRecord();
    writeBody(out);
    out.endRecord(mark, static_cast<uint16_t>(code()), needsLongHeader());
}

void SwfTag::writeRecord(SwfBitWriter &out, SwfTagCode code, const std::vector<uint8_t> &body,
                         bool longForm) {
    const size_t mark = out.beginRecord();
    out.writeBytes(body);
    out.endRecord(mark, static_cast<uint16_t>(code), longForm);
}
