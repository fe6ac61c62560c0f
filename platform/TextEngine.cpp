/*
 * Opens fonts by asking fontconfig for a face file and loading it with FreeType, then derives cell
 * metrics, per-character ABC widths and glyph outlines for the 256 single-byte codes. Face lookups
 * are memoised per name, weight and slant, and opened fonts are kept in a small most-recently-used
 * list; both are function-local statics. Each Font owns its FT_Face through Impl and fills glyph
 * widths and outlines lazily on first request, keeping them in fixed 256-entry arrays. Missing
 * bold or italic is synthesised, both in the measurements and in the outlines.
 */
#include "platform/TextEngine.h"

#include "platform/FontSubstitution.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <tuple>

// fontconfig keeps a few hundred bytes from its initialisation unreachable for the life of the
// process, even after FcFini; the leak checker is told that this one is not ours.
#if defined(__SANITIZE_ADDRESS__)
#define KIVO_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVO_LEAK_CHECKER 1
#endif
#endif
#ifdef KIVO_LEAK_CHECKER
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace platform {

namespace {

// Characters 0x80-0x9F of the Western Windows code page; the five unassigned codes keep their
// own value, as the system's conversion does.
// Height of a font whose stored height is 0, as a cell height in pixels.
constexpr int32_t kDefaultCellHeight = 16;
// Slant of a synthesised italic: about 12 degrees (16.16 fixed point).
constexpr FT_Fixed kObliqueShear = 0x0366A;
// Compared with FontSpec::charSet; that request turns on the second, symbol-range glyph lookup
// even when the face has a Unicode map.
constexpr int kSymbolCharSet = 2;
// Weights from this one up are bold.
constexpr int kBoldWeight = 600;
// Bounds the list in Font::cached; opening one more distinct spec drops the least recently used
// font.
constexpr size_t kFontCacheSize = 32;

// a × b / c rounded to the nearest integer, halves away from zero.
int32_t mulDiv(int64_t a, int64_t b, int64_t c) {
    // A zero divisor gives 0 rather than trapping. The sign is worked out apart so that half the
    // divisor is added to the magnitude: mulDiv(-5, 3, 2) takes 15, adds 1, divides by 2 to get 8,
    // and returns -8 for -7.5.
    if (c == 0)
        return 0;
    int64_t n = a * b;
    bool negative = (n < 0) != (c < 0);
    int64_t an = n < 0 ? -n : n;
    int64_t ac = c < 0 ? -c : c;
    int64_t q = (an + ac / 2) / ac;
    return int32_t(negative ? -q : q);
}

// Convert 26.6 values to whole pixels, rounding down and up also for negative values:
// floorDiv64(-1) is -1 and ceilDiv64(-1) is 0, where plain division gives 0 for both.
int32_t floorDiv64(FT_Pos v) { return int32_t(v >= 0 ? v / 64 : -((-v + 63) / 64)); }
int32_t ceilDiv64(FT_Pos v) { return int32_t(v >= 0 ? (v + 63) / 64 : -((-v) / 64)); }

// The FreeType library is created once on first use and never released; a failed start is
// remembered as null, so Font::open returns null from then on.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            l = nullptr;
        return l;
    }();
    return lib;
}

// FcInit runs once; its result is remembered and every fontconfig query is skipped when it failed.
bool fontconfigReady() {
    static bool ready = FcInit() == FcTrue;
    return ready;
}

// Where a face lives: its file, its index within that file, the family name fontconfig reported,
// and whether it stands in for another requested name.
struct ResolvedFace {
    std::string file;
    int index = 0;
    std::string family;
    bool fallback = false;
};

// A matched pattern may list several family names. `family` receives the one equal to `wanted`
// under sameFaceName when there is one, otherwise the first listed; the result tells whether an
// equal name was found.
bool familyMatches(FcPattern *pattern, const std::string &wanted, std::string &family) {
    FcChar8 *value = nullptr;
    bool first = true;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        std::string name(reinterpret_cast<const char *>(value));
        if (first) {
            family = name;
            first = false;
        }
        if (sameFaceName(name, wanted)) {
            family = name;
            return true;
        }
    }
    return false;
}

