#pragma once
// A device-context-like drawing surface: a current pen and brush, a raster operation, background
// mode and colour, an origin offset and a current position, with lines, rectangles, polygons and
// fills drawn pixel-exact (no antialiasing) the way the views expect.
//
// Coordinates are integer pixels. Rectangles exclude their right and bottom edges; a line drawn
// with lineTo excludes its end point. Colours are 32-bit colour values (platform/Color.h); system
// colour values are resolved when they are drawn.
//
// A Canvas either owns an opaque image surface (off-screen drawing, tests) or draws through a
// context that a window's paint handler hands over (see platform/CairoCanvas.h, inside platform/
// only).

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Font;

enum class PenStyle {
    Solid,
    Dash,        // 18 pixels on, 6 off
    Dot,         // 3 on, 3 off
    DashDot,     // 9 on, 6 off, 3 on, 6 off
    DashDotDot,  // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
    Null,        // draws nothing
    InsideFrame, // solid; in rectangles the whole width lies inside the bounding rectangle
};

// Width 0 and 1 both draw one pixel wide. The dashed styles are one pixel wide whatever the
// width, as on the device contexts the views were designed for.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 0;
    uint32_t color = 0;

    static Pen solid(uint32_t color, int32_t width = 0) { return {PenStyle::Solid, width, color}; }
    static Pen insideFrame(uint32_t color, int32_t width) {
        return {PenStyle::InsideFrame, width, color};
    }
    static Pen null() { return {PenStyle::Null, 0, 0}; }
};

enum class BrushStyle { Solid, Null };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    uint32_t color = 0xFFFFFF;

    static Brush solid(uint32_t color) { return {BrushStyle::Solid, color}; }
    static Brush null() { return {BrushStyle::Null, 0}; }
};

inline bool operator==(const Pen &a, const Pen &b) {
    return a.style == b.style && a.width == b.width && a.color == b.color;
}
inline bool operator==(const Brush &a, const Brush &b) {
    return a.style == b.style && a.color == b.color;
}

// CopyPen paints the pen colour; Not inverts what is under the pen (pen colour ignored).
enum class RasterOp { CopyPen, Not };

// Whether the gaps of dashed and dotted lines are painted with the background colour.
enum class BackgroundMode { Transparent, Opaque };

// How textOut turns glyph outlines into pixels. Aliased sets exactly the pixels whose centres
// lie inside the outline, in the text colour: design text on the stage, pixel for pixel alike
// on every repaint. Smooth covers each pixel in proportion to the ink over it (grey-scale
// antialiasing): at the small sizes of the interface a stroke thinner than a pixel that misses
// every pixel centre would vanish when aliased (the crossbar of an "H", the waist of an "8").
enum class TextRendering { Aliased, Smooth };

class Canvas {
public:
    // An owned opaque image surface of the given size, filled with `background`. A size that
    // cannot be made (beyond 32767 pixels, or no memory for it) gives an empty 0 x 0 surface.
    Canvas(int32_t width, int32_t height, uint32_t background = 0xFFFFFF);
    ~Canvas();
    Canvas(Canvas &&) noexcept;
    Canvas &operator=(Canvas &&) noexcept;
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // Size of the owned surface (0 when drawing through a handed-over context).
    int32_t width() const;
    int32_t height() const;
    bool ownsSurface() const;
    // The RGB value of one pixel of the owned surface, in device coordinates; 0 outside the
    // surface or without an owned surface.
    uint32_t pixelAt(int32_t x, int32_t y) const;
    // Fills the whole owned surface with a colour, ignoring the origin.
    void clear(uint32_t color);

    // Pens and brushes. Selecting remembers the pen or brush in force on a stack; restoring
    // takes back the most recently remembered one (nothing happens when none is remembered).
    // Both return the pen or brush that was in force before the call.
    Pen selectPen(const Pen &pen);
    Pen restorePen();
    const Pen &pen() const;
    Brush selectBrush(const Brush &brush);
    Brush restoreBrush();
    const Brush &brush() const;
    // How many selections are waiting to be restored.
    int selectedPenDepth() const;
    int selectedBrushDepth() const;

    RasterOp setRasterOp(RasterOp op);
    RasterOp rasterOp() const;
    BackgroundMode setBackgroundMode(BackgroundMode mode);
    BackgroundMode backgroundMode() const;
    uint32_t setBackgroundColor(uint32_t color);
    uint32_t backgroundColor() const;
    uint32_t setTextColor(uint32_t color);
    uint32_t textColor() const;
    // Aliased unless set; returns the previous rendering.
    TextRendering setTextRendering(TextRendering rendering);
    TextRendering textRendering() const;

