/*
 * Draws on a Cairo context with antialiasing off, so fills cover whole pixels. Pens and brushes
 * are pushed onto stacks when selected and popped when restored, and every coordinate is shifted
 * by a logical origin. Thin lines are stepped one pixel at a time, so end points and dash patterns
 * fall on exact pixels. The Not raster op inverts by a difference against white. Glyph outlines
 * are cached per font object and character, as pixel runs or as alpha masks. Lines and curves
 * drawn between beginPath and endPath are only recorded, and fillPath later fills them once.
 */
#include "platform/Canvas.h"

#include "platform/CairoCanvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Dash patterns of the one-pixel styled pens, alternating on and off run lengths in pixels.
struct DashPattern {
    // Alternating run lengths: entries with an even index are drawn with the pen, entries with an
    // odd index are gaps.
    const int *runs;
    // Number of entries in runs.
    int count;
    // Sum of all runs, the pixel length after which the pattern repeats.
    int period;
};

// Each pattern sums to the period that dashPattern gives for it: 24, 6, 24 and 24.
constexpr int kDashRuns[] = {18, 6};
constexpr int kDotRuns[] = {3, 3};
constexpr int kDashDotRuns[] = {9, 6, 3, 6};
constexpr int kDashDotDotRuns[] = {9, 3, 3, 3, 3, 3};

DashPattern dashPattern(PenStyle style) {
    switch (style) {
    case PenStyle::Dash:
        return {kDashRuns, 2, 24};
    case PenStyle::Dot:
        return {kDotRuns, 2, 6};
    case PenStyle::DashDot:
        return {kDashDotRuns, 4, 24};
    case PenStyle::DashDotDot:
        return {kDashDotDotRuns, 6, 24};
    default:
        // Every other style has no pattern; isDashed tests for this null runs pointer.
        return {nullptr, 0, 0};
    }
}

bool isDashed(PenStyle style) { return dashPattern(style).runs != nullptr; }

// Whether pixel `index` of a dash pattern is drawn with the pen (true) or is a gap.
bool dashOn(const DashPattern &pattern, int index) {
    // Finds the run that contains the index. Example for DashDot (9, 6, 3, 6) at index 14: 14 − 9
    // leaves 5, which lies in run 1, a gap; index 16 leaves 1 in run 2, which is drawn.
    int at = index % pattern.period;
    for (int i = 0; i < pattern.count; ++i) {
        if (at < pattern.runs[i])
            return i % 2 == 0;
        at -= pattern.runs[i];
    }
    // Reached only when the runs sum to less than the period; that tail counts as drawn.
    return true;
}

void setSource(cairo_t *cr, uint32_t color) {
    // A system colour is resolved to RGB before being split into channels scaled to 0..1.
    uint32_t c = resolveColor(color);
    cairo_set_source_rgb(cr, redOf(c) / 255.0, greenOf(c) / 255.0, blueOf(c) / 255.0);
}

// Prepares the context to paint with a colour, or to invert what lies underneath.
void setPaint(cairo_t *cr, uint32_t color, bool invert) {
    if (invert) {
        // On an opaque surface the difference with white is 255 minus each channel.
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    } else {
        // Sets the operator back to OVER, because an earlier invert may have left DIFFERENCE on
        // the context.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        setSource(cr, color);
    }
}

void setUpContext(cairo_t *cr) {
    // No antialiasing, so every fill sets whole pixels. Winding is the default fill rule; polygon
    // and fillPath switch to even-odd and then back to it.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Inclusive pixel bounds outside which nothing needs to be walked.
struct PixelBox {
    // Stored as int64 so that a bound widened by one pixel past the 32-bit limits still fits.
    int64_t left, top, right, bottom;
};

// The pixels of a line from (x0, y0) towards (x1, y1), without the end point, in drawing order;
// plot gets each pixel and its step number. Only the steps whose pixel lies inside `box` are
// visited, so a line reaching far outside the surface costs no more than its visible part.
// Returns the number of steps of the whole line.
template <typename Plot>
int64_t walkLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const PixelBox &box, Plot plot) {
    int64_t dx = x1 >= x0 ? x1 - x0 : x0 - x1;
    int64_t dy = y1 >= y0 ? y1 - y0 : y0 - y1;
    // A tie makes x the major axis, so a 45-degree line steps along x.
    bool xMajor = dx >= dy;
    int64_t major = xMajor ? dx : dy;
    int64_t minor = xMajor ? dy : dx;
    int64_t m0 = xMajor ? x0 : y0;
    int64_t n0 = xMajor ? y0 : x0;
    // The sign of each major step and of each minor step, +1 or −1.
    int64_t ms = (xMajor ? x1 >= x0 : y1 >= y0) ? 1 : -1;
    int64_t ns = (xMajor ? y1 >= y0 : x1 >= x0) ? 1 : -1;
    // The box limits along the major axis narrow the range of steps; the limits along the minor
    // axis are tested for each pixel.
    int64_t lo = xMajor ? box.left : box.top;
    int64_t hi = xMajor ? box.right : box.bottom;
    int64_t nlo = xMajor ? box.top : box.left;
    int64_t nhi = xMajor ? box.bottom : box.right;

    // Steps whose major coordinate m0 + ms * i lies within [lo, hi].
    int64_t first = ms > 0 ? lo - m0 : m0 - hi;
    // Example: a line from x 10 towards x 100 with a box right edge of 20 gives last 10, so only
    // steps 0..10 (x 10..20) are walked.
    int64_t last = ms > 0 ? hi - m0 : m0 - lo;
    first = std::max<int64_t>(first, 0);
    // Subtracting one drops the end point: a line of major length 5 has steps 0..4.
    last = std::min<int64_t>(last, major - 1);
    // Nothing lies in range, either because the line is wholly outside the box along the major
    // axis or because it has zero length. The full step count is still returned so that dash
    // phases keep advancing.
    if (first > last)
        return major;

    // The error term starts at major / 2 and stays within [0, major): after i steps with k minor
    // steps among them it is major / 2 - i * minor + k * major, which fixes k.
    using Wide = __int128;
    int64_t e0 = major / 2;
    // The smallest k that keeps the error at zero or above, found by ceiling division on 128-bit
    // values because first × minor can exceed 64 bits. Example: major 10, minor 4, first 3 gives k
    // 1 and error 3, the same values that stepping from 0 reaches.
    int64_t k = int64_t((Wide(first) * minor - e0 + major - 1) / major);
    int64_t error = int64_t(Wide(e0) - Wide(first) * minor + Wide(k) * major);
    int64_t m = m0 + ms * first;
    int64_t n = n0 + ns * k;
    // The error update runs for every step, but only pixels whose minor coordinate lies inside the
    // box are plotted.
    for (int64_t i = first; i <= last; ++i) {
        if (n >= nlo && n <= nhi) {
            if (xMajor)
                plot(m, n, i);
            else
                plot(n, m, i);
        }
        m += ms;
        error -= minor;
        if (error < 0) {
            n += ns;
            error += major;
        }
    }
    // The length of the whole line, not only of the visited part.
    return major;
}

} // namespace