// Asks fontconfig for the best face of a family; nullopt when it offers none. `exact` tells
// whether the face found belongs to the family asked for.
std::optional<ResolvedFace> matchFamily(const std::string &family, int weight, bool italic,
                                        bool &exact) {
    // Reset first so every early return reports no exact match.
    exact = false;
    if (!fontconfigReady())
        return std::nullopt;
    FcPattern *pattern = FcPatternCreate();
    // Added as a plain string: face names may hold ':' or '-', which the name parser splits.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Configuration and default substitutions fill in what the pattern leaves open; the closest
    // font fontconfig then returns may belong to another family, hence the family check below.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;

    std::optional<ResolvedFace> face;
    FcChar8 *file = nullptr;
    // A match without a file name gives no face.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        face.emplace();
        face->file = reinterpret_cast<const char *>(file);
        int index = 0;
        // Faces of a collection file are told apart by index; it stays 0 when the match names
        // none.
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
            face->index = index;
        exact = familyMatches(match, family, face->family);
    }
    FcPatternDestroy(match);
    return face;
}

using ResolveKey = std::tuple<std::string, int, bool>;

// A requested name goes through the substitution table first; a face of a different family is
// discarded so the request falls to kDefaultFace, marked as a fallback. An empty name goes
// straight to the default face and is not a fallback. Results, failures included, are memoised.
std::optional<ResolvedFace> resolveFace(const std::string &requested, int weight, bool italic) {
    static std::map<ResolveKey, std::optional<ResolvedFace>> known;
    ResolveKey key{requested, weight, italic};
    auto found = known.find(key);
    if (found != known.end())
        return found->second;

    std::optional<ResolvedFace> face;
    bool exact = false;
    if (!requested.empty()) {
        face = matchFamily(substituteFace(requested), weight, italic, exact);
        if (face && !exact)
            face.reset();
    }
    if (!face) {
        face = matchFamily(kDefaultFace, weight, italic, exact);
        if (face)
            face->fallback = !requested.empty();
    }
    // The memo is wiped whole once it holds more than 256 entries, which bounds its growth without
    // tracking use.
    if (known.size() > 256)
        known.clear();
    known.emplace(key, face);
    return face;
}

