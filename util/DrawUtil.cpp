/*
 * Drawing helpers over the platform canvas: a two-color bevel frame, gradient fills built from
 * one-pixel strips colored by gradientColor, a process-wide interface font spec that
 * setInterfaceFont changes and interfaceFont reads, and text cut to a width with an ellipsis.
 */
#include "util/DrawUtil.h"

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"

#include <algorithm>
#include <cmath>

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Rect;

void draw3dFrame(Canvas &dc, const Rect &r, char style) {
    const uint32_t white = platform::rgb(255, 255, 255);
    const uint32_t shadow = platform::systemColor(platform::kColorBtnShadow);
    uint32_t first = 0;
    uint32_t second = 0;
    // Any other style leaves both pens at color value 0.
    if (style == kFrameRaised) {
        first = white;
        second = shadow;
    } else if (style == kFrameSunken) {
        first = shadow;
        second = white;
    }
    // The current point is saved here and restored at the end, so the caller's current point is
    // unchanged.
    platform::Point position = dc.currentPosition();
    dc.selectPen(Pen::solid(first, 1));
    dc.moveTo(r.left, r.bottom - 1);
    dc.lineTo(r.left, r.top);
    dc.lineTo(r.right - 1, r.top);
    dc.restorePen();
    dc.selectPen(Pen::solid(second, 1));
    // Continues from the top-right corner left by the previous lineTo.
    dc.lineTo(r.right - 1, r.bottom - 1);
    dc.lineTo(r.left, r.bottom - 1);
    dc.restorePen();
    dc.moveTo(position.x, position.y);
}

uint32_t gradientColor(uint32_t from, uint32_t to, int i, int n) {
    from = platform::resolveColor(from);
    to = platform::resolveColor(to);
    // The sine eases the blend: n = 4, i = 2 gives sin(pi/4) ≈ 0.707, so a channel going from 0 to
    // 255 becomes 180. An n of 0 or less yields from.
    double factor = n > 0 ? std::sin(i * M_PI / 2 / n) : 0.0;
    auto channel = [factor](int a, int b) {
        int value = int(a + (b - a) * factor); // truncated towards zero
        return uint8_t(std::clamp(value, 0, 255));
    };
    return platform::rgb(channel(platform::redOf(from), platform::redOf(to)),
                         channel(platform::greenOf(from), platform::greenOf(to)),
                         channel(platform::blueOf(from), platform::blueOf(to)));
}

void fillGradientVertical(Canvas &dc, const Rect &r, uint32_t from, uint32_t to) {
    int n = r.height();
    // A height of zero or less fills nothing.
    for (int i = 0; i < n; ++i)
        dc.fillRect({r.left, r.top + i, r.right, r.top + i + 1},
                    Brush::solid(gradientColor(from, to, i, n)));
}

void fillGradientHorizontal(Canvas &dc, const Rect &r, uint32_t from, uint32_t to) {
    int n = r.width();
    for (int i = 0; i < n; ++i)
        dc.fillRect({r.left + i, r.top, r.left + i + 1, r.bottom},
                    Brush::solid(gradientColor(from, to, i, n)));
}

namespace {

constexpr int32_t kLeastInterfacePixels = 11;

platform::FontSpec &interfaceSpec() {
    // Built once on the first call; later calls and setInterfaceFont share this one spec.
    static platform::FontSpec spec = [] {
        platform::FontSpec s;
        s.height = -kLeastInterfacePixels;
        s.faceName = "MS Sans Serif";
        return s;
    }();
    return spec;
}

} // namespace

std::shared_ptr<const platform::Font> interfaceFont() {
    return platform::Font::cached(interfaceSpec());
}

void setInterfaceFont(const std::string &faceName, int32_t pixels) {
    platform::FontSpec &spec = interfaceSpec();
    if (!faceName.empty())
        spec.faceName = faceName;
    // Sizes below 11 pixels are raised to 11: pixels 8 stores -11, and pixels 14 stores -14.
    spec.height = -std::max(kLeastInterfacePixels, pixels);
}

std::string fitWithEllipsis(const platform::Font &font, const std::string &text, int32_t width) {
    if (font.textExtent(text.data(), int(text.size())).cx <= width)
        return text;
    static const std::string dots = "...";
    const int32_t room = width - font.textExtent(dots.data(), int(dots.size())).cx;
    // If not even the dots fit, nothing is shown.
    if (room < 0)
        return "";
    // Advances add up, so the prefix grows one character at a time.
    int32_t used = 0;
    size_t length = 0;
    while (length < text.size()) {
        // The uint8_t cast keeps characters above 127 from going negative.
        const int32_t next = used + font.charAdvance(uint8_t(text[length]));
        if (next > room)
            break;
        used = next;
        ++length;
    }
    // Example: with room 20 and advances of 6, three characters fit (18), since a fourth would
    // make 24.
    return text.substr(0, length) + dots;
}