Canvas::Impl::~Impl() {
    // Pops each clip still pushed, then the save taken at setup, so the saves and restores
    // balance. A borrowed context goes back to its caller's state before this reference is
    // dropped.
    if (cr) {
        for (; clipDepth > 0; --clipDepth)
            cairo_restore(cr);
        cairo_restore(cr);
        cairo_destroy(cr);
    }
    if (surface)
        cairo_surface_destroy(surface);
}

// ----- private helpers working in device coordinates -----

namespace {

using Impl = Canvas::Impl;

// One filled pixel rectangle in device coordinates.
void paintDeviceRect(Impl &d, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color,
                     bool invert) {
    // Zero or negative sizes are skipped. rectangle() without a pen passes width − 1, which is 0
    // for a rectangle one pixel wide.
    if (w <= 0 || h <= 0)
        return;
    setPaint(d.cr, color, invert);
    cairo_rectangle(d.cr, x, y, w, h);
    cairo_fill(d.cr);
}

// Pixel runs of one colour collected along a line and painted in one fill. The runs of a
// single line never overlap, so an inverting paint touches each pixel once.
class RunPainter {
public:
    RunPainter(Impl &d, uint32_t color, bool invert) : d(d), color(color), invert(invert) {}
    // Paints whatever is still collected, so the runs reach the surface when the painter leaves
    // scope.
    ~RunPainter() { finish(); }

    // Extends the last run when the pixel touches either end of it: along its row for a run one
    // pixel high, or along its column for a run one pixel wide. Example: (5,2), (6,2), (7,2)
    // become one 3×1 run, and (7,3) then starts a new run.
    void add(int32_t x, int32_t y) {
        if (!runs.empty()) {
            Run &run = runs.back();
            if (run.h == 1 && y == run.y && (x == run.x + run.w || x == run.x - 1)) {
                if (x < run.x)
                    run.x = x;
                ++run.w;
                return;
            }
            if (run.w == 1 && x == run.x && (y == run.y + run.h || y == run.y - 1)) {
                if (y < run.y)
                    run.y = y;
                ++run.h;
                return;
            }
        }
        runs.push_back({x, y, 1, 1});
    }

    // All runs become one path painted by one fill. The list is cleared, so a later finish, such
    // as the destructor's, paints nothing more.
    void finish() {
        if (runs.empty())
            return;
        for (const Run &run : runs)
            cairo_rectangle(d.cr, run.x, run.y, run.w, run.h);
        setPaint(d.cr, color, invert);
        cairo_fill(d.cr);
        runs.clear();
    }

private:
    struct Run {
        int32_t x, y, w, h;
    };
    Impl &d;
    uint32_t color;
    bool invert;
    std::vector<Run> runs;
};

// The pixels a thin line needs to visit: the clip area with a pixel to spare.
PixelBox walkBox(Impl &d) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(d.cr, &x1, &y1, &x2, &y2);
    // Clamped to the 32-bit range before conversion, so a clip extent of any size converts to a
    // 64-bit integer without overflow.
    auto clampPixel = [](double v) {
        return int64_t(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
    };
    return {clampPixel(std::floor(x1)) - 1, clampPixel(std::floor(y1)) - 1,
            clampPixel(std::ceil(x2)) + 1, clampPixel(std::ceil(y2)) + 1};
}

// A line of the current pen in device coordinates (end point excluded for thin pens).
void deviceLine(Impl &d, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    const Pen &pen = d.pen;
    // A null pen draws nothing.
    if (pen.style == PenStyle::Null)
        return;
    // Only the Not raster op changes drawing: it inverts what lies underneath instead of painting
    // the pen colour.
    bool invert = d.rop == RasterOp::Not;
    // Wide solid pens are stroked by Cairo with round caps and joins. Dashed styles always take
    // the one-pixel path below, whatever their width.
    if (pen.width > 1 && !isDashed(pen.style)) {
        setPaint(d.cr, pen.color, invert);
        cairo_set_line_width(d.cr, pen.width);
        cairo_set_line_cap(d.cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(d.cr, CAIRO_LINE_JOIN_ROUND);
        // Adding 0.5 centres the stroke on the pixel at each integer coordinate.
        cairo_move_to(d.cr, double(x0) + 0.5, double(y0) + 0.5);
        cairo_line_to(d.cr, double(x1) + 0.5, double(y1) + 0.5);
        cairo_stroke(d.cr);
        return;
    }
    PixelBox box = walkBox(d);
    if (!isDashed(pen.style)) {
        // A thin solid line: the walked pixels merge into runs that are filled once when the
        // painter leaves scope at the return.
        RunPainter runs(d, pen.color, invert);
        walkLine(x0, y0, x1, y1, box,
                 [&](int64_t x, int64_t y, int64_t) { runs.add(int32_t(x), int32_t(y)); });
        return;
    }
    DashPattern pattern = dashPattern(pen.style);
    // Gap pixels are painted in the background colour only in opaque mode; in transparent mode
    // they are left as they are.
    bool paintGaps = d.backgroundMode == BackgroundMode::Opaque;
    {
        RunPainter on(d, pen.color, invert);
        RunPainter off(d, d.backgroundColor, invert);
        // The pattern goes on from where the previous line stopped; moveTo and rectangle reset it.
        int phase = d.dashPhase;
        int64_t steps = walkLine(x0, y0, x1, y1, box, [&](int64_t x, int64_t y, int64_t i) {
            int index = int((phase + i) % pattern.period);
            if (dashOn(pattern, index))
                on.add(int32_t(x), int32_t(y));
            else if (paintGaps)
                off.add(int32_t(x), int32_t(y));
        });
        // Advances by the whole line's steps, including those outside the box, so the dashes of a
        // line that leaves and re-enters the view stay in place. Example: Dash (period 24) at
        // phase 20 ends a 10-step line at phase 6.
        d.dashPhase = int((phase + steps) % pattern.period);
    }
}

} // namespace

// ----- construction -----

Canvas::Canvas(int32_t width, int32_t height, uint32_t background) : d(std::make_unique<Impl>()) {
    // Negative sizes become 0.
    d->width = std::max<int32_t>(width, 0);
    d->height = std::max<int32_t>(height, 0);
    d->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, d->width, d->height);
    if (cairo_surface_status(d->surface) != CAIRO_STATUS_SUCCESS) {
        // Too large for an image surface (or out of memory): an empty surface that draws
        // nothing and reads every pixel as 0, instead of pixels that are not there.
        cairo_surface_destroy(d->surface);
        d->width = 0;
        d->height = 0;
        d->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0);
    }
    // This save is matched by the final restore in Impl's destructor.
    d->cr = cairo_create(d->surface);
    cairo_save(d->cr);
    setUpContext(d->cr);
    // Paints the whole surface in the background colour.
    clear(background);
}

