/*
 * Writes a DefineText2 body. widths() scans every glyph entry for the bit widths of index and
 * advance, and writeBody puts them in two header bytes. Each record is then written in chunks of
 * at most 127 glyphs. The header widths govern every glyph entry after them, so both passes must
 * see the same records.
 */
#include "exporter/swf/SwfDefineText2.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"

#include <algorithm>

namespace {
// Up to this many glyphs a record reads the same whether a player takes the glyph count as a
// 7-bit field after a style record or as a byte of a combined record.
const size_t kGlyphsPerRecord = 127;
} // namespace

SwfDefineText2::Widths SwfDefineText2::widths() const {
    // Both widths come from the glyph entries that writeBody writes.
    Widths result{1, 1};
    // With a glyph count set, the index width also covers the font's highest index, count − 1. A
    // count of 0 leaves the width to the records alone.
    if (fontGlyphCount > 0)
        result.glyphBits =
            std::max(result.glyphBits, SwfBitWriter::unsignedWidth(fontGlyphCount - 1));
    for (const Record &record : list) {
        for (const Glyph &glyph : record.glyphs) {
            result.glyphBits = std::max(result.glyphBits, SwfBitWriter::unsignedWidth(glyph.index));
            result.advanceBits =
                std::max(result.advanceBits, SwfBitWriter::signedWidth(glyph.advance));
        }
    }
    return result;
}

void SwfDefineText2::writeBody(SwfBitWriter &out) const {
    const Widths bits = widths();
    out.writeU16(characterId());
    boundsValue.write(out);
    matrixValue.write(out);
    out.writeU8(static_cast<uint8_t>(bits.glyphBits));
    out.writeU8(static_cast<uint8_t>(bits.advanceBits));
    for (const Record &record : list) {
        size_t first = 0;
        // The loop is a do-while, so a record with no glyphs still writes one style record with a
        // glyph count of 0.
        do {
            // For 300 glyphs the chunks are 127, 127 and 46, starting at 0, 127 and 254.
            size_t count = std::min(kGlyphsPerRecord, record.glyphs.size() - first);
            // Only the first chunk carries style fields. Later chunks clear all four flags, so
            // font, colour and pen position carry over.
            bool styled = first == 0;
            out.writeUnsignedBits(1, 1); // text record type
            out.writeUnsignedBits(0, 3); // reserved
            out.writeFlag(styled && record.font.has_value());
            out.writeFlag(styled && record.color.has_value());
            out.writeFlag(styled && record.yOffset.has_value());
            out.writeFlag(styled && record.xOffset.has_value());
            // The stream order is font id, colour, x, y, then height, even though the flags list y
            // before x.
            if (styled) {
                if (record.font)
                    out.writeU16(record.font->fontId);
                if (record.color)
                    record.color->write(out);
                if (record.xOffset)
                    out.writeS16(SwfRange::clampS16(record.xOffset->value(), "text x offset"));
                if (record.yOffset)
                    out.writeS16(SwfRange::clampS16(record.yOffset->value(), "text y offset"));
                if (record.font)
                    out.writeU16(SwfRange::clampU16(record.font->height.value(), "text height"));
            }
            // The count is at most 127, so the byte cast never truncates.
            out.writeU8(static_cast<uint8_t>(count));
            for (size_t i = first; i < first + count; ++i) {
                out.writeUnsignedBits(record.glyphs[i].index, bits.glyphBits);
                out.writeSignedBits(record.glyphs[i].advance, bits.advanceBits);
            }
            // Each record ends on a byte boundary before the next type bit.
            out.align();
            first += count;
        } while (first < record.glyphs.size());
    }
    out.writeU8(uint8_t{0}); // end of records
}
