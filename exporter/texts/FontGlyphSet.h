#pragma once
// One embedded font: the glyphs of the characters the design's texts use, sorted by character
// code (one byte, 0 to 255), each with its shape and metrics in glyph units, and the font's
// DefineFont2. The definition is made with the set, so it takes its character id then; it is
// filled and added to the movie by addFontTo. A glyph's position in the sorted list is its index
// in the definition; the definition may hold more glyphs after them (Unicode copies).

#include "exporter/swf/SwfShape.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FontKey;
class SwfDefineFont2;
class SwfMovie;
struct LogFont;

class FontGlyphSet {
public:
    using Warn = std::function<void(const std::string &)>;

    struct Glyph {
        SwfShape shape;
        uint8_t code = 0;
        int32_t a = 0; // left side bearing
        int32_t advance = 0;
        int32_t c = 0; // right side bearing
    };

    // Takes the source. `warn` receives the warnings of this font, `note` its remarks that are
    // no warnings (either may be empty).
    FontGlyphSet(std::unique_ptr<FontKey> source, Warn warn, Warn note = {});
    virtual ~FontGlyphSet();
    FontGlyphSet(const FontGlyphSet &) = delete;
    FontGlyphSet &operator=(const FontGlyphSet &) = delete;

    virtual bool isSame(const FontGlyphSet *other) const { return other == this; }
    // Every glyph into the definition in list order (shape, code, advance, no bounds), then a
    // copy of each glyph of 0x80-0x9F whose byte is not its Unicode code under that code, in
    // ascending order, then the definition into the movie's list. Only the first call adds it.
    virtual void addFontTo(SwfMovie &movie);
    virtual uint16_t fontId() const { return id; }
    virtual bool contains(uint8_t code) const;
    // The character's glyph from the source. A character the face lacks gets the face's
    // missing-character glyph and one note; one without an outline, or with an outline too
    // large for a glyph, gets an empty glyph (the latter with a warning).
    virtual void addChar(uint8_t code);
    // Keeps the list sorted by code; an equal code goes after the glyphs that have it.
    virtual void addGlyph(SwfShape shape, uint8_t code, int32_t advance, int32_t a, int32_t c);
    virtual int32_t glyphCount() const { return static_cast<int32_t>(glyphs.size()); }
    // The glyph's index in the definition, or -1.
    virtual int32_t indexOf(uint8_t code) const;
    // The advance of the glyph at the index, with its a and c.
    virtual int32_t glyphMetrics(int32_t index, int32_t &a, int32_t &c) const;
    virtual bool matches(const LogFont &key) const;
    // Adds each byte of the text that is not in the set yet, except "\n" and "\r".
    virtual void addText(const std::string &text);

    FontKey &source() const { return *outlines; }
    const std::vector<Glyph> &getGlyphs() const { return glyphs; }
    // Null once the definition is in the movie.
    const SwfDefineFont2 *definition() const { return font.get(); }

private:
    std::string describeFont() const;

    std::vector<Glyph> glyphs;
    std::unique_ptr<SwfDefineFont2> font; // owned until added to the movie
    uint16_t id = 0;
    std::unique_ptr<FontKey> outlines;
    Warn warn;
    Warn note;
};