// Takes a prepared Impl, as built by canvasOnContext, which owns no surface.
Canvas::Canvas(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas &&) noexcept = default;
Canvas &Canvas::operator=(Canvas &&) noexcept = default;

std::unique_ptr<Canvas> canvasOnContext(cairo_t *cr) {
    auto impl = std::make_unique<Canvas::Impl>();
    // Takes a reference of its own, which Impl's destructor releases, so the canvas does not
    // depend on the caller keeping theirs.
    impl->cr = cairo_reference(cr);
    cairo_save(impl->cr);
    setUpContext(impl->cr);
    return std::make_unique<Canvas>(std::move(impl));
}

// ----- surface -----

int32_t Canvas::width() const { return d->width; }
int32_t Canvas::height() const { return d->height; }
// False for a canvas over a borrowed context; pixelAt then reads 0 everywhere.
bool Canvas::ownsSurface() const { return d->surface != nullptr; }

uint32_t Canvas::pixelAt(int32_t x, int32_t y) const {
    // Outside the surface, or with no surface of its own, reads 0.
    if (!d->surface || x < 0 || y < 0 || x >= d->width || y >= d->height)
        return 0;
    // Flushes so that pending Cairo drawing is in memory before the pixel is read.
    cairo_surface_flush(d->surface);
    const unsigned char *data = cairo_image_surface_get_data(d->surface);
    if (!data)
        return 0;
    int stride = cairo_image_surface_get_stride(d->surface);
    // The stride is in bytes, so the row offset is computed on the byte pointer before the cast.
    const auto *row = reinterpret_cast<const uint32_t *>(data + size_t(y) * size_t(stride));
    uint32_t pixel = row[x];
    // RGB24 keeps red in bits 16–23, green in 8–15 and blue in 0–7; the colour is rebuilt from
    // those bytes with rgb.
    return rgb(uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel));
}

void Canvas::clear(uint32_t color) {
    // SOURCE replaces the pixels outright instead of blending; drawing calls set their own
    // operator through setPaint before painting.
    cairo_set_operator(d->cr, CAIRO_OPERATOR_SOURCE);
    setSource(d->cr, color);
    cairo_paint(d->cr);
}

void Canvas::flush() {
    // Pushes pending drawing either to the owned surface or, for a borrowed context, to its
    // target.
    if (d->surface)
        cairo_surface_flush(d->surface);
    else
        cairo_surface_flush(cairo_get_target(d->cr));
}

// ----- state -----

namespace {

// The selected pen or brush: pushSelected keeps the current one on its stack and returns it;
// popSelected takes the last kept one back (none kept: the current stays) and returns the one it
// replaced.
template <class T> T pushSelected(T &current, std::vector<T> &stack, const T &next) {
    T previous = current;
    stack.push_back(previous);
    current = next;
    return previous;
}

template <class T> T popSelected(T &current, std::vector<T> &stack) {
    T previous = current;
    // A restore without a matching select keeps the current value and returns it, so the stack
    // never underflows.
    if (!stack.empty()) {
        current = stack.back();
        stack.pop_back();
    }
    return previous;
}

} // namespace

// Returns the pen that was current. Pairing each select with one restorePen keeps the stack depth
// that selectedPenDepth reports balanced.
Pen Canvas::selectPen(const Pen &pen) { return pushSelected(d->pen, d->penStack, pen); }

Pen Canvas::restorePen() { return popSelected(d->pen, d->penStack); }

const Pen &Canvas::pen() const { return d->pen; }

Brush Canvas::selectBrush(const Brush &brush) {
    return pushSelected(d->brush, d->brushStack, brush);
}

Brush Canvas::restoreBrush() { return popSelected(d->brush, d->brushStack); }

const Brush &Canvas::brush() const { return d->brush; }
int Canvas::selectedPenDepth() const { return int(d->penStack.size()); }
int Canvas::selectedBrushDepth() const { return int(d->brushStack.size()); }

// Each setter returns the previous value through exchange, so a caller can put it back.
RasterOp Canvas::setRasterOp(RasterOp op) { return std::exchange(d->rop, op); }
RasterOp Canvas::rasterOp() const { return d->rop; }
BackgroundMode Canvas::setBackgroundMode(BackgroundMode mode) {
    return std::exchange(d->backgroundMode, mode);
}
BackgroundMode Canvas::backgroundMode() const { return d->backgroundMode; }
uint32_t Canvas::setBackgroundColor(uint32_t color) {
    return std::exchange(d->backgroundColor, color);
}
uint32_t Canvas::backgroundColor() const { return d->backgroundColor; }
uint32_t Canvas::setTextColor(uint32_t color) { return std::exchange(d->textColor, color); }
uint32_t Canvas::textColor() const { return d->textColor; }

Point Canvas::setOrigin(Point origin) { return std::exchange(d->origin, origin); }
// Shifts the origin by a delta and returns the old origin, so setOrigin can restore it.
Point Canvas::offsetOrigin(int32_t dx, int32_t dy) {
    Point previous = d->origin;
    d->origin.x += dx;
    d->origin.y += dy;
    return previous;
}
Point Canvas::origin() const { return d->origin; }

// ----- drawing -----

Point Canvas::moveTo(int32_t x, int32_t y) {
    Point previous = d->position;
    d->position = {x, y};
    // A new figure restarts the dash pattern, so its first dash is complete.
    d->dashPhase = 0;
    // While a path is open the move is also recorded, already shifted by the origin, in device
    // coordinates.
    if (d->pathState == Impl::PathState::Open)
        d->path.push_back(
            {Impl::PathElement::Kind::Move, {Point{x + d->origin.x, y + d->origin.y}}});
    return previous;
}

void Canvas::lineTo(int32_t x, int32_t y) {
    // In an open path the line is only recorded, not drawn; fillPath uses the recording later.
    if (d->pathState == Impl::PathState::Open) {
        d->path.push_back(
            {Impl::PathElement::Kind::Line, {Point{x + d->origin.x, y + d->origin.y}}});
        d->position = {x, y};
        return;
    }
    // The sums are 64-bit, so an origin near the 32-bit limits cannot overflow.
    deviceLine(*d, int64_t(d->position.x) + d->origin.x, int64_t(d->position.y) + d->origin.y,
               int64_t(x) + d->origin.x, int64_t(y) + d->origin.y);
    d->position = {x, y};
}

Point Canvas::currentPosition() const { return d->position; }

void Canvas::polyline(const Point *points, int count) {
    if (!points || count < 2)
        return;
    // moveTo and lineTo move the current position, so it is saved and put back afterwards; only
    // the dash phase stays reset.
    Point saved = d->position;
    moveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        lineTo(points[i].x, points[i].y);
    d->position = saved;
}

