/*
 * Reads one face's outlines and ABC widths through the text engine and converts them to glyph
 * units. The constructor opens the face at a probe height to learn its EM square, then again with
 * the EM as cell height, and keeps that second font and its metrics. If the EM cannot be read, no
 * font is kept, and every code except the space then yields no glyph. glyph() fills the metrics
 * from the engine's widths and builds the shape through glyphOf, which converts each point with
 * glyphX and glyphY. The toGlyph and relative helpers share lastX and lastY, so their results
 * depend on the order of calls.
 */
#include "exporter/texts/FontOutlineSource.h"

#include "document/production/JavaFont.h"
#include "exporter/texts/HFGlyph.h"
#include "util/Rounding.h"
#include "util/TextMeasure.h"

namespace {

constexpr int32_t kGlyphUnits = 1024;
constexpr uint8_t kSpace = 32;
// The space's advance when its widths cannot be read.
constexpr int32_t kDefaultSpaceAdvance = 200;

struct GlyphPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator!=(const GlyphPoint &other) const { return x != other.x || y != other.y; }
};

} // namespace

FontOutlineSource::FontOutlineSource(const LogFont &key) : FontKey(key) {
    platform::FontSpec spec = fontSpecOf(key);
    spec.height = kProbeHeight;
    // A face that cannot be opened leaves em at 0, which the early return below and the checks in
    // glyph() treat as having no font.
    if (std::unique_ptr<platform::Font> probe = platform::Font::open(spec))
        em = probe->metrics().emSquare;
    if (em <= 0)
        return;
    // A positive height is the cell height: the outlines come at the size whose ascent plus
    // descent is the EM square.
    spec.height = em;
    // Reopened so that outline coordinates come at the EM-square size that glyphX, glyphY and
    // scaled divide by.
    font = platform::Font::open(spec);
    if (font)
        emMetrics = font->metrics();
}

FontOutlineSource::~FontOutlineSource() = default;

int32_t FontOutlineSource::scaled(int32_t value) const {
    // Converts to glyph units, rounding half up: at em 2048, 513 becomes 256.5, which rounds to
    // 257.
    return roundHalfUp(static_cast<double>(value) * kGlyphUnits / em);
}

int32_t FontOutlineSource::glyphX(int32_t fixed) const {
    // The whole-number part of a 16.16 value, its fraction dropped (rounding down).
    const int32_t v = fixed >> 16;
    // At em 2048, v = 1000 gives 500.
    return roundHalfUp(static_cast<double>(v) * kGlyphUnits / em);
}

int32_t FontOutlineSource::glyphY(int32_t fixed) const {
    const int32_t v = fixed >> 16;
    // Flips y from up-from-baseline to down-from-cell-top: at em 2048, descent 434 and v = 1000,
    // (2048 - 434 - 1000) x 1024 / 2048 - 1 = 306. The difference is computed in 64 bits before
    // the conversion to double.
    return roundHalfUp(static_cast<double>(int64_t(em) - emMetrics.descent - v) * kGlyphUnits / em -
                       1);
}

int32_t FontOutlineSource::toGlyphX(int32_t fixed, bool absolute) {
    return relativeX(glyphX(fixed), absolute);
}

int32_t FontOutlineSource::toGlyphY(int32_t fixed, bool absolute) {
    return relativeY(glyphY(fixed), absolute);
}

int32_t FontOutlineSource::relativeX(int32_t value, bool absolute) {
    // Shared state: a relative result depends on the value from the previous call for the same
    // axis, and an absolute call also resets that base.
    const int32_t result = absolute ? value : value - lastX;
    lastX = value;
    return result;
}

int32_t FontOutlineSource::relativeY(int32_t value, bool absolute) {
    const int32_t result = absolute ? value : value - lastY;
    lastY = value;
    return result;
}

