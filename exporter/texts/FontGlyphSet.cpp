#include "exporter/texts/FontGlyphSet.h"

#include "exporter/swf/SwfDefineFont2.h"
#include "exporter/swf/SwfMovie.h"
#include "exporter/texts/FontKey.h"
#include "exporter/texts/HFGlyph.h"
#include "platform/Charset.h"
#include "platform/TextEngine.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Above this weight a font is bold.
constexpr int32_t kNormalWeight = 400;

std::string codeText(uint8_t code) {
    char text[48];
    std::snprintf(text, sizeof text, "%u (U+%04X)", unsigned(code),
                  unsigned(platform::ansiToUnicode(code)));
    return text;
}

} // namespace

FontGlyphSet::FontGlyphSet(std::unique_ptr<FontKey> source, Warn warn, Warn note)
    : outlines(std::move(source)), warn(std::move(warn)), note(std::move(note)) {
    const LogFont &key = outlines->getKey();
    font = std::make_unique<SwfDefineFont2>(key.faceName());
    id = font->characterId();
    font->encoding = SwfDefineFont2::Encoding::Ansi;
    font->italic = key.lfItalic != 0;
    font->bold = key.lfWeight > kNormalWeight;
    font->layout = SwfDefineFont2::Layout{};
}

FontGlyphSet::~FontGlyphSet() = default;

std::string FontGlyphSet::describeFont() const { return outlines->getKey().faceName(); }

void FontGlyphSet::addFontTo(SwfMovie &movie) {
    if (!font)
        return;
    for (const Glyph &glyph : glyphs)
        font->addGlyph(glyph.shape, glyph.code, glyph.advance);
    // A player reads the text of an edit text, and a string an action pushes, as Windows-1252
    // and looks each character up by its Unicode code; a single-line text names its glyphs by
    // index. So a glyph whose byte (0x80-0x9F) stands for another Unicode character answers
    // that code too, through a copy after the byte glyphs: those codes are all above 0xFF, so
    // the code table stays ascending and the byte glyphs keep their indices. Only such a font
    // needs 16-bit codes.
    std::vector<std::pair<char32_t, const Glyph *>> unicodeCopies;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph &glyph = glyphs[i];
        const char32_t unicode = platform::ansiToUnicode(glyph.code);
        // The first glyph of a code is the one its byte finds (indexOf).
        const bool first = i == 0 || glyphs[i - 1].code != glyph.code;
        if (unicode != glyph.code && first)
            unicodeCopies.emplace_back(unicode, &glyph);
    }
    std::sort(unicodeCopies.begin(), unicodeCopies.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[unicode, glyph] : unicodeCopies)
        font->addGlyph(glyph->shape, static_cast<uint16_t>(unicode), glyph->advance);
    movie.add(std::move(font));
}

bool FontGlyphSet::contains(uint8_t code) const { return indexOf(code) >= 0; }

void FontGlyphSet::addChar(uint8_t code) {
    // The missing-character glyph keeps the text's spacing: worth a note, not a lost movie.
    if (!outlines->hasCharacter(code) && note)
        note("The font '" + describeFont() + "' has no glyph for the character " + codeText(code) +
             "; the exported .swf movie shows the font's missing-character glyph in its "
             "place.\n");
    std::optional<FontKey::GlyphMetrics> metrics;
    std::optional<SwfShape> shape = outlines->glyph(code, metrics);
    if (!shape) {
        if (outlines->refusedLastOutline() && warn)
            warn("The outline of the character " + codeText(code) + " in the font '" +
                 describeFont() +
                 "' has more points than a .swf font glyph can hold; the character is left "
                 "blank in the exported .swf movie.\n");
        // A character without a shape is still a glyph of the font, drawn blank, so texts keep
        // their spacing and the definition never refers to nothing.
        shape = HFGlyph(0, 0).toShape();
    }
    if (!metrics)
        metrics = FontKey::GlyphMetrics{};
    addGlyph(std::move(*shape), code, metrics->advance, metrics->a, metrics->c);
}

void FontGlyphSet::addGlyph(SwfShape shape, uint8_t code, int32_t advance, int32_t a, int32_t c) {
    auto at =
        std::upper_bound(glyphs.begin(), glyphs.end(), code,
                         [](uint8_t value, const Glyph &glyph) { return value < glyph.code; });
    glyphs.insert(at, Glyph{std::move(shape), code, a, advance, c});
}

int32_t FontGlyphSet::indexOf(uint8_t code) const {
    auto at =
        std::lower_bound(glyphs.begin(), glyphs.end(), code,
                         [](const Glyph &glyph, uint8_t value) { return glyph.code < value; });
    if (at == glyphs.end() || at->code != code)
        return -1;
    return static_cast<int32_t>(at - glyphs.begin());
}

int32_t FontGlyphSet::glyphMetrics(int32_t index, int32_t &a, int32_t &c) const {
    if (index < 0 || index >= glyphCount()) {
        a = 0;
        c = 0;
        return 0;
    }
    const Glyph &glyph = glyphs[static_cast<size_t>(index)];
    a = glyph.a;
    c = glyph.c;
    return glyph.advance;
}

bool FontGlyphSet::matches(const LogFont &key) const { return outlines->matches(key); }

void FontGlyphSet::addText(const std::string &text) {
    for (char ch : text) {
        if (ch == '\0')
            break;
        if (ch == '\n' || ch == '\r')
            continue;
        const auto code = static_cast<uint8_t>(ch);
        if (!contains(code))
            addChar(code);
    }
}