void Canvas::rectangle(const Rect &rect) {
    // Normalised, so a rectangle given right to left or bottom to top draws the same.
    Rect r = rect.normalized();
    int32_t ox = d->origin.x;
    int32_t oy = d->origin.y;
    const Pen &pen = d->pen;
    const Brush &brush = d->brush;
    bool invert = d->rop == RasterOp::Not;

    // Without a pen, the brush covers width − 1 by height − 1 pixels from the top-left corner. For
    // 0,0–10,10 that is 9×9, and for an empty rectangle paintDeviceRect skips it.
    if (pen.style == PenStyle::Null) {
        if (brush.style != BrushStyle::Null)
            paintDeviceRect(*d, r.left + ox, r.top + oy, r.width() - 1, r.height() - 1, brush.color,
                            false);
        return;
    }
    if (r.isEmpty())
        return;

    // A width of 0 counts as 1, and dashed styles are always drawn one pixel wide.
    int32_t w = std::max<int32_t>(pen.width, 1);
    if (isDashed(pen.style))
        w = 1;
    // Inside-frame pens and one-pixel pens lie within the rectangle, so the brush starts w pixels
    // in. Other wide pens are centred on the outline, so half their width, rounded up, lies
    // inside; width 5 gives inset 3.
    bool inside = pen.style == PenStyle::InsideFrame || w == 1;
    int32_t inset = inside ? w : (w + 1) / 2;

    const bool solidPen = pen.style == PenStyle::Solid || pen.style == PenStyle::InsideFrame;
    // The shortcut is taken only for plain one-pixel solid painting, because one fill cannot stand
    // in for an inverted outline or for a dashed one.
    if (w == 1 && solidPen && !invert && brush.style != BrushStyle::Null &&
        resolveColor(brush.color) == resolveColor(pen.color)) {
        // Outline and inside in one colour: one fill of the whole rectangle.
        paintDeviceRect(*d, r.left + ox, r.top + oy, r.width(), r.height(), pen.color, false);
        return;
    }

    // Fills the inside between the outlines; with inset 1 a 10×10 rectangle gets 8×8 from (1,1).
    if (brush.style != BrushStyle::Null)
        paintDeviceRect(*d, r.left + ox + inset, r.top + oy + inset, r.width() - 2 * inset,
                        r.height() - 2 * inset, brush.color, false);

    if (w == 1 && solidPen) {
        int32_t l = r.left + ox, t = r.top + oy, width = r.width(), height = r.height();
        setPaint(d->cr, pen.color, invert);
        // With a side of 2 pixels or less, the frame covers every pixel, so a single rectangle is
        // used.
        if (width <= 2 || height <= 2) {
            cairo_rectangle(d->cr, l, t, width, height);
        } else {
            // Four sides that do not overlap, so an inverting pen touches each pixel once.
            cairo_rectangle(d->cr, l, t, width, 1);
            cairo_rectangle(d->cr, l, t + height - 1, width, 1);
            cairo_rectangle(d->cr, l, t + 1, 1, height - 2);
            cairo_rectangle(d->cr, l + width - 1, t + 1, 1, height - 2);
        }
        cairo_fill(d->cr);
        // Puts the operator back to OVER after an inverting outline.
        cairo_set_operator(d->cr, CAIRO_OPERATOR_OVER);
        return;
    }
    // A dashed one-pixel outline: four walked lines share one dash sequence, restarted at the
    // top-left corner. Position and phase are restored afterwards so that later lines are
    // unaffected.
    if (w == 1) {
        Point saved = d->position;
        int savedPhase = d->dashPhase;
        d->dashPhase = 0;
        // rr and b are the last column and row inside the rectangle.
        int32_t l = r.left + ox, t = r.top + oy, rr = r.right - 1 + ox, b = r.bottom - 1 + oy;
        if (l == rr || t == b) {
            // A one-pixel-wide or -high rectangle is a single run of the pen.
            paintDeviceRect(*d, l, t, rr - l + 1, b - t + 1, pen.color, invert);
        } else {
            // Each side leaves out its end point, so each corner is drawn once, by the side that
            // starts there, and the dashes run on round the frame.
            deviceLine(*d, l, t, rr, t);
            deviceLine(*d, rr, t, rr, b);
            deviceLine(*d, rr, b, l, b);
            deviceLine(*d, l, b, l, t);
        }
        d->position = saved;
        d->dashPhase = savedPhase;
        return;
    }
    if (inside) {
        // The frame occupies the outer w pixels of the rectangle; when it meets itself the
        // whole rectangle is pen.
        setPaint(d->cr, pen.color, invert);
        int32_t l = r.left + ox, t = r.top + oy, width = r.width(), height = r.height();
        // Example: width 3 on a rectangle 5 pixels wide gives 6 ≥ 5, so the whole rectangle is
        // pen.
        if (2 * w >= width || 2 * w >= height) {
            cairo_rectangle(d->cr, l, t, width, height);
        } else {
            cairo_rectangle(d->cr, l, t, width, w);
            cairo_rectangle(d->cr, l, t + height - w, width, w);
            cairo_rectangle(d->cr, l, t + w, w, height - 2 * w);
            cairo_rectangle(d->cr, l + width - w, t + w, w, height - 2 * w);
        }
        cairo_fill(d->cr);
        return;
    }
    // A wide pen centred on the one-pixel outline.
    setPaint(d->cr, pen.color, invert);
    // The path runs through the centres of the outermost pixels, the stroke spreads half its width
    // to each side, and mitred joins keep the corners square.
    cairo_set_line_width(d->cr, w);
    cairo_set_line_join(d->cr, CAIRO_LINE_JOIN_MITER);
    cairo_rectangle(d->cr, r.left + ox + 0.5, r.top + oy + 0.5, r.width() - 1, r.height() - 1);
    cairo_stroke(d->cr);
}

