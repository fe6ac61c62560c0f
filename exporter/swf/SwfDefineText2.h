#pragma once
// DefineText2: static text drawn with an embedded font's glyphs, colours in RGBA. Each record may
// set the font and height, the colour and the x and y offsets, then lists glyphs by their index
// in the font with the advance to the next glyph. The glyph index and advance widths are computed
// from the glyph entries written. A record of more than 127 glyphs is written as several records,
// the later ones without style fields, so that the pen simply goes on.

#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfMatrix.h"
#include "exporter/swf/SwfRect.h"
#include "exporter/swf/SwfRgba.h"

#include <cstdint>
#include <optional>
#include <vector>

class SwfDefineText2 : public SwfDefinitionTag {
public:
    struct Glyph {
        uint32_t index = 0;  // in the font's glyph table
        int32_t advance = 0; // twips
    };
    struct FontUse {
        uint16_t fontId = 0;
        SwfTwips height; // 0 to 65535 twips; beyond it is clamped and reported
    };
    struct Record {
        std::optional<FontUse> font;
        std::optional<SwfRgba> color;
        std::optional<SwfTwips> xOffset; // -32768 to 32767 twips; beyond it is clamped and reported
        std::optional<SwfTwips> yOffset;
        std::vector<Glyph> glyphs;
    };

    SwfDefineText2(const SwfRect &bounds, const SwfMatrix &matrix)
        : boundsValue(bounds), matrixValue(matrix) {}

    void addRecord(Record record) { list.push_back(std::move(record)); }
    // The number of glyphs of the font the records use: the glyph index field is then wide
    // enough for every index of that font, whichever glyphs the records name.
    void setFontGlyphCount(uint32_t count) { fontGlyphCount = count; }

    const SwfRect &bounds() const { return boundsValue; }
    const SwfMatrix &matrix() const { return matrixValue; }
    const std::vector<Record> &records() const { return list; }

    // The two widths as written: glyph index bits and advance bits.
    struct Widths {
        int glyphBits;
        int advanceBits;
    };
    Widths widths() const;

    SwfTagCode code() const override { return SwfTagCode::DefineText2; }
    void writeBody(SwfBitWriter &out) const override;

private:
    SwfRect boundsValue;
    SwfMatrix matrixValue;
    std::vector<Record> list;
    uint32_t fontGlyphCount = 0;
};