// Filled lazily per character code; `known` is set even when loading fails, so a failed glyph is
// not retried and keeps zero advance and widths.
struct GlyphInfo {
    bool known = false;
    FT_UInt index = 0;
    int32_t advance = 0;
    AbcWidth abc;
};

} // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    FontSpec spec;
    std::string family;
    bool fallback = false;
    bool embolden = false;
    bool oblique = false;
    bool symbolMap = false;
    TextMetrics metrics;
    // Indexed by character code, so every uint8_t is in range without checks.
    mutable std::array<GlyphInfo, 256> glyphs;
    // Outlines already extracted, by character code; 0 not yet asked, 1 kept, 2 none.
    mutable std::array<GlyphOutline, 256> outlines;
    // Zero-initialised so every code starts as not yet asked.
    mutable std::array<uint8_t, 256> outlineState{};

    ~Impl() {
        if (face)
            FT_Done_Face(face);
    }

    // Tries the Unicode code point of the byte first; with a symbol map a miss retries at 0xF000 +
    // code, the range symbol fonts use. Index 0 is the face's missing-character glyph.
    FT_UInt glyphIndex(uint8_t code) const {
        FT_UInt index = FT_Get_Char_Index(face, ansiToUnicode(code));
        if (index == 0 && symbolMap)
            index = FT_Get_Char_Index(face, 0xF000u | code);
        return index;
    }

    const GlyphInfo &glyph(uint8_t code) const {
        GlyphInfo &info = glyphs[code];
        if (info.known)
            return info;
        info.known = true;
        info.index = glyphIndex(code);
        // Unhinted and without bitmaps, so advances and boxes follow the scalable outline at the
        // font's size.
        if (FT_Load_Glyph(face, info.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return info;
        FT_GlyphSlot slot = face->glyph;
        // linearHoriAdvance is in 16.16 pixels; round half up.
        info.advance = int32_t((int64_t(slot->linearHoriAdvance) + 0x8000) >> 16);
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
            // The same shear extractOutline applies, so the measured box covers the drawn glyph.
            if (oblique) {
                FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
            FT_BBox box;
            FT_Outline_Get_CBox(&slot->outline, &box);
            // The box is widened outward to whole pixels and kept at least one pixel wide: xMin
            // -10 and xMax 300 in 26.6 give a = -1, right = 5 and b = 6.
            int32_t left = floorDiv64(box.xMin);
            int32_t right = std::max(ceilDiv64(box.xMax), left + 1);
            info.abc.a = left;
            info.abc.b = uint32_t(right - left);
        } else {
            // A glyph without ink (the space) has a one-pixel box at its origin.
            info.abc.a = 0;
            info.abc.b = 1;
        }
        if (embolden) {
            // A thickened glyph is one pixel wider and advances one pixel further.
            info.advance += 1;
            if (slot->outline.n_points > 0)
                info.abc.b += 1;
        }
        // c is the remainder, so a + b + c always equals the advance; it may be negative: advance
        // 10, a -1, b 12 gives c = -1.
        info.abc.c = info.advance - info.abc.a - int32_t(info.abc.b);
        return info;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::open(const FontSpec &spec) {
    FT_Library lib = library();
    if (!lib)
        return nullptr;
    // Weight 0 or below means normal; larger values are capped at 1000 before they reach
    // fontconfig and the bold test.
    int weight = spec.weight <= 0 ? 400 : std::min(spec.weight, 1000);
    std::optional<ResolvedFace> resolved = resolveFace(spec.faceName, weight, spec.italic);
    if (!resolved)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, resolved->file.c_str(), resolved->index, &face) != 0)
        return nullptr;

    // From here the face belongs to Impl, whose destructor releases it on every later return,
    // including a failed size setting.
    auto impl = std::make_unique<Impl>();
    impl->face = face;
    impl->spec = spec;
    impl->family = resolved->family;
    impl->fallback = resolved->fallback;
    // A bold or italic request that the face found cannot meet is met by thickening or
    // slanting its glyphs.
    TT_OS2 *os2Table = static_cast<TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // A face counts as bold by its style flag or by an OS/2 weight class of at least 600, so such
    // a face is not thickened for a bold request.
    bool faceIsBold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ||
                      (os2Table && os2Table->usWeightClass >= kBoldWeight);
    impl->embolden = weight >= kBoldWeight && !faceIsBold;
    impl->oblique = spec.italic && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0;

    // A face without a Unicode map but with an MS symbol map uses the symbol map and the
    // symbol-range lookup; a symbol character set request turns that lookup on as well.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 &&
        FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0)
        impl->symbolMap = true;
    else if (spec.charSet == kSymbolCharSet)
        impl->symbolMap = true;

    // Without units per em the metrics assume 2048 so the divisions below stay defined.
    int32_t upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    int32_t winAscent = int32_t(face->ascender);
    int32_t winDescent = int32_t(-face->descender);
    int32_t avgWidth = upem / 2;
    int32_t hheaAscent = face->ascender;
    int32_t hheaDescent = face->descender;
    // FreeType's face fields are the defaults; the OS/2 Windows ascent and descent, when not both
    // zero, and the hhea values override them.
    int32_t lineGap = face->height - (face->ascender - face->descender);
    if (auto *os2 = static_cast<TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            winAscent = os2->usWinAscent;
            winDescent = os2->usWinDescent;
        }
        if (os2->xAvgCharWidth > 0)
            avgWidth = os2->xAvgCharWidth;
    }
    if (auto *hhea = static_cast<TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
        hheaAscent = hhea->Ascender;
        hheaDescent = hhea->Descender;
        lineGap = hhea->Line_Gap;
    }
    // The cell in design units, at least 1 so it can divide.
    int32_t cellUnits = std::max(winAscent + winDescent, 1);

    // A positive height is a cell height scaled by the em's share of the cell: height 20, upem
    // 2048 and a 2400-unit cell give 40960 / 2400, about 17.07, so 17 pixels per em. INT32_MIN
    // cannot be negated, so it becomes INT32_MAX before the clamp.
    int32_t ppem;
    if (spec.height < 0)
        ppem = spec.height == INT32_MIN ? INT32_MAX : -spec.height;
    else if (spec.height > 0)
        ppem = mulDiv(spec.height, upem, cellUnits);
    else
        ppem = mulDiv(kDefaultCellHeight, upem, cellUnits);
    // Keeps the FreeType size (26.6) and the metric arithmetic in range.
    ppem = std::clamp<int32_t>(ppem, 1, 16384);

    // Width 0 leaves xSize 0, which FreeType takes as equal to the height. Otherwise the requested
    // average width is scaled by the face's own average: width 8, upem 2048 and xAvgCharWidth 1024
    // give 1024 in 26.6, that is 16 pixels per em across.
    FT_F26Dot6 xSize = 0;
    int32_t width = spec.width == INT32_MIN ? INT32_MAX : std::abs(spec.width);
    width = std::min<int32_t>(width, 16384);
    if (width > 0)
        xSize = FT_F26Dot6(
            std::max<int64_t>(1, (int64_t(width) * upem * 64 + avgWidth / 2) / avgWidth));
    // At 72 dpi one point is one pixel, so the sizes given are pixel sizes.
    if (FT_Set_Char_Size(face, xSize, FT_F26Dot6(ppem) * 64, 72, 72) != 0)
        return nullptr;

    TextMetrics &m = impl->metrics;
    // Ascent and descent are the Windows cell values scaled to the em size and rounded separately,
    // so their sum can differ from a requested positive height by rounding.
    m.ascent = mulDiv(winAscent, ppem, upem);
    m.descent = mulDiv(winDescent, ppem, upem);
    m.height = m.ascent + m.descent;
    m.internalLeading = m.height - ppem;
    // The hhea line gap, less whatever the Windows cell already covers beyond the hhea ascent and
    // descent, never below 0.
    m.externalLeading =
        std::max(0, mulDiv(lineGap - (cellUnits - (hheaAscent - hheaDescent)), ppem, upem));
    m.aveCharWidth = width > 0 ? width : mulDiv(avgWidth, ppem, upem);
    // With a forced width the maximum width uses the horizontal size actually set, rounded to
    // whole pixels, so a narrowed font reports a narrower maximum.
    int32_t xPpem = width > 0 ? int32_t((xSize + 32) / 64) : ppem;
    m.maxCharWidth = mulDiv(face->bbox.xMax - face->bbox.xMin, xPpem, upem);
    m.weight = weight;
    m.italic = spec.italic;
    m.underline = spec.underline;
    m.strikeOut = spec.strikeOut;
    m.pixelsPerEm = ppem;
    m.emSquare = upem;
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

