/*
 * Implements the text renderer: measuring texts in the reference-height font, building a scaled
 * and rotated glyph path, and filling it. draw gets its font from ensureFont, which reaches the
 * owner through the pure virtual getFont, getActor and setFont. The path is rebuilt only when
 * height, width, angle, text or font spec differ from what buildPath last cached; otherwise the
 * cached points are filled again. Points are kept relative to the rotation centre, so draw moves
 * the canvas origin to the centre for each fill, and a guard puts the origin and background mode
 * back.
 */
#include "stage/TextRenderer.h"

#include "document/scripts/AttributeKind.h"
#include "document/texts/TextActor.h"
#include "model/LogFont.h"
#include "platform/Canvas.h"
#include "platform/GlyphPath.h"
#include "stage/ColoredActorIcon.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/Rounding.h"
#include "util/TextMeasure.h"

#include <cmath>

namespace {

constexpr uint8_t kDefaultCharSet = 1;
constexpr double kPi = 3.14159265358979323846;

// The same field-by-field comparison the icon makes, here telling whether the cached path was
// built in the present font.
bool sameFont(const platform::FontSpec &a, const platform::FontSpec &b) {
    return a.height == b.height && a.width == b.width && a.weight == b.weight &&
           a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut &&
           a.charSet == b.charSet && a.faceName == b.faceName;
}

// Restores the canvas's origin and background mode on every way out.
class CanvasStateGuard {
public:
    // The origin and background mode are captured here and set back by the destructor, which also
    // covers the early returns in draw.
    explicit CanvasStateGuard(platform::Canvas &dc)
        : dc(dc), origin(dc.origin()), mode(dc.backgroundMode()) {}
    ~CanvasStateGuard() {
        dc.setOrigin(origin);
        dc.setBackgroundMode(mode);
    }

private:
    platform::Canvas &dc;
    platform::Point origin;
    platform::BackgroundMode mode;
};

} // namespace

TextRenderer::TextRenderer(ObjInputStream &in) : Pobject(in) {}

TextRenderer::~TextRenderer() { clearPath(); }

// Record:
//   cachedHeight   int32
//   cachedWidth    int32
//   cachedAngle    int32
void TextRenderer::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << cachedHeight;
    out << cachedWidth;
    out << cachedAngle;
}

void TextRenderer::read(ObjInputStream &in) {
    Pobject::read(in);
    // The path is forgotten before the sizes are read. The sizes read stand, but hasPath stays
    // false, so the next draw builds anew.
    clearPath();
    in >> cachedHeight;
    in >> cachedWidth;
    in >> cachedAngle;
}

int32_t TextRenderer::measureWidth(const platform::Font &font, const std::string &text,
                                   int32_t height) const {
    platform::Size size;
    measureTextExtent(font, text, size, nullptr);
    // For example, an extent of 500 at the reference height, drawn at half that height, gives 250;
    // a half pixel rounds up.
    return roundHalfUp(double(size.cx) * height / TextActor::referenceHeight);
}

double TextRenderer::widthRatio(const platform::Font &font, const std::string &text, int32_t width,
                                int32_t height) const {
    const int32_t natural = measureWidth(font, text, height);
    // A zero natural width, as for an empty text, answers 0.0 rather than dividing by it.
    return natural == 0 ? 0.0 : double(width) / natural;
}

void TextRenderer::clearPath() {
    pathPoints.clear();
    // shrink_to_fit also gives back the arrays' memory, not only their contents.
    pathPoints.shrink_to_fit();
    pathTypes.clear();
    pathTypes.shrink_to_fit();
    pathCount = 0;
    cachedHeight = 0;
    cachedWidth = 0;
    cachedAngle = 0;
    hasPath = false;
    // cachedFont is left as it is, since hasPath false already forces a rebuild.
    cachedText.clear();
}

std::unique_ptr<platform::Font> TextRenderer::makeFont(const LogFont &font) {
    LogFont copy = font;
    copy.lfHeight = TextActor::referenceHeight;
    copy.lfCharSet = kDefaultCharSet;
    // A new font makes any cached path stale.
    clearPath();
    return platform::Font::open(fontSpecOf(copy));
}

const platform::Font *TextRenderer::ensureFont() {
    // A font the owner already holds is returned whatever the actor's current font is now; a new
    // one comes only after the owner drops it.
    if (const platform::Font *font = getFont())
        return font;
    TextActor *actor = getActor();
    if (!actor)
        return nullptr;
    setFont(makeFont(actor->getCurrentFont()));
    // Read back through getFont, so an owner that keeps nothing (no icon) answers null.
    return getFont();
}

