/*
 * Translates stored fonts into engine requests and measures text through a cached engine font;
 * every call fetches that font anew by its spec.
 */
#include "util/TextMeasure.h"

#include <memory>

namespace {

// A null font asks for a default-built spec, and the engine may still hand back no font, which
// callers check.
std::shared_ptr<const platform::Font> fontFor(const LogFont *font) {
    return platform::Font::cached(font ? fontSpecOf(*font) : platform::FontSpec());
}

} // namespace

platform::FontSpec fontSpecOf(const LogFont &font) {
    platform::FontSpec spec;
    spec.height = font.lfHeight;
    spec.width = font.lfWidth;
    spec.escapement = font.lfEscapement;
    spec.orientation = font.lfOrientation;
    spec.weight = font.lfWeight;
    spec.italic = font.lfItalic != 0;
    spec.underline = font.lfUnderline != 0;
    spec.strikeOut = font.lfStrikeOut != 0;
    spec.charSet = font.lfCharSet;
    spec.faceName = font.faceName();
    return spec;
}

bool getCharWidths(const LogFont *font, int first, int last, platform::AbcWidth *widths) {
    std::shared_ptr<const platform::Font> engine = fontFor(font);
    return engine && engine->charAbcWidths(first, last, widths);
}

platform::Size measureTextExact(const LogFont *font, const char *text, int length, int *firstA) {
    if (!text || length <= 0)
        return {1, 10};
    std::shared_ptr<const platform::Font> engine = fontFor(font);
    if (!engine) {
        if (firstA)
            *firstA = 0;
        return {0, 0};
    }
    platform::Size size = engine->textExtent(text, length);
    platform::AbcWidth abc;
    int a = 0;
    // Casting through uint8_t keeps codes above 127 from turning negative where char is signed.
    if (engine->charAbcWidths(uint8_t(text[0]), uint8_t(text[0]), &abc)) {
        a = abc.a;
        // Trimming the first character's A space and the last's C space leaves the inked width,
        // e.g. extent 50, A 2, C 3 gives 45.
        size.cx -= abc.a;
    }
    if (engine->charAbcWidths(uint8_t(text[length - 1]), uint8_t(text[length - 1]), &abc))
        size.cx -= abc.c;
    if (firstA)
        *firstA = a;
    return size;
}