void Canvas::polygon(const Point *points, int count) {
    // Fewer than two points draw nothing.
    if (!points || count < 2)
        return;
    int32_t ox = d->origin.x;
    int32_t oy = d->origin.y;
    // A fill needs at least three points. The inside uses the even-odd rule, as fillPath does, and
    // winding is restored afterwards. The brush never inverts.
    if (d->brush.style != BrushStyle::Null && count >= 3) {
        setPaint(d->cr, d->brush.color, false);
        cairo_set_fill_rule(d->cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_move_to(d->cr, points[0].x + ox, points[0].y + oy);
        for (int i = 1; i < count; ++i)
            cairo_line_to(d->cr, points[i].x + ox, points[i].y + oy);
        cairo_close_path(d->cr);
        cairo_fill(d->cr);
        cairo_set_fill_rule(d->cr, CAIRO_FILL_RULE_WINDING);
    }
    // The outline goes through moveTo and lineTo, so it is only recorded while a path is open. The
    // final lineTo closes it back to the first point, and the position is restored.
    Point saved = d->position;
    moveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        lineTo(points[i].x, points[i].y);
    lineTo(points[0].x, points[0].y);
    d->position = saved;
}

void Canvas::fillRect(const Rect &r, const Brush &brush) {
    // Uses the brush passed in, not the selected one, and ignores the raster op.
    if (r.isEmpty() || brush.style == BrushStyle::Null)
        return;
    paintDeviceRect(*d, r.left + d->origin.x, r.top + d->origin.y, r.width(), r.height(),
                    brush.color, false);
}

// A one-pixel frame in the given brush's colour, built from four sides that do not overlap, as
// rectangle builds its outline.
void Canvas::frameRect(const Rect &r, const Brush &brush) {
    if (r.isEmpty() || brush.style == BrushStyle::Null)
        return;
    int32_t l = r.left + d->origin.x, t = r.top + d->origin.y;
    int32_t w = r.width(), h = r.height();
    setPaint(d->cr, brush.color, false);
    if (w <= 2 || h <= 2) {
        cairo_rectangle(d->cr, l, t, w, h);
    } else {
        cairo_rectangle(d->cr, l, t, w, 1);
        cairo_rectangle(d->cr, l, t + h - 1, w, 1);
        cairo_rectangle(d->cr, l, t + 1, 1, h - 2);
        cairo_rectangle(d->cr, l + w - 1, t + 1, 1, h - 2);
    }
    cairo_fill(d->cr);
}

void Canvas::setPixel(int32_t x, int32_t y, uint32_t color) {
    // One pixel in the given colour, shifted by the origin; the raster op is ignored.
    paintDeviceRect(*d, x + d->origin.x, y + d->origin.y, 1, 1, color, false);
}

namespace {

// Inverts the pixels with an even x + y of one device rectangle straight in the image memory.
void invertEvenPixels(uint32_t *pixels, int stride, int32_t width, int32_t height, int32_t l,
                      int32_t t, int32_t r, int32_t b) {
    // Clamped to the image, so sides that reach past the surface touch only pixels that exist.
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, width);
    b = std::min(b, height);
    for (int32_t y = t; y < b; ++y) {
        uint32_t *row = pixels + size_t(y) * size_t(stride);
        // Starts at the first x in the row where x + y is even. For l = 3 that is 4 when y = 0 and
        // 3 when y = 1. Each flip inverts the 24 colour bits.
        for (int32_t x = l + ((l + y) & 1); x < r; x += 2)
            row[x] ^= 0x00FFFFFFu;
    }
}

} // namespace

void Canvas::drawFocusRect(const Rect &r) {
    if (r.isEmpty())
        return;
    int32_t l = r.left + d->origin.x, t = r.top + d->origin.y;
    int32_t w = r.width(), h = r.height();
    // The frame's four sides without overlaps: a pixel inverted twice would show nothing.
    Rect sides[4];
    int count = 0;
    if (w <= 2 || h <= 2) {
        sides[count++] = Rect{l, t, l + w, t + h};
    } else {
        sides[count++] = Rect{l, t, l + w, t + 1};
        sides[count++] = Rect{l, t + h - 1, l + w, t + h};
        sides[count++] = Rect{l, t + 1, l + 1, t + h - 1};
        sides[count++] = Rect{l + w - 1, t + 1, l + w, t + h - 1};
    }
    if (d->surface) {
        // An image of our own: a few hundred pixels are quicker to flip than to composite.
        cairo_surface_flush(d->surface);
        auto *pixels = reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(d->surface));
        if (!pixels)
            return;
        // Dividing by 4 gives the stride in uint32 pixels.
        int stride = cairo_image_surface_get_stride(d->surface) / 4;
        for (int i = 0; i < count; ++i)
            invertEvenPixels(pixels, stride, d->width, d->height, sides[i].left, sides[i].top,
                             sides[i].right, sides[i].bottom);
        // Tells Cairo that the memory under the frame has changed, so it does not keep stale
        // pixels cached.
        cairo_surface_mark_dirty_rectangle(d->surface, l, t, w, h);
        return;
    }
    // On a borrowed context, every pixel to flip becomes its own 1×1 rectangle, and one inverting
    // fill flips them all.
    for (int i = 0; i < count; ++i) {
        const Rect &side = sides[i];
        for (int32_t y = side.top; y < side.bottom; ++y)
            for (int32_t x = side.left + ((side.left + y) & 1); x < side.right; x += 2)
                cairo_rectangle(d->cr, x, y, 1, 1);
    }
    setPaint(d->cr, 0, true);
    cairo_fill(d->cr);
    // Puts the operator back to OVER after the inverting fill.
    cairo_set_operator(d->cr, CAIRO_OPERATOR_OVER);
}

void Canvas::drawImage(const Rect &r, int32_t width, int32_t height, const uint32_t *pixels,
                       size_t pixelCount, const uint8_t *opaque) {
    // Nothing is drawn when the pixel buffer holds fewer than width × height entries.
    if (r.isEmpty() || width <= 0 || height <= 0 || !pixels ||
        pixelCount < size_t(width) * size_t(height))
        return;
    // With a mask: premultiplied alpha, a transparent pixel all zero.
    cairo_surface_t *picture = cairo_image_surface_create(
        opaque ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return;
    }
    // Flushes before writing the surface memory directly; mark_dirty afterwards tells Cairo about
    // the writes.
    cairo_surface_flush(picture);
    unsigned char *data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture) / 4;
    for (int32_t y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(data) + size_t(y) * size_t(stride);
        const uint32_t *source = pixels + size_t(y) * size_t(width);
        const uint8_t *mask = opaque ? opaque + size_t(y) * size_t(width) : nullptr;
        for (int32_t x = 0; x < width; ++x) {
            // A masked-out pixel becomes fully transparent. With a mask, every other pixel is
            // fully opaque, so its channels need no premultiplying.
            if (mask && mask[x] == 0) {
                row[x] = 0;
                continue;
            }
            // Repacks each source colour into Cairo's red, green, blue byte order; without a mask
            // the top byte is unused (RGB24).
            row[x] = (mask ? 0xFF000000u : 0u) | (uint32_t(redOf(source[x])) << 16) |
                     (uint32_t(greenOf(source[x])) << 8) | blueOf(source[x]);
        }
    }
    cairo_surface_mark_dirty(picture);

    cairo_t *cr = d->cr;
    // Clip, translate and scale happen inside a save and restore, so the canvas's own context
    // state is left as it was.
    cairo_save(cr);
    cairo_rectangle(cr, r.left + d->origin.x, r.top + d->origin.y, r.width(), r.height());
    cairo_clip(cr);
    cairo_translate(cr, r.left + d->origin.x, r.top + d->origin.y);
    // Stretches the image to the rectangle: a 10-pixel-wide image drawn into a 20-pixel-wide
    // rectangle is scaled by 2.
    cairo_scale(cr, double(r.width()) / width, double(r.height()) / height);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Unsmoothed, as a plain stretch copy of a bitmap looks.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // PAD repeats the edge pixels, so scaling does not blend transparency in at the border.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Without a mask, SOURCE replaces the destination; with a mask, OVER lets masked-out pixels
    // show what was there.
    cairo_set_operator(cr, opaque ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

void Canvas::pushClip(const Rect &r) {
    // Each clip is one save; popClip undoes one, and Impl's destructor undoes any that are left.
    cairo_save(d->cr);
    cairo_rectangle(d->cr, double(r.left) + d->origin.x, double(r.top) + d->origin.y,
                    std::max<double>(r.width(), 0), std::max<double>(r.height(), 0));
    cairo_clip(d->cr);
    ++d->clipDepth;
}

void Canvas::popClip() {
    // A pop without a matching push is ignored, so it cannot restore away the save taken at setup.
    if (d->clipDepth == 0)
        return;
    --d->clipDepth;
    cairo_restore(d->cr);
}

void Canvas::fillRects(const Rect *rects, int count, const Brush &brush) {
    // All non-empty rectangles go into one path and one fill; if none is non-empty, nothing is
    // painted.
    if (!rects || count <= 0 || brush.style == BrushStyle::Null)
        return;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (rects[i].isEmpty())
            continue;
        cairo_rectangle(d->cr, rects[i].left + d->origin.x, rects[i].top + d->origin.y,
                        rects[i].width(), rects[i].height());
        any = true;
    }
    if (!any)
        return;
    setPaint(d->cr, brush.color, false);
    cairo_fill(d->cr);
}