// Keys on every FontSpec field, escapement and orientation included. A hit moves to the front; a
// miss opens the font and puts it in front, dropping the back entry beyond kFontCacheSize. Failed
// opens are not kept, so they are retried on each call; a shared font outlives its eviction while
// callers hold it.
std::shared_ptr<const Font> Font::cached(const FontSpec &spec) {
    using Key = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, bool, bool, bool, uint8_t,
                           std::string>;
    static std::list<std::pair<Key, std::shared_ptr<const Font>>> recent;
    Key key{spec.height, spec.width,     spec.escapement, spec.orientation, spec.weight,
            spec.italic, spec.underline, spec.strikeOut,  spec.charSet,     spec.faceName};
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if (it->first == key) {
            recent.splice(recent.begin(), recent, it);
            return recent.front().second;
        }
    }
    std::shared_ptr<const Font> font(open(spec));
    if (!font)
        return nullptr;
    recent.emplace_front(key, font);
    if (recent.size() > kFontCacheSize)
        recent.pop_back();
    return font;
}

const FontSpec &Font::spec() const { return d->spec; }
const std::string &Font::familyName() const { return d->family; }
bool Font::isFallback() const { return d->fallback; }
bool Font::isSyntheticBold() const { return d->embolden; }
bool Font::isSyntheticItalic() const { return d->oblique; }
const TextMetrics &Font::metrics() const { return d->metrics; }

