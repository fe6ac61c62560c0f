/*
 * Exports a text actor as DefineText2 static text. define measures the text in glyph units from
 * the font's glyph set, scales the width and the actor's design height to twips, stores them in
 * textWidth and designHeight, and installs one white record. position, designSize, currentSize and
 * centreOffset then read those two fields through naturalWidth, so they need define to have run
 * first; before it, both fields are zero. textBounds measures the same glyphs again, without
 * trimming the first and last side bearings.
 */
#include "exporter/texts/TextExporter.h"

#include "document/texts/TextActor.h"
#include "exporter/run/FontManager.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineText2.h"
#include "exporter/texts/FontGlyphSet.h"
#include "util/Rounding.h"

#include <vector>

namespace {

// Glyph metrics are in 1/1024 of the font height: a value v becomes v x designHeight / 1024 twips.
constexpr int32_t kGlyphUnits = 1024;
// A text that measures nothing still gets this width (twips).
constexpr int32_t kLeastTextWidth = 2;

} // namespace

TextExporter::TextExporter(Actor *element) : ColoredActorExporter(element) {}

TextActor *TextExporter::textActor() const { return dynamic_cast<TextActor *>(element); }

int8_t TextExporter::alignment() const {
    TextActor *actor = textActor();
    // An element that is not a TextActor is treated as left-aligned.
    return actor ? actor->getAlignment() : TextActor::kLeftAlign;
}

std::string TextExporter::text() const {
    TextActor *actor = textActor();
    // An empty text is exported as a single blank, and so is any element that is not a TextActor.
    if (!actor || actor->getCurrentText().empty())
        return " ";
    return actor->getCurrentText();
}

double TextExporter::naturalWidth(double currentHeight) const {
    // The 1 guards the division while designHeight is still zero; the result is then 0. Example:
    // textWidth 2000 twips, designHeight 400 twips, ch 30 px gives n = 150 px.
    const double d = designHeight != 0 ? designHeight : 1;
    return textWidth * currentHeight / d;
}

void TextExporter::define(int32_t depth) {
    // The colour is updated even when the element is not a TextActor.
    updateColor();
    TextActor *actor = textActor();
    if (!actor)
        return;
    FontGlyphSet &set = *session().getFontManager().glyphSetFor(actor->getFont());
    const std::string t = text();

    // The width in glyph units: the advances, less the first character's space before its
    // black box and the last character's space after it.
    int64_t width = 0;
    int32_t firstA = 0;
    bool firstHasGlyph = false;
    std::vector<SwfDefineText2::Glyph> entries;
    std::vector<int32_t> advances;
    for (size_t i = 0; i < t.size(); ++i) {
        // The cast keeps bytes above 127 from going negative; characters without a glyph in the
        // set are skipped and add no width.
        const int32_t index = set.indexOf(static_cast<uint8_t>(t[i]));
        if (index < 0)
            continue;
        int32_t a = 0;
        int32_t c = 0;
        const int32_t advance = set.glyphMetrics(index, a, c);
        width += advance;
        // The trim applies only when the first character has a glyph, and likewise for the last.
        // Example: advances 500 and 600, first a 20, last c 30 gives width 500 - 20 + 600 - 30 =
        // 1050.
        if (i == 0) {
            width -= a;
            firstA = a;
            firstHasGlyph = true;
        }
        if (i + 1 == t.size())
            width -= c;
        entries.push_back({static_cast<uint32_t>(index), 0});
        advances.push_back(advance);
    }

    int16_t designWidthPx = 0;
    int16_t designHeightPx = 0;
    actor->getSize(designWidthPx, designHeightPx);
    // Design height in pixels converted to twips; the font size and the rectangle's height both
    // use it.
    designHeight = int32_t(designHeightPx) * SwfTwips::kPerPixel;
    const int64_t h = designHeight;
    // 64 bits: a long text at a large height overflows 32.
    textWidth = roundHalfUp(static_cast<double>(width * h) / kGlyphUnits);
    // This happens when no character has a glyph, or when the width rounds to zero.
    if (textWidth == 0)
        textWidth = kLeastTextWidth;

    // designSize reads the textWidth just set, so this step must follow it; 410 twips gives a
    // width of roundHalfUp(20.5) = 21 px.
    const ExportSize size = designSize();
    const TwipsOffset offset = centreOffset(toTwips(size.width), toTwips(size.height));

    // Bounds run from the offset to offset + textWidth across and to offset + designHeight down,
    // summed in 64 bits before narrowing; the matrix moves the text by the same offset.
    auto definition = std::make_unique<SwfDefineText2>(
        SwfRect{SwfTwips(offset.x), SwfTwips(int32_t(int64_t(offset.x) + textWidth)),
                SwfTwips(offset.y), SwfTwips(int32_t(int64_t(offset.y) + designHeight))},
        SwfMatrix::translation(SwfTwips(offset.x), SwfTwips(offset.y)));
    // The count of the whole glyph set, not of the glyphs used here.
    definition->setFontGlyphCount(static_cast<uint32_t>(set.glyphCount()));

    SwfDefineText2::Record record;
    record.font = SwfDefineText2::FontUse{set.fontId(), SwfTwips(designHeight)};
    record.color = SwfRgba{255, 255, 255, 255};
    // Shifts the text left by the first glyph's scaled a, so its black box starts at the
    // rectangle's left edge. Example: a 20, h 400 gives roundHalfUp(7.8) = 8, so xOffset is -8.
    record.xOffset =
        SwfTwips(firstHasGlyph ? -roundHalfUp(static_cast<double>(firstA * h) / kGlyphUnits) : 0);
    record.yOffset = SwfTwips(0);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].advance = static_cast<int32_t>(int64_t(advances[i]) * h / kGlyphUnits);
    record.glyphs = std::move(entries);
    definition->addRecord(std::move(record));
    install(std::move(definition), depth);
}

