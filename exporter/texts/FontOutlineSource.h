#pragma once
// The glyph outlines and metrics of one font, read through the text engine at the size whose
// cell height (ascent plus descent, a positive stored height) is the face's EM square, and
// converted to glyph units (see FontKey): x = roundHalfUp(v x 1024 / EM) and
// y = roundHalfUp((EM - descent - v) x 1024 / EM - 1), where v is the whole-number part of a
// 16.16 outline coordinate (y up from the baseline) and descent the font's descent at that size.
// The face is found as for measuring: the same substitutions and the same default face.

#include "exporter/texts/FontKey.h"
#include "platform/TextEngine.h"

#include <memory>

class HFGlyph;

class FontOutlineSource : public FontKey {
public:
    // The most entries a glyph outline may have; a larger outline is refused.
    static constexpr size_t kMostGlyphEntries = 65535;
    // The height at which the EM square is first read.
    static constexpr int32_t kProbeHeight = 48;

    explicit FontOutlineSource(const LogFont &key);
    ~FontOutlineSource() override;

    // The space: its ABC widths (advance 200 and no side bearings when they cannot be read) and
    // an empty glyph. Any other code: its outline and glyph metrics; none when either cannot be
    // read, or when the outline has more than kMostGlyphEntries entries (refusedLastOutline).
    std::optional<SwfShape> glyph(uint8_t code, std::optional<GlyphMetrics> &metrics) override;
    // Ascent, descent, external and internal leading of the EM-height font, each x 1024 / EM.
    Metrics metrics() const override;
    bool hasCharacter(uint8_t code) const override;
    bool isStandIn() const override;
    std::string usedFamily() const override;

    // 16.16 coordinates to glyph units, absolute or relative to the last value converted.
    virtual int32_t toGlyphX(int32_t fixed, bool absolute);
    virtual int32_t toGlyphY(int32_t fixed, bool absolute);
    // With `absolute` the value itself, else its difference to the last value; in both cases the
    // value becomes the last value.
    virtual int32_t relativeX(int32_t value, bool absolute);
    virtual int32_t relativeY(int32_t value, bool absolute);

    // The glyph of an outline in the engine's form; none when it has more than kMostGlyphEntries
    // entries. A contour's start point is recorded even at (0, 0); a contour that does not end
    // at its start gets a closing edge.
    std::unique_ptr<HFGlyph> glyphOf(const platform::GlyphOutline &outline) const;

    int32_t emSquare() const { return em; }
    const platform::TextMetrics &textMetrics() const { return emMetrics; }
    bool refusedLastOutline() const override { return refused; }

private:
    int32_t glyphX(int32_t fixed) const;
    int32_t glyphY(int32_t fixed) const;
    int32_t scaled(int32_t value) const;

    std::unique_ptr<platform::Font> font; // the EM-height font
    platform::TextMetrics emMetrics;
    int32_t em = 0;
    int32_t lastX = 0;
    int32_t lastY = 0;
    bool refused = false;
};
