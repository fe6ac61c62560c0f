#pragma once
// Fonts and text measurement without a display: fontconfig finds the face, FreeType supplies
// the metrics. Texts are runs of single-byte characters of the Western Windows code page, the
// character codes that designs store; each byte is one character.
//
// Sizes follow the stored font convention: a negative height is the character (em) height in
// pixels, a positive height the cell height (ascent plus descent), 0 a default height. Widths
// are whole pixels; advances are the unhinted advances rounded to the nearest pixel, with no
// kerning, so every program of the system lays out a text alike.

#include "platform/Charset.h"
#include "platform/Geometry.h"
#include "platform/GlyphOutline.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A font request in the form designs store.
struct FontSpec {
    int32_t height = 0;
    int32_t width = 0;       // average character width; 0 keeps the face's proportions
    int32_t escapement = 0;  // tenths of a degree; does not change measurements
    int32_t orientation = 0; // tenths of a degree; does not change measurements
    int32_t weight = 0;      // 0 means normal (400); 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t charSet = 1; // 2: symbol character set
    std::string faceName;
};

// The spaces of one character: a before the glyph's black box, b the box, c after it; the
// advance is a + b + c. a and c may be negative.
struct AbcWidth {
    int32_t a = 0;
    uint32_t b = 0;
    int32_t c = 0;
};

inline bool operator==(const AbcWidth &x, const AbcWidth &y) {
    return x.a == y.a && x.b == y.b && x.c == y.c;
}

struct TextMetrics {
    int32_t height = 0; // ascent + descent: the cell height
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0; // cell height minus the em height
    int32_t externalLeading = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int32_t pixelsPerEm = 0; // the character height in pixels
    int32_t emSquare = 0;    // design units per em of the face
};

class Font {
public:
    // Opens the face for a request. A face that is not installed is replaced by the
    // substitution table's default face (isFallback() tells). Null only when not even a default
    // face can be loaded.
    static std::unique_ptr<Font> open(const FontSpec &spec);
    // The same, shared from a small process-wide cache of recently opened fonts.
    static std::shared_ptr<const Font> cached(const FontSpec &spec);

    ~Font();
    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;

    const FontSpec &spec() const;
    // The installed family actually used.
    const std::string &familyName() const;
    // True when the requested face is not installed and the default face stands in for it.
    bool isFallback() const;
    // True when bold or italic is drawn by slanting or thickening a face that lacks it.
    bool isSyntheticBold() const;
    bool isSyntheticItalic() const;

    const TextMetrics &metrics() const;

    // The ABC widths of the character codes first to last (0 to 255) into widths[0..]; false,
    // with nothing written, for a range outside 0-255 or with first > last. A code the face has
    // no glyph for measures as the face's missing-character glyph.
    bool charAbcWidths(int first, int last, AbcWidth *widths) const;
    AbcWidth charAbcWidth(uint8_t code) const;
    int32_t charAdvance(uint8_t code) const;
    bool hasGlyph(uint8_t code) const;
    // The outline of the character at the font's size, unhinted, slanted or thickened as the
    // measurements are; a code the face has no glyph for gives the face's missing-character
    // glyph. A glyph without ink (the space) has no contour. False when the face cannot give an
    // outline (a bitmap-only face).
    bool glyphOutline(uint8_t code, GlyphOutline &out) const;

    // Width: the sum of the advances of the first `length` characters; height: the cell
    // height. A negative length counts as 0.
    Size textExtent(const char *text, int length) const;

    struct Impl;

private:
    explicit Font(std::unique_ptr<Impl> impl);
    bool extractOutline(uint8_t code, GlyphOutline &out) const;
    std::unique_ptr<Impl> d;
};

// The families of the installed scalable fonts, sorted and each named once. The names of the
// substitution table whose stand-in is installed are listed too, so designs can keep naming them.
// With trueTypeOnly, only families of TrueType fonts (and the names they stand for).
std::vector<std::string> installedFaceNames(bool trueTypeOnly = false);

} // namespace platform