void TextRenderer::buildPath(const platform::Font &font, int32_t x, int32_t y, int32_t width,
                             int32_t height, platform::Point centre, int32_t angle,
                             const std::string &text) {
    platform::Size extent;
    platform::Point overhang;
    measureTextExtent(font, text, extent, &overhang);
    double sx = 1.0, sy = 1.0;
    // Scales from the reference layout to the box. With a zero extent, as for an empty text, the
    // scale stays 1.
    if (extent.cx != 0 && extent.cy != 0) {
        sx = double(width) / extent.cx;
        sy = double(height) / extent.cy;
    }
    // The text is laid out so that, once scaled, the box's corner lies at (x, y) relative to
    // the centre.
    const int32_t tx = int32_t(double(x - centre.x) / sx);
    const int32_t ty = int32_t(double(y - centre.y) / sy);
    const platform::GlyphPath path = platform::textPath(font, tx - overhang.x, ty, text);

    const double a = angle * kPi / 180;
    const double cosA = std::cos(a), sinA = std::sin(a);
    pathPoints.resize(path.points.size());
    for (size_t i = 0; i < path.points.size(); ++i) {
        // Scaled, then turned counterclockwise as seen on the screen (y grows downwards).
        const double ux = std::trunc(path.points[i].x * sx);
        // The y axis is flipped to point up, the point is turned by the angle, and the result is
        // flipped back. At 90° the point (10, 0) becomes (0, -10), straight up on the screen.
        const double uy = -std::trunc(path.points[i].y * sy);
        pathPoints[i] = {roundHalfUp(ux * cosA - uy * sinA), -roundHalfUp(ux * sinA + uy * cosA)};
    }
    pathTypes = path.types;
    pathCount = int32_t(pathPoints.size());
    cachedWidth = width;
    cachedHeight = height;
    cachedAngle = angle;
    cachedText = text;
    cachedFont = font.spec();
    hasPath = true;
    // Counts builds, so a caller can tell a reused path from a rebuilt one.
    ++buildCount;
}

void TextRenderer::draw(platform::Canvas &dc, const platform::Rect &, int32_t x, int32_t y,
                        int32_t width, int32_t height, platform::Point centre, int32_t intensity,
                        const std::string &text) {
    TextActor *actor = getActor();
    // A zero width, height or intensity draws nothing and leaves the canvas untouched.
    if (!actor || width == 0 || height == 0 || intensity == 0)
        return;
    const int32_t angle = int32_t(actor->getInitialRotation()) + actor->getCurrentRotation();
    // The actor's play-time position already carries its jitter: the path is relative to the
    // centre, so it shakes with the centre and keeps no offset of its own.
    CanvasStateGuard guard(dc);
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);

    const platform::Font *font = ensureFont();
    if (!font)
        return;
    // A change of position alone keeps the path, because the points are relative to the centre,
    // which the origin supplies at each fill.
    if (!hasPath || height != cachedHeight || width != cachedWidth || angle != cachedAngle ||
        text != cachedText || !sameFont(font->spec(), cachedFont))
        buildPath(*font, x, y, width, height, centre, angle, text);

    const platform::Point g = dc.origin();
    const int32_t shadow = actor->getCurrentAttribute(AttributeKind::Shadow);
    if (shadow != 0) {
        // The shadow is a percentage of the height: shadow 10 at height 40 gives 4 pixels right
        // and down.
        const int32_t d = height * shadow / 100;
        const uint32_t grey = ColoredActorIcon::kShadowGrey;
        dc.setOrigin({g.x + centre.x + d, g.y + centre.y + d});
        dc.beginPath();
        replayPath(dc, pathPoints.data(), pathTypes.data(), pathCount);
        dc.endPath();
        // displayColor gets the grey here, where the main fill passes null.
        dc.selectBrush(platform::Brush::solid(actor->displayColor(&grey)));
        dc.fillPath();
        dc.restoreBrush();
        dc.setOrigin(g);
    }
    dc.setOrigin({g.x + centre.x, g.y + centre.y});
    dc.beginPath();
    replayPath(dc, pathPoints.data(), pathTypes.data(), pathCount);
    dc.endPath();
    dc.selectBrush(platform::Brush::solid(actor->displayColor(nullptr)));
    dc.fillPath();
    dc.restoreBrush();
}

bool replayPath(platform::Canvas &dc, const platform::Point *points, const uint8_t *types,
                int32_t count) {
    // result starts true and is only ever set true. The answer is false only when a Bézier triple
    // is cut short at the end, and true for an empty path.
    bool result = true;
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t type = types[i];
        // Line and Bézier types are accepted also with their low bit set; the close flag is tested
        // on its own.
        if (type == platform::kPathLineTo || type == (platform::kPathLineTo | 1)) {
            dc.lineTo(points[i].x, points[i].y);
            result = true;
            if (type & platform::kPathCloseFigure)
                dc.closeFigure();
        } else if (type == platform::kPathBezierTo || type == (platform::kPathBezierTo | 1)) {
            // A triple; a truncated one at the end is dropped.
            if (i + 2 >= count)
                return false;
            // The replay stops at a cut-short triple, leaving the figures before it in the
            // canvas's path.
            dc.polyBezierTo(points + i, 3);
            result = true;
            // For a Bézier the close flag is read from the third point of the triple.
            if (types[i + 2] & platform::kPathCloseFigure)
                dc.closeFigure();
            i += 2;
        } else if (type == platform::kPathMoveTo) {
            dc.moveTo(points[i].x, points[i].y);
            result = true;
        }
    }
    return result;
}
