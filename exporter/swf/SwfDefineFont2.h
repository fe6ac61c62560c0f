#pragma once
// DefineFont2: a font's glyph shapes on the 1024-unit EM square with their character codes, and
// optionally the layout part (ascent, descent, leading, advances, glyph bounds, kerning). With no
// glyphs it names a device font. Offsets and codes take 16 bits (codes 8 bits) unless the glyphs
// need more, in which case the wide form is chosen.

#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfRect.h"
#include "exporter/swf/SwfShape.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SwfDefineFont2 : public SwfDefinitionTag {
public:
    enum class Encoding { Ansi, ShiftJis, Unicode };
    struct Glyph {
        SwfShape shape;
        uint16_t code = 0;
        int32_t advance = 0; // EM units; -32768 to 32767, beyond it is clamped and reported
        SwfRect bounds;
    };
    struct Kerning {
        uint16_t code1 = 0;
        uint16_t code2 = 0;
        int16_t adjustment = 0;
    };
    // EM units; beyond the 16-bit range they are clamped and reported.
    struct Layout {
        int32_t ascent = 0;
        int32_t descent = 0;
        int32_t leading = 0;
        std::vector<Kerning> kerning;
    };

    // A name longer than 255 bytes is cut to 255 and reported.
    explicit SwfDefineFont2(std::string name) : name(std::move(name)) {}

    std::string name;
    Encoding encoding = Encoding::Ansi;
    bool italic = false;
    bool bold = false;
    std::optional<Layout> layout;

    // Glyphs go in in ascending code order, which the players expect.
    void addGlyph(SwfShape shape, uint16_t code, int32_t advance, const SwfRect &bounds = {});
    const std::vector<Glyph> &glyphs() const { return glyphList; }

    SwfTagCode code() const override { return SwfTagCode::DefineFont2; }
    void writeBody(SwfBitWriter &out) const override;

private:
    std::vector<Glyph> glyphList;
};