bool Font::charAbcWidths(int first, int last, AbcWidth *widths) const {
    // widths must have room for last - first + 1 entries.
    if (!widths || first < 0 || last > 255 || first > last)
        return false;
    for (int code = first; code <= last; ++code)
        widths[code - first] = d->glyph(uint8_t(code)).abc;
    return true;
}

AbcWidth Font::charAbcWidth(uint8_t code) const { return d->glyph(code).abc; }
int32_t Font::charAdvance(uint8_t code) const { return d->glyph(code).advance; }
// Checks only the character mapping, without loading the glyph.
bool Font::hasGlyph(uint8_t code) const { return d->glyphIndex(code) != 0; }

Size Font::textExtent(const char *text, int length) const {
    Size size{0, d->metrics.height};
    // Null or empty text still reports the cell height.
    if (!text || length <= 0)
        return size;
    // Summed in 64 bits and clamped, so a long text cannot overflow the 32-bit width.
    int64_t width = 0;
    for (int i = 0; i < length; ++i)
        width += d->glyph(uint8_t(text[i])).advance;
    size.cx = int32_t(std::clamp<int64_t>(width, INT32_MIN, INT32_MAX));
    return size;
}

namespace {

// Collects FreeType's decomposition of an outline as contours of line and spline runs.
struct OutlineCollector {
    // Each moveTo opens a new contour here and the other callbacks append to the last one.
    GlyphOutline *out = nullptr;
    // The pen position after the last segment: the start of each cubic, and the test for a closing
    // line that goes nowhere.
    OutlinePoint current;
    // Cubic pieces stray from the curve by at most this much (16.16 pixels).
    double tolerance = 0;

    // 26.6 to 16.16, kept within the 32-bit range.
    static int32_t fixed(FT_Pos v) {
        // 26.6 has 6 fraction bits and 16.16 has 16, so the shift is 10 bits: 1.5 pixels, 96 in
        // 26.6, becomes 98304 (0x18000).
        return int32_t(std::clamp<int64_t>(int64_t(v) * 1024, INT32_MIN, INT32_MAX));
    }
    static OutlinePoint point(const FT_Vector *v) { return {fixed(v->x), fixed(v->y)}; }

    OutlineRun &run(OutlineRun::Kind kind) {
        std::vector<OutlineRun> &runs = out->contours.back().runs;
        // Consecutive lines share one Line run, but every quadratic segment opens its own QSpline
        // run of one control point and one end point.
        if (runs.empty() || runs.back().kind != kind || kind == OutlineRun::Kind::QSpline)
            runs.push_back(OutlineRun{kind, {}});
        return runs.back();
    }

    static int moveTo(const FT_Vector *to, void *user) {
        auto *self = static_cast<OutlineCollector *>(user);
        self->out->contours.push_back(OutlineContour{point(to), {}});
        self->current = point(to);
        return 0;
    }
    static int lineTo(const FT_Vector *to, void *user) {
        auto *self = static_cast<OutlineCollector *>(user);
        OutlinePoint p = point(to);
        // The closing line back to a start the contour has reached already draws nothing.
        if (self->out->contours.empty() || p == self->current)
            return 0;
        self->run(OutlineRun::Kind::Line).points.push_back(p);
        self->current = p;
        return 0;
    }
    static int conicTo(const FT_Vector *control, const FT_Vector *to, void *user) {
        auto *self = static_cast<OutlineCollector *>(user);
        // Segments before any moveTo are dropped; returning 0 lets FreeType go on decomposing.
        if (self->out->contours.empty())
            return 0;
        OutlineRun &spline = self->run(OutlineRun::Kind::QSpline);
        spline.points.push_back(point(control));
        spline.points.push_back(point(to));
        self->current = point(to);
        return 0;
    }
    static int cubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user) {
        auto *self = static_cast<OutlineCollector *>(user);
        if (self->out->contours.empty())
            return 0;
        // A cubic segment is replaced by quadratic pieces that start at the current point, each
        // stored as its own spline run.
        for (const QuadPiece &piece :
             cubicToQuadratics(self->current, point(c1), point(c2), point(to), self->tolerance)) {
            OutlineRun &spline = self->run(OutlineRun::Kind::QSpline);
            spline.points.push_back(piece.control);
            spline.points.push_back(piece.end);
        }
        self->current = point(to);
        return 0;
    }
};

} // namespace

