#pragma once
// A font description as designs store it, and what every source of glyph outlines answers for
// it. Two keys name the same embedded font when their face names are equal without regard to
// case and their weights and italic bytes are equal: height, underline, strike-out and
// character set play no part, so texts in one face at different sizes share one font.
//
// Glyph units: an EM square of 1024 units, x to the right, y downwards, y = 0 at the top of the
// font's character cell, so a glyph hangs below y = 0 and spans about h twips when drawn at
// height h.

#include "exporter/swf/SwfShape.h"
#include "model/LogFont.h"

#include <cstdint>
#include <optional>
#include <string>

class FontKey {
public:
    // The metrics of metrics(), in glyph units.
    struct Metrics {
        int32_t ascent = 0;
        int32_t descent = 0;
        int32_t externalLeading = 0;
        int32_t internalLeading = 0;
    };
    // What glyph() answers besides the shape, in glyph units: the advance and the spaces before
    // (a) and after (c) the glyph's black box.
    struct GlyphMetrics {
        int32_t advance = 0;
        int32_t a = 0;
        int32_t c = 0;
    };

    explicit FontKey(const LogFont &key) : key(key) {}
    virtual ~FontKey() = default;
    FontKey(const FontKey &) = delete;
    FontKey &operator=(const FontKey &) = delete;

    // The glyph of the character code, or none; `metrics` is set whenever the character's
    // metrics could be read, shape or not.
    virtual std::optional<SwfShape> glyph(uint8_t code, std::optional<GlyphMetrics> &metrics) = 0;
    virtual Metrics metrics() const = 0;
    virtual bool matches(const LogFont &other) const;

    // Whether the face has a glyph of its own for the code (else it draws its missing-character
    // glyph).
    virtual bool hasCharacter(uint8_t) const { return true; }
    // Whether another face stands in for the one the key names, and which.
    virtual bool isStandIn() const { return false; }
    virtual std::string usedFamily() const { return key.faceName(); }
    // Whether the last glyph() gave no shape because the outline had more entries than a glyph
    // may hold.
    virtual bool refusedLastOutline() const { return false; }

    const LogFont &getKey() const { return key; }

protected:
    LogFont key;
};
