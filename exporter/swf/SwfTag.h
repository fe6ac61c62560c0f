#pragma once
// A tag of the movie. SwfTag::write puts the header in front of the body, in the short or the
// long form (SwfBitWriter::endRecord chooses).

#include "exporter/swf/SwfTagCode.h"

#include <cstdint>
#include <vector>

class SwfBitWriter;

class SwfTag {
public:
    virtual ~SwfTag() = default;
    SwfTag(const SwfTag &) = delete;
    SwfTag &operator=(const SwfTag &) = delete;

    virtual SwfTagCode code() const = 0;
    virtual void writeBody(SwfBitWriter &out) const = 0;

    // Header and body.
    virtual void write(SwfBitWriter &out) const;

    // A header of 16 bits (code × 64 + length) for bodies under 63 bytes, else the 16-bit word
    // with length 63 and a 32-bit length. Bitmap tags always take the long form, since players
    // read them only so. A body of 2 GiB or more is refused.
    static void writeRecord(SwfBitWriter &out, SwfTagCode code, const std::vector<uint8_t> &body,
                            bool longForm);

protected:
    SwfTag() = default;
    // Bitmap tags answer true.
    virtual bool needsLongHeader() const { return false; }
};