// ----- curved figures -----

namespace {

constexpr double kPi = 3.14159265358979323846;

// The outline of a figure through the centres of the rectangle's outermost pixels, in device
// coordinates: centre and radii of the inscribed ellipse.
struct Oval {
    double cx, cy, rx, ry;
};

// The radii are half of width − 1 and height − 1, so the outline passes through the centres of the
// outer pixels. Example: 0,0–11,11 gives centre 5.5 and radius 5, reaching 0.5 and 10.5.
Oval ovalOf(const Impl &d, const Rect &r) {
    return {d.origin.x + (r.left + r.right) / 2.0, d.origin.y + (r.top + r.bottom) / 2.0,
            std::max(0.0, (r.width() - 1) / 2.0), std::max(0.0, (r.height() - 1) / 2.0)};
}

// Appends the elliptical arc of the oval from parametric angle t0 counterclockwise (as seen on
// the screen, y pointing down) to t1 > t0, radians.
void appendArc(cairo_t *cr, const Oval &o, double t0, double t1) {
    // Negated angles with arc_negative turn counterclockwise on screen, because y points down. The
    // restore undoes the scale, but the arc already added keeps its scaled shape.
    cairo_save(cr);
    cairo_translate(cr, o.cx, o.cy);
    // A flat oval still needs an invertible transform.
    cairo_scale(cr, std::max(o.rx, 1e-6), std::max(o.ry, 1e-6));
    cairo_arc_negative(cr, 0, 0, 1, -t0, -t1);
    cairo_restore(cr);
}

// The parametric angle of the oval's point on the ray from its centre through a device point.
double rayAngle(const Oval &o, double x, double y) {
    // First finds the screen angle of the ray, with y flipped, then the ellipse parameter whose
    // point lies on that ray, from tan t = (rx / ry) · tan a. For a circle the two angles are
    // equal.
    double a = std::atan2(-(y - o.cy), x - o.cx);
    return std::atan2(o.rx * std::sin(a), o.ry * std::cos(a));
}

// Start and end of the counterclockwise span between two rays; equal rays span the whole turn.
void spanBetween(const Impl &d, const Oval &o, Point start, Point end, double &t0, double &t1) {
    t0 = rayAngle(o, double(start.x) + d.origin.x, double(start.y) + d.origin.y);
    t1 = rayAngle(o, double(end.x) + d.origin.x, double(end.y) + d.origin.y);
    // Moves the end past the start, so equal rays give a full turn: both at angle 0 give t0 = 0
    // and t1 = 2π.
    while (t1 <= t0 + 1e-9)
        t1 += 2 * kPi;
}

// Fills the current path with the brush and strokes it with the pen, then clears it.
void fillAndStroke(Impl &d, bool fill) {
    bool invert = d.rop == RasterOp::Not;
    // The brush fills without inverting; only the pen follows the Not raster op.
    if (fill && d.brush.style != BrushStyle::Null) {
        setPaint(d.cr, d.brush.color, false);
        // fill_preserve keeps the path for the stroke that follows.
        cairo_fill_preserve(d.cr);
    }
    if (d.pen.style != PenStyle::Null) {
        setPaint(d.cr, d.pen.color, invert);
        cairo_set_line_width(d.cr, std::max<int32_t>(d.pen.width, 1));
        cairo_set_line_join(d.cr, CAIRO_LINE_JOIN_ROUND);
        // Butt caps end an open arc flat at its end points.
        cairo_set_line_cap(d.cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke_preserve(d.cr);
    }
    // Clears the path and resets the operator whether or not anything was painted.
    cairo_new_path(d.cr);
    cairo_set_operator(d.cr, CAIRO_OPERATOR_OVER);
}

} // namespace

void Canvas::roundRect(const Rect &rect, int32_t cornerWidth, int32_t cornerHeight) {
    Rect r = rect.normalized();
    // Corner sizes are clamped to the rectangle; a corner of 1 pixel or less gives a plain
    // rectangle.
    int32_t ew = std::clamp(cornerWidth, 0, r.width());
    int32_t eh = std::clamp(cornerHeight, 0, r.height());
    if (ew <= 1 || eh <= 1) {
        rectangle(r);
        return;
    }
    if (r.isEmpty())
        return;
    double x0 = d->origin.x + r.left + 0.5, y0 = d->origin.y + r.top + 0.5;
    double x1 = d->origin.x + r.right - 0.5, y1 = d->origin.y + r.bottom - 0.5;
    // Corner radii are measured as in ovalOf: a corner width of 5 gives rx 2.
    double rx = (ew - 1) / 2.0, ry = (eh - 1) / 2.0;
    cairo_t *cr = d->cr;
    cairo_new_path(cr);
    // Each corner is a quarter ellipse drawn in a scaled space that the restore undoes; Cairo
    // joins each arc to the previous point with a straight line, and these lines form the sides.
    auto corner = [cr, rx, ry](double cx, double cy, double from, double to) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, to);
        cairo_restore(cr);
    };
    // Clockwise on screen, from the top of the top-right corner round to the top-left corner.
    corner(x1 - rx, y0 + ry, -kPi / 2, 0);
    corner(x1 - rx, y1 - ry, 0, kPi / 2);
    corner(x0 + rx, y1 - ry, kPi / 2, kPi);
    corner(x0 + rx, y0 + ry, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    fillAndStroke(*d, true);
}