    // Logical point (0, 0) is drawn at device point origin(). Returns the previous origin.
    Point setOrigin(Point origin);
    Point offsetOrigin(int32_t dx, int32_t dy);
    Point origin() const;

    // Lines with the current pen and raster operation.
    Point moveTo(int32_t x, int32_t y);
    void lineTo(int32_t x, int32_t y);
    Point currentPosition() const;
    // moveTo the first point, then lineTo each further point.
    void polyline(const Point *points, int count);

    // A rectangle filled with the current brush and outlined with the current pen. With the
    // null pen the filled area is one pixel narrower and shorter.
    void rectangle(const Rect &r);
    // A closed polygon filled with the current brush (alternate rule) and outlined with the pen.
    void polygon(const Point *points, int count);
    // Fills left..right-1 x top..bottom-1 with a brush; the pen and raster operation are not used.
    void fillRect(const Rect &r, const Brush &brush);
    // A one-pixel border just inside the rectangle painted with a brush.
    void frameRect(const Rect &r, const Brush &brush);
    // One pixel set to a colour (raster operation not used).
    void setPixel(int32_t x, int32_t y, uint32_t color);
    // Inverts every other pixel of a one-pixel frame just inside the rectangle (those whose
    // device x + y is even), so drawing the same frame twice leaves the surface as it was.
    void drawFocusRect(const Rect &r);
    // Fills several rectangles with one brush at once (overlaps are painted once).
    void fillRects(const Rect *rects, int count, const Brush &brush);

    // Curved figures, filled with the brush and outlined with the pen (dashed pens draw solid
    // here; a wide pen is centred on the outline). The outline runs through the outermost
    // pixels of the rectangle, whose right and bottom stay excluded.
    //
    // A rectangle whose corners are quarters of a cornerWidth x cornerHeight ellipse (both
    // clamped to the rectangle); a corner size of 0 gives the plain rectangle.
    void roundRect(const Rect &r, int32_t cornerWidth, int32_t cornerHeight);
    // The ellipse inscribed in the rectangle.
    void ellipse(const Rect &r);
    // The part of the inscribed ellipse from the ray through `start` counterclockwise to the ray
    // through `end` (rays from the rectangle's centre; the points need not lie on the curve).
    // pie closes it with the two radii and fills it; arc draws the curve alone with the pen.
    // Rays that coincide give the whole ellipse.
    void pie(const Rect &r, Point start, Point end);
    void arc(const Rect &r, Point start, Point end);

    // Paths. Between beginPath and endPath, moveTo, lineTo, polyBezierTo and closeFigure record
    // figures instead of drawing; the points are kept in device terms, so changing the origin
    // afterwards does not move them. beginPath forgets any earlier path.
    void beginPath();
    void endPath();
    // Cubic curves from the current position: each three points are two control points and the
    // curve's end, which becomes the current position. Outside a path it is drawn with the pen.
    void polyBezierTo(const Point *points, int count);
    // Ends the figure being recorded with a straight line back to its first point.
    void closeFigure();
    // Fills the finished path with the current brush (alternate rule, no outline) and forgets
    // it. False, with nothing drawn, when there is no finished path.
    bool fillPath();

    // One line of text in a font, the top of its character cell at y, starting at x; the
    // glyphs are filled in the text colour as the text rendering says, and with the opaque
    // background mode the cells are filled with the background colour first. Each byte is one
    // character of the Western Windows code page. Returns the width drawn.
    int32_t textOut(int32_t x, int32_t y, const std::string &text, const Font &font);

    // A width x height picture (colour values, row by row from the top) stretched onto the
    // rectangle, each target pixel taking the nearest source pixel, replacing what was there.
    // With `opaque` (one byte per pixel, in the same order), a pixel whose byte is 0 is
    // transparent: what was there shows through. Nothing is drawn for an empty rectangle or
    // picture, or when pixels holds too few values.
    void drawImage(const Rect &r, int32_t width, int32_t height, const uint32_t *pixels,
                   size_t pixelCount, const uint8_t *opaque = nullptr);

    // Limits drawing to the rectangle (within any limit already pushed) until the matching
    // popClip; pushes nest. A pop without a push does nothing.
    void pushClip(const Rect &r);
    void popClip();

    // Makes the drawing visible in the surface (pixelAt does this itself).
    void flush();

    // The drawing state; defined in platform/CairoCanvas.h for other platform/ code.
    struct Impl;
    explicit Canvas(std::unique_ptr<Impl> impl);
    Impl &impl() { return *d; }

private:
    std::unique_ptr<Impl> d;
};

} // namespace platform