std::unique_ptr<HFGlyph> FontOutlineSource::glyphOf(const platform::GlyphOutline &outline) const {
    // An empty outline or an unknown EM still yields a glyph, a single start point at (0, 0), so
    // the caller gets a blank shape rather than none.
    if (outline.contours.empty() || em <= 0)
        return std::make_unique<HFGlyph>(0, 0);
    auto point = [this](const platform::OutlinePoint &p) {
        return GlyphPoint{glyphX(p.x), glyphY(p.y)};
    };
    // Deltas are taken between absolute glyph points, so rounding never accumulates.
    std::unique_ptr<HFGlyph> glyph;
    for (const platform::OutlineContour &contour : outline.contours) {
        const GlyphPoint start = point(contour.start);
        // The first contour's start becomes entry 0; each later start goes after a separator.
        if (!glyph)
            glyph = std::make_unique<HFGlyph>(start.x, start.y);
        else
            glyph->addContour(start.x, start.y);
        GlyphPoint previous = start;
        for (const platform::OutlineRun &run : contour.runs) {
            if (run.points.empty())
                continue;
            if (run.kind == platform::OutlineRun::Kind::Line) {
                for (const platform::OutlinePoint &p : run.points) {
                    const GlyphPoint q = point(p);
                    glyph->addLine(q.x - previous.x, q.y - previous.y);
                    previous = q;
                }
                continue;
            }
            // A quadratic B-spline: between two control points lies the on-curve point half
            // way (halved toward zero).
            GlyphPoint control = point(run.points.front());
            for (size_t i = 1; i + 1 < run.points.size(); ++i) {
                const GlyphPoint q = point(run.points[i]);
                const GlyphPoint middle{control.x + (q.x - control.x) / 2,
                                        control.y + (q.y - control.y) / 2};
                glyph->addCurve(control.x - previous.x, control.y - previous.y,
                                middle.x - control.x, middle.y - control.y);
                previous = middle;
                control = q;
            }
            const GlyphPoint last = point(run.points.back());
            glyph->addCurve(control.x - previous.x, control.y - previous.y, last.x - control.x,
                            last.y - control.y);
            previous = last;
        }
        // Closes a contour whose last point is not its start.
        if (previous != start)
            glyph->addLine(start.x - previous.x, start.y - previous.y);
        // Checked after each contour, so an oversized outline is abandoned before the remaining
        // contours are converted; glyph() reports the null as refused.
        if (glyph->count() > kMostGlyphEntries)
            return nullptr;
    }
    return glyph;
}

std::optional<SwfShape> FontOutlineSource::glyph(uint8_t code,
                                                 std::optional<GlyphMetrics> &metrics) {
    // Reset on every call, so refusedLastOutline only ever describes this call.
    refused = false;
    // The space gets metrics even without a font, and it always gets an empty glyph.
    if (code == kSpace) {
        GlyphMetrics space{kDefaultSpaceAdvance, 0, 0};
        platform::AbcWidth abc;
        if (font && em > 0 && font->charAbcWidths(kSpace, kSpace, &abc)) {
            // The advance is the sum of the three widths: a = 10, b = 400 and c = 10 at em 2048
            // give 210.
            space.advance = scaled(abc.a + int32_t(abc.b) + abc.c);
            space.a = scaled(abc.a);
            space.c = scaled(abc.c);
        }
        metrics = space;
        return HFGlyph(0, 0).toShape();
    }
    if (!font || em <= 0)
        return std::nullopt;
    platform::GlyphOutline outline;
    if (!font->glyphOutline(code, outline))
        return std::nullopt;
    // The glyph metrics: the advance, the black box's left edge and its width.
    const platform::AbcWidth abc = font->charAbcWidth(code);
    const int32_t cellIncX = font->charAdvance(code);
    // The right bearing is whatever the advance leaves after a and b, not the engine's c. The
    // metrics are set before the shape is built, so a refused outline still reports them.
    metrics =
        GlyphMetrics{scaled(cellIncX), scaled(abc.a), scaled(cellIncX - abc.a - int32_t(abc.b))};
    std::unique_ptr<HFGlyph> shape = glyphOf(outline);
    if (!shape) {
        refused = true;
        return std::nullopt;
    }
    return shape->toShape();
}

FontKey::Metrics FontOutlineSource::metrics() const {
    return Metrics{mulDiv(emMetrics.ascent, kGlyphUnits, em),
                   mulDiv(emMetrics.descent, kGlyphUnits, em),
                   mulDiv(emMetrics.externalLeading, kGlyphUnits, em),
                   mulDiv(emMetrics.internalLeading, kGlyphUnits, em)};
}

// Without a font every code counts as present, so addChar raises no missing-character note.
bool FontOutlineSource::hasCharacter(uint8_t code) const { return !font || font->hasGlyph(code); }

bool FontOutlineSource::isStandIn() const { return font && font->isFallback(); }

std::string FontOutlineSource::usedFamily() const {
    return font ? font->familyName() : key.faceName();
}