void Canvas::ellipse(const Rect &rect) {
    Rect r = rect.normalized();
    if (r.isEmpty())
        return;
    Oval o = ovalOf(*d, r);
    cairo_new_path(d->cr);
    appendArc(d->cr, o, 0, 2 * kPi);
    cairo_close_path(d->cr);
    fillAndStroke(*d, true);
}

void Canvas::pie(const Rect &rect, Point start, Point end) {
    Rect r = rect.normalized();
    if (r.isEmpty())
        return;
    Oval o = ovalOf(*d, r);
    double t0 = 0, t1 = 0;
    spanBetween(*d, o, start, end, t0, t1);
    cairo_new_path(d->cr);
    // Starts at the centre, so closing the path adds the two radii.
    cairo_move_to(d->cr, o.cx, o.cy);
    appendArc(d->cr, o, t0, t1);
    cairo_close_path(d->cr);
    fillAndStroke(*d, true);
}

void Canvas::arc(const Rect &rect, Point start, Point end) {
    Rect r = rect.normalized();
    if (r.isEmpty())
        return;
    Oval o = ovalOf(*d, r);
    double t0 = 0, t1 = 0;
    spanBetween(*d, o, start, end, t0, t1);
    cairo_new_path(d->cr);
    appendArc(d->cr, o, t0, t1);
    // Not filled, because an open arc has no inside.
    fillAndStroke(*d, false);
}

// ----- text -----

namespace {

// 16.16 fixed point: 98304 gives 1.5.
double fixedToDouble(int32_t v) { return v / 65536.0; }

// Appends one glyph outline whose origin (on the baseline) is at device (ox, oy).
void appendGlyph(cairo_t *cr, const GlyphOutline &outline, double ox, double oy) {
    auto px = [ox](const OutlinePoint &p) { return ox + fixedToDouble(p.x); };
    // Outline y grows upwards from the baseline while screen y grows downwards, so it is
    // subtracted.
    auto py = [oy](const OutlinePoint &p) { return oy - fixedToDouble(p.y); };
    for (const OutlineContour &contour : outline.contours) {
        double cx = px(contour.start), cy = py(contour.start);
        cairo_move_to(cr, cx, cy);
        for (const OutlineRun &run : contour.runs) {
            if (run.kind == OutlineRun::Kind::Line) {
                for (const OutlinePoint &p : run.points) {
                    cx = px(p);
                    cy = py(p);
                    cairo_line_to(cr, cx, cy);
                }
                continue;
            }
            // A quadratic B-spline: an implied on-curve point half way between two controls.
            const std::vector<OutlinePoint> &pts = run.points;
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                const double qx = px(pts[i]), qy = py(pts[i]);
                double ex = 0, ey = 0;
                // The last control of the run ends on the run's final point; earlier controls end
                // at the midpoint to the next control.
                if (i + 2 == pts.size()) {
                    ex = px(pts[i + 1]);
                    ey = py(pts[i + 1]);
                } else {
                    ex = (qx + px(pts[i + 1])) / 2;
                    ey = (qy + py(pts[i + 1])) / 2;
                }
                // The quadratic with control q is raised to a cubic whose controls lie two thirds
                // of the way from each end towards q.
                cairo_curve_to(cr, cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy),
                               ex + 2.0 / 3 * (qx - ex), ey + 2.0 / 3 * (qy - ey), ex, ey);
                cx = ex;
                cy = ey;
            }
            // A run with a single point has no pair, so it becomes a straight line to that point.
            if (pts.size() == 1) {
                cx = px(pts[0]);
                cy = py(pts[0]);
                cairo_line_to(cr, cx, cy);
            }
        }
        cairo_close_path(cr);
    }
}

} // namespace

namespace {

// Compares the listed fields of two specs, so a new font at a freed font's address is not taken
// for the old one.
bool sameSpec(const FontSpec &a, const FontSpec &b) {
    return a.height == b.height && a.width == b.width && a.weight == b.weight &&
           a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut &&
           a.charSet == b.charSet && a.faceName == b.faceName;
}

// A glyph's outline filled into an alpha mask of its own, with room around it for overhangs;
// `origin` is where the glyph's origin on the baseline lies in the mask. Null for a glyph
// without ink.
cairo_surface_t *glyphMask(const Font &font, uint8_t code, cairo_antialias_t antialias,
                           Point &origin) {
    GlyphOutline outline;
    if (!font.glyphOutline(code, outline) || outline.contours.empty())
        return nullptr;
    const TextMetrics &metrics = font.metrics();
    // Padding on every side of at least the font height, and never less than 4, keeps strokes that
    // overhang the advance inside the mask.
    const int32_t pad = std::max<int32_t>(metrics.height, 4);
    const int32_t width = font.charAdvance(code) + 2 * pad;
    const int32_t height = metrics.height + 2 * pad;
    // A8 keeps only coverage; the colour comes from the source when the mask is painted.
    cairo_surface_t *mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return nullptr;
    }
    cairo_t *cr = cairo_create(mask);
    cairo_set_antialias(cr, antialias);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The origin lies pad pixels from the left and pad + ascent pixels from the top, so the ascent
    // fits above the baseline.
    origin = Point{pad, pad + metrics.ascent};
    appendGlyph(cr, outline, origin.x, origin.y);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    return mask;
}

// The pixels a glyph fills, as one-pixel-high runs relative to its origin on the baseline:
// the outline is filled once into a mask of its own (no antialiasing, so filling it anywhere
// at whole-pixel offsets sets the same pixels).
std::vector<Rect> rasterizeGlyph(const Font &font, uint8_t code) {
    std::vector<Rect> runs;
    Point origin;
    cairo_surface_t *mask = glyphMask(font, code, CAIRO_ANTIALIAS_NONE, origin);
    if (!mask)
        return runs;
    const int32_t width = cairo_image_surface_get_width(mask);
    const int32_t height = cairo_image_surface_get_height(mask);
    const unsigned char *data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int32_t y = 0; data && y < height; ++y) {
        const unsigned char *row = data + size_t(y) * size_t(stride);
        for (int32_t x = 0; x < width;) {
            // A pixel counts as ink from half coverage (128) upwards.
            if (row[x] < 128) {
                ++x;
                continue;
            }
            int32_t end = x;
            while (end < width && row[end] >= 128)
                ++end;
            // Stored relative to the origin: a run at mask position (10, 5) with origin (8, 20)
            // becomes (2, −15).
            runs.push_back(Rect{x - origin.x, y - origin.y, end - origin.x, y - origin.y + 1});
            x = end;
        }
    }
    cairo_surface_destroy(mask);
    return runs;
}

} // namespace