ExportPoint TextExporter::position() const {
    // Example: cw 100 px and n 60 px move centred text right by 20 and right-aligned text by 40.
    ExportPoint at = ElementExporter::position();
    float cw = 0;
    float ch = 0;
    element->getCurrentSize(cw, ch);
    const double n = naturalWidth(ch);
    switch (alignment()) {
    case TextActor::kCenterAlign:
        at.x = static_cast<float>(at.x + (cw - n) / 2);
        break;
    case TextActor::kRightAlign:
        at.x = static_cast<float>(at.x + (cw - n));
        break;
    default:
        break;
    }
    return at;
}

ExportSize TextExporter::designSize() const {
    int16_t width = 0;
    int16_t height = 0;
    // Only the design height is used; the width comes from textWidth.
    element->getSize(width, height);
    return {static_cast<float>(roundHalfUp(textWidth * 0.05)), static_cast<float>(height)};
}

ExportSize TextExporter::currentSize() const {
    ExportSize size = ElementExporter::currentSize();
    // Stretched text keeps the base size, so it fills the actor's current width.
    if (alignment() != TextActor::kStretch)
        size.width = static_cast<float>(naturalWidth(size.height));
    return size;
}

TwipsOffset TextExporter::centreOffset(int32_t width, int32_t height) const {
    const int8_t align = alignment();
    if (align == TextActor::kStretch)
        return ElementExporter::centreOffset(width, height);
    float cw = 0;
    float ch = 0;
    element->getCurrentSize(cw, ch);
    const double n = naturalWidth(ch);
    // Every non-stretched alignment puts the top at half the current height above the centre.
    const int32_t top = toTwips(-ch / 2);
    switch (align) {
    case TextActor::kLeftAlign:
        return {toTwips(-cw / 2), top};
    case TextActor::kCenterAlign:
        return {toTwips(static_cast<float>(-n / 2)), top};
    case TextActor::kRightAlign:
        return {toTwips(static_cast<float>(cw / 2 - n)), top};
    default:
        return {0, 0};
    }
}

TextExporter::EmRect TextExporter::textBounds() const {
    // Bottom is one full glyph height; right is set from the advances below, with no side-bearing
    // trim as in define.
    EmRect bounds{0, 0, 0, kGlyphUnits};
    TextActor *actor = textActor();
    if (!actor)
        return bounds;
    FontGlyphSet &set = *session().getFontManager().glyphSetFor(actor->getFont());
    int64_t sum = 0;
    // Goes through text(), so an empty text is measured as one blank.
    for (char ch : text()) {
        const int32_t index = set.indexOf(static_cast<uint8_t>(ch));
        if (index < 0)
            continue;
        int32_t a = 0;
        int32_t c = 0;
        sum += set.glyphMetrics(index, a, c);
    }
    bounds.right = static_cast<int32_t>(sum);
    return bounds;
}
