/*
 * Draws the grey media box and one clipped black label line inside it, and turns an actor's
 * floating-point place into a whole-pixel rectangle. drawMediaBox returns the inset rectangle that
 * drawMediaText and pictures are meant to fill.
 */
#include "stage/MediaBox.h"

#include "platform/Canvas.h"
#include "platform/TextEngine.h"
#include "util/DrawUtil.h"

#include <cmath>
#include <limits>
#include <memory>

using platform::Rect;

namespace {

// The stock variable-pitch font: a sans serif of 11 pixels (8 points at 96 dots per inch).
std::shared_ptr<const platform::Font> stockVariableFont() {
    platform::FontSpec spec;
    spec.height = -11;
    spec.faceName = "MS Sans Serif";
    return platform::Font::cached(spec);
}

int32_t floorPixel(double v) {
    // NaN fails v == v and maps to 0; values beyond the int32 range clamp to its ends, so the
    // final cast cannot overflow.
    if (!(v == v))
        return 0;
    // Flooring, not truncation: -0.5 becomes -1, not 0.
    const double f = std::floor(v);
    if (f < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (f > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(f);
}

} // namespace

Rect drawMediaBox(platform::Canvas &dc, const Rect &r) {
    dc.fillRect(r, platform::Brush::solid(kMediaBoxGrey));
    draw3dFrame(dc, r, kFrameRaised);
    // With inset 2, a box from (10, 10) to (50, 30) gives contents from (12, 12) to (48, 28).
    return Rect{r.left + kMediaBoxInset, r.top + kMediaBoxInset, r.right - kMediaBoxInset,
                r.bottom - kMediaBoxInset};
}

int32_t drawMediaText(platform::Canvas &dc, const Rect &r, const std::string &text,
                      MediaTextAlign align) {
    const std::shared_ptr<const platform::Font> font = stockVariableFont();
    // Empty text, an empty rectangle or a missing font draws nothing and returns 0.
    if (!font || text.empty() || r.isEmpty())
        return 0;
    const int32_t width = font->textExtent(text.data(), int(text.size())).cx;
    // With right alignment, text wider than r starts left of it, and the clip cuts its start.
    const int32_t x = align == MediaTextAlign::Right ? r.right - width : r.left;
    const platform::BackgroundMode savedMode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t savedColor = dc.setTextColor(0);
    dc.pushClip(r);
    dc.textOut(x, r.top, text, *font);
    dc.popClip();
    // Colour and background mode are put back in the reverse order of setting, leaving the canvas
    // as it was found.
    dc.setTextColor(savedColor);
    dc.setBackgroundMode(savedMode);
    return width;
}

Rect floorRect(double x, double y, double right, double bottom) {
    return Rect{floorPixel(x), floorPixel(y), floorPixel(right), floorPixel(bottom)};
}