TextRendering Canvas::setTextRendering(TextRendering rendering) {
    return std::exchange(d->textRendering, rendering);
}

TextRendering Canvas::textRendering() const { return d->textRendering; }

int32_t Canvas::textOut(int32_t x, int32_t y, const std::string &text, const Font &font) {
    const TextMetrics &metrics = font.metrics();
    const Size extent = font.textExtent(text.data(), int(text.size()));
    const int32_t left = x + d->origin.x, top = y + d->origin.y;
    // In opaque mode, the text's whole extent is first filled with the background colour.
    if (d->backgroundMode == BackgroundMode::Opaque && extent.cx > 0)
        paintDeviceRect(*d, left, top, extent.cx, extent.cy, d->backgroundColor, false);
    cairo_new_path(d->cr);
    int32_t pen = left;
    // Glyph origins lie on the baseline, ascent pixels below the top.
    const int32_t baseline = top + metrics.ascent;
    if (d->textRendering == TextRendering::Smooth) {
        setPaint(d->cr, d->textColor, false);
        for (unsigned char code : text) {
            // operator[] creates an empty entry on first use; made stays false until the mask has
            // been built.
            Impl::GlyphMask &cached = d->glyphMasks[{&font, code}];
            // Also rebuilds the entry when the font object at this address now has a different
            // spec.
            if (!cached.made || !sameSpec(cached.spec, font.spec())) {
                cached.made = true;
                cached.spec = font.spec();
                Point origin;
                cached.mask.reset(glyphMask(font, code, CAIRO_ANTIALIAS_GRAY, origin),
                                  cairo_surface_destroy);
                // Negated, so that adding it to the pen position puts the mask's top-left corner
                // in place.
                cached.offset = Point{-origin.x, -origin.y};
            }
            // A null mask (a glyph without ink) paints nothing, but its advance still moves the
            // pen.
            if (cached.mask)
                cairo_mask_surface(d->cr, cached.mask.get(), pen + cached.offset.x,
                                   baseline + cached.offset.y);
            pen += font.charAdvance(code);
        }
        // Returns the width measured by textExtent, not the sum of the advances.
        return extent.cx;
    }
    bool any = false;
    // The runs of all glyphs gather into one path that is painted by a single fill in the text
    // colour.
    for (unsigned char code : text) {
        Impl::GlyphRuns &cached = d->glyphRuns[{&font, code}];
        if (!cached.made || !sameSpec(cached.spec, font.spec())) {
            cached.made = true;
            cached.spec = font.spec();
            cached.runs = rasterizeGlyph(font, code);
        }
        for (const Rect &run : cached.runs) {
            // Each run is one pixel high.
            cairo_rectangle(d->cr, pen + run.left, baseline + run.top, run.width(), 1);
            any = true;
        }
        pen += font.charAdvance(code);
    }
    if (any) {
        setPaint(d->cr, d->textColor, false);
        cairo_fill(d->cr);
    }
    return extent.cx;
}

void Canvas::beginPath() {
    // Drops any earlier recording, including a closed one that was never filled.
    d->path.clear();
    d->pathState = Impl::PathState::Open;
}

void Canvas::endPath() {
    // Only an open path can be closed; endPath without beginPath does nothing.
    if (d->pathState == Impl::PathState::Open)
        d->pathState = Impl::PathState::Closed;
}

void Canvas::polyBezierTo(const Point *points, int count) {
    // Points come in threes, two controls and an end; a leftover one or two are ignored. Example:
    // 7 points make 2 curves, and the position ends at points[5].
    if (!points || count < 3)
        return;
    const int32_t ox = d->origin.x, oy = d->origin.y;
    // While a path is open, the curves are recorded in device coordinates and not drawn.
    if (d->pathState == Impl::PathState::Open) {
        for (int i = 0; i + 2 < count; i += 3) {
            Impl::PathElement curve{Impl::PathElement::Kind::Curve, {}};
            for (int k = 0; k < 3; ++k)
                curve.p[k] = Point{points[i + k].x + ox, points[i + k].y + oy};
            d->path.push_back(curve);
        }
        d->position = points[(count / 3) * 3 - 1];
        return;
    }
    cairo_new_path(d->cr);
    // Starts at the current position; adding 0.5 puts the curve through pixel centres.
    cairo_move_to(d->cr, d->position.x + ox + 0.5, d->position.y + oy + 0.5);
    for (int i = 0; i + 2 < count; i += 3)
        cairo_curve_to(d->cr, points[i].x + ox + 0.5, points[i].y + oy + 0.5,
                       points[i + 1].x + ox + 0.5, points[i + 1].y + oy + 0.5,
                       points[i + 2].x + ox + 0.5, points[i + 2].y + oy + 0.5);
    d->position = points[(count / 3) * 3 - 1];
    // A null pen strokes nothing, but the position still moves to the last end point.
    if (d->pen.style != PenStyle::Null) {
        setPaint(d->cr, d->pen.color, d->rop == RasterOp::Not);
        cairo_set_line_width(d->cr, std::max<int32_t>(d->pen.width, 1));
        cairo_stroke(d->cr);
        cairo_set_operator(d->cr, CAIRO_OPERATOR_OVER);
    }
    cairo_new_path(d->cr);
}

void Canvas::closeFigure() {
    // Records a close that fillPath turns into cairo_close_path; outside an open path it does
    // nothing.
    if (d->pathState == Impl::PathState::Open)
        d->path.push_back({Impl::PathElement::Kind::Close, {}});
}

bool Canvas::fillPath() {
    // Only a path finished with endPath is filled. Otherwise the call returns false and the
    // recording stays as it is.
    if (d->pathState != Impl::PathState::Closed)
        return false;
    cairo_t *cr = d->cr;
    cairo_new_path(cr);
    // A recording of only moves and closes has no area, so nothing is filled.
    bool any = false;
    for (const Impl::PathElement &e : d->path) {
        switch (e.kind) {
        case Impl::PathElement::Kind::Move:
            cairo_move_to(cr, e.p[0].x, e.p[0].y);
            break;
        case Impl::PathElement::Kind::Line:
            cairo_line_to(cr, e.p[0].x, e.p[0].y);
            any = true;
            break;
        case Impl::PathElement::Kind::Curve:
            cairo_curve_to(cr, e.p[0].x, e.p[0].y, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y);
            any = true;
            break;
        case Impl::PathElement::Kind::Close:
            cairo_close_path(cr);
            break;
        }
    }
    if (any && d->brush.style != BrushStyle::Null) {
        setPaint(cr, d->brush.color, false);
        // Even-odd, as in polygon; a figure inside another figure is left as a hole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    // The recording is used up and the state returns to None; the pen does not outline the path.
    cairo_new_path(cr);
    d->path.clear();
    d->pathState = Impl::PathState::None;
    return true;
}

} // namespace platform
