/*
 * Builds the body of a DefineShape3 tag. The add methods append a fill or line style and answer
 * its index. writeBody writes the id, the bounds and both style arrays. It then writes two 4-bit
 * widths that give the bits each fill and line index takes in the shape records. It hands the same
 * two counts to the records.
 */
#include "exporter/swf/SwfDefineShape3.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"

namespace {
const uint8_t kSolidFill = 0x00;
const uint8_t kExtendedCount = 0xFF;

// The style index fields of the records are at most 15 bits wide.
const int64_t kMostStyles = 32767;

// Style array counts: one byte, or 0xFF and 16 bits from 255 styles on.
void writeStyleCount(SwfBitWriter &out, size_t count, const char *field) {
    // Counts above 32767 go to SwfRange::require with the field name instead of being clamped. A
    // count of 254 takes one byte. A count of 255 takes 0xFF and then 255 as 16 bits, so a lone
    // 0xFF byte is never itself a count.
    uint16_t value = static_cast<uint16_t>(
        SwfRange::require(static_cast<int64_t>(count), 0, kMostStyles, field));
    if (value < kExtendedCount) {
        out.writeU8(static_cast<uint8_t>(value));
    } else {
        out.writeU8(kExtendedCount);
        out.writeU16(value);
    }
}
} // namespace

uint32_t SwfDefineShape3::addSolidFill(SwfRgba color) {
    FillStyle style;
    style.type = kSolidFill;
    style.color = color;
    fills.push_back(style);
    // The index is the vector's new size, so the first fill answers 1. In a style change, index 0
    // stands for no fill.
    return static_cast<uint32_t>(fills.size());
}

uint32_t SwfDefineShape3::addBitmapFill(BitmapFill kind, uint16_t bitmapId,
                                        const SwfMatrix &matrix) {
    FillStyle style;
    style.type = static_cast<uint8_t>(kind);
    style.bitmapId = bitmapId;
    style.bitmapMatrix = matrix;
    fills.push_back(style);
    return static_cast<uint32_t>(fills.size());
}

uint32_t SwfDefineShape3::addLineStyle(SwfTwips width, SwfRgba color) {
    LineStyle style;
    style.width = SwfRange::clampU16(width.value(), "line width");
    style.color = color;
    lines.push_back(style);
    return static_cast<uint32_t>(lines.size());
}

void SwfDefineShape3::writeBody(SwfBitWriter &out) const {
    out.writeU16(characterId());
    boundsValue.write(out);
    writeStyleCount(out, fills.size(), "fill style count");
    for (const FillStyle &fill : fills) {
        out.writeU8(fill.type);
        // Only type 0x00 carries a colour. Every other type is a BitmapFill code and writes its
        // bitmap id and matrix instead.
        if (fill.type == kSolidFill) {
            fill.color.write(out);
        } else {
            out.writeU16(fill.bitmapId);
            fill.bitmapMatrix.write(out);
        }
    }
    writeStyleCount(out, lines.size(), "line style count");
    for (const LineStyle &line : lines) {
        out.writeU16(line.width);
        line.color.write(out);
    }
    uint32_t fillCount = static_cast<uint32_t>(fills.size());
    uint32_t lineCount = static_cast<uint32_t>(lines.size());
    // Both widths are taken from the array sizes, so they cover every index the add methods handed
    // out. They follow the line array directly in the bit stream, ahead of the records.
    out.writeUnsignedBits(static_cast<uint32_t>(SwfBitWriter::unsignedWidth(fillCount)), 4);
    out.writeUnsignedBits(static_cast<uint32_t>(SwfBitWriter::unsignedWidth(lineCount)), 4);
    records.writeRecords(out, fillCount, lineCount);
}