// Later calls hand back the stored copy, failures included, which return false with the empty
// outline stored.
bool Font::glyphOutline(uint8_t code, GlyphOutline &out) const {
    // Views draw the same labels on every repaint: each glyph is extracted once per font.
    if (d->outlineState[code] != 0) {
        out = d->outlines[code];
        return d->outlineState[code] == 1;
    }
    const bool made = extractOutline(code, out);
    d->outlines[code] = out;
    d->outlineState[code] = made ? 1 : 2;
    return made;
}

bool Font::extractOutline(uint8_t code, GlyphOutline &out) const {
    out.contours.clear();
    FT_Face face = d->face;
    // Loaded with the same flags as the measurements so the outline and the widths agree.
    if (FT_Load_Glyph(face, d->glyphIndex(code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    // A glyph with no points, such as the space, succeeds with no contours.
    if (slot->outline.n_points == 0)
        return true;
    // Sheared first, then thickened by 64, one pixel in 26.6.
    if (d->oblique) {
        FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (d->embolden)
        FT_Outline_Embolden(&slot->outline, 64);

    // At 20 pixels per em the tolerance is 1280, about 0.02 pixel in 16.16; below 16 pixels per em
    // the floor of 1024 applies.
    OutlineCollector collector;
    collector.out = &out;
    // About one 1024th of the em, and never below a sixty-fourth of a pixel.
    collector.tolerance = std::max<double>(d->metrics.pixelsPerEm * 64.0, 1024.0);
    // Zero-initialised so the shift and delta fields are 0 and points reach the callbacks
    // unscaled.
    FT_Outline_Funcs funcs{};
    funcs.move_to = &OutlineCollector::moveTo;
    funcs.line_to = &OutlineCollector::lineTo;
    funcs.conic_to = &OutlineCollector::conicTo;
    funcs.cubic_to = &OutlineCollector::cubicTo;
    // A failed decomposition leaves no partial contours behind.
    if (FT_Outline_Decompose(&slot->outline, &funcs, &collector) != 0) {
        out.contours.clear();
        return false;
    }
    return true;
}

std::vector<std::string> installedFaceNames(bool trueTypeOnly) {
    std::set<std::string> names;
    if (fontconfigReady()) {
        FcPattern *pattern = FcPatternCreate();
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        if (trueTypeOnly)
            FcPatternAddString(pattern, FC_FONTFORMAT,
                               reinterpret_cast<const FcChar8 *>("TrueType"));
        FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
        if (fonts) {
            for (int i = 0; i < fonts->nfont; ++i) {
                FcChar8 *family = nullptr;
                if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                    names.insert(reinterpret_cast<const char *>(family));
            }
            FcFontSetDestroy(fonts);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    // The substitution check runs over this snapshot, so requested names added to the set are
    // never matched themselves.
    std::vector<std::string> installed(names.begin(), names.end());
    for (const FaceSubstitute &row : faceSubstitutes()) {
        for (const std::string &name : installed) {
            if (sameFaceName(name, row.installed)) {
                names.insert(row.requested);
                break;
            }
        }
    }
    return std::vector<std::string>(names.begin(), names.end());
}

} // namespace platform
