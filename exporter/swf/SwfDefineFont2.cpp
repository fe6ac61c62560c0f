/*
 * Each glyph's shape is written into its own scratch writer before anything goes out, because the
 * offset width, the code width and every offset depend on those byte counts. writeBody then writes
 * the flags, the name, the glyph count, an offset table with one extra offset for the code table,
 * the shapes and the codes. When layout is present, the metrics and kerning pairs follow. The
 * order in which glyphs were added fixes each glyph's index in every one of these tables.
 */
#include "exporter/swf/SwfDefineFont2.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"
#include "exporter/swf/SwfWarnings.h"

namespace {
const size_t kLongestName = 255;
}

void SwfDefineFont2::addGlyph(SwfShape shape, uint16_t code, int32_t advance,
                              const SwfRect &bounds) {
    // No codes are checked here, so a repeated code is stored as a separate glyph.
    glyphList.push_back({std::move(shape), code, advance, bounds});
}

void SwfDefineFont2::writeBody(SwfBitWriter &out) const {
    // The count is checked first, so more than 65535 glyphs is refused before any byte is written.
    uint16_t glyphCount =
        SwfRange::requireU16(static_cast<int64_t>(glyphList.size()), "font glyph count");

    std::vector<std::vector<uint8_t>> shapes;
    size_t shapeBytes = 0;
    bool wideCodes = false;
    for (const Glyph &glyph : glyphList) {
        SwfBitWriter shape;
        glyph.shape.writeGlyph(shape);
        shapeBytes += shape.size();
        shapes.push_back(shape.bytes());
        // A single code above 255 switches the whole code table to 16 bits, and the kerning codes
        // with it.
        wideCodes = wideCodes || glyph.code > 0xFF;
    }
    // Offsets count from the start of the offset table, which holds one offset per glyph and the
    // code table's offset.
    size_t tableBytes16 = (size_t{glyphCount} + 1) * 2;
    // The test is strictly greater, so a total of exactly 65535 still uses 2-byte offsets.
    bool wideOffsets = tableBytes16 + shapeBytes > UINT16_MAX;
    size_t offsetSize = wideOffsets ? 4 : 2;
    size_t tableBytes = (size_t{glyphCount} + 1) * offsetSize;

    std::string written = name;
    // The name is cut to 255 bytes so that its length fits the single byte written below.
    if (written.size() > kLongestName) {
        SwfWarnings::report("The font name '" + name + "' is longer than 255 bytes and was cut.");
        written.resize(kLongestName);
    }

    out.writeU16(characterId());
    // Eight flags fill one byte, leaving the writer aligned for the byte-sized fields that follow.
    out.writeFlag(layout.has_value());
    out.writeFlag(encoding == Encoding::ShiftJis);
    out.writeFlag(encoding == Encoding::Unicode);
    out.writeFlag(encoding == Encoding::Ansi);
    out.writeFlag(wideOffsets);
    out.writeFlag(wideCodes);
    out.writeFlag(italic);
    out.writeFlag(bold);
    out.writeU8(uint8_t{0}); // reserved
    out.writeU8(static_cast<uint8_t>(written.size()));
    out.writeBytes(reinterpret_cast<const uint8_t *>(written.data()), written.size());
    out.writeU16(glyphCount);

    // The narrow branch casts without a check because wideOffsets is false only when every offset,
    // the code table's included, is at most 65535.
    auto writeOffset = [&](size_t offset) {
        if (wideOffsets)
            out.writeU32(SwfRange::requireU32(static_cast<int64_t>(offset), "font glyph offset"));
        else
            out.writeU16(static_cast<uint16_t>(offset));
    };
    // The first shape starts right after the table. With two narrow glyphs of 40 and 60 bytes the
    // offsets are 6 and 46, and the code table is at 106.
    size_t offset = tableBytes;
    for (const std::vector<uint8_t> &shape : shapes) {
        writeOffset(offset);
        offset += shape.size();
    }
    writeOffset(offset); // the code table
    for (const std::vector<uint8_t> &shape : shapes)
        out.writeBytes(shape);
    for (const Glyph &glyph : glyphList) {
        if (wideCodes)
            out.writeU16(glyph.code);
        else
            out.writeU8(static_cast<uint8_t>(glyph.code));
    }
    if (layout) {
        // Metrics outside the signed 16-bit range are clamped, not refused.
        out.writeS16(SwfRange::clampS16(layout->ascent, "font ascent"));
        out.writeS16(SwfRange::clampS16(layout->descent, "font descent"));
        out.writeS16(SwfRange::clampS16(layout->leading, "font leading"));
        for (const Glyph &glyph : glyphList)
            out.writeS16(SwfRange::clampS16(glyph.advance, "glyph advance"));
        for (const Glyph &glyph : glyphList)
            glyph.bounds.write(out);
        // More than 65535 kerning pairs is refused.
        out.writeU16(SwfRange::requireU16(static_cast<int64_t>(layout->kerning.size()),
                                          "kerning pair count"));
        for (const Kerning &pair : layout->kerning) {
            if (wideCodes) {
                out.writeU16(pair.code1);
                out.writeU16(pair.code2);
            } else {
                // wideCodes depends only on the glyph codes, so with narrow codes a kerning code
                // above 255 cannot be written and is refused.
                out.writeU8(SwfRange::requireU8(pair.code1, "kerning code"));
                out.writeU8(SwfRange::requireU8(pair.code2, "kerning code"));
            }
            out.writeS16(pair.adjustment);
        }
    }
}
