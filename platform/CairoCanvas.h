#pragma once
// Private to platform/: the drawing state behind Canvas, and a Canvas over a Cairo context that
// a window's paint handler hands over.

#include "platform/Canvas.h"
#include "platform/TextEngine.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <vector>

namespace platform {

struct Canvas::Impl {
    cairo_surface_t *surface = nullptr; // the owned image surface, or null
    cairo_t *cr = nullptr;              // one reference held; restored to its saved state
    int32_t width = 0;
    int32_t height = 0;

    Pen pen;
    Brush brush;
    std::vector<Pen> penStack;
    std::vector<Brush> brushStack;
    RasterOp rop = RasterOp::CopyPen;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    uint32_t backgroundColor = 0xFFFFFF;
    uint32_t textColor = 0;
    Point origin;
    Point position;
    // Pixels of the current dash pattern already used; restarted by moveTo.
    int dashPhase = 0;
    // Clip rectangles pushed and not yet popped (each one cairo save).
    int clipDepth = 0;

    // The path being recorded (open) or ready to fill (closed), in device coordinates.
    enum class PathState { None, Open, Closed };
    struct PathElement {
        enum class Kind { Move, Line, Curve, Close } kind = Kind::Move;
        Point p[3];
    };
    PathState pathState = PathState::None;
    std::vector<PathElement> path;

    // The pixel runs of glyphs already drawn, relative to the glyph's origin on the baseline,
    // by font object and character code; the font's spec is kept to tell a font that reuses
    // the address of a gone one.
    struct GlyphRuns {
        bool made = false;
        FontSpec spec;
        std::vector<Rect> runs;
    };
    std::map<std::pair<const Font *, uint8_t>, GlyphRuns> glyphRuns;

    TextRendering textRendering = TextRendering::Aliased;
    // The coverage of glyphs already drawn smoothly, by font object and character code: an
    // alpha mask (null for a glyph without ink) whose top-left lies at `offset` from the
    // glyph's origin on the baseline.
    struct GlyphMask {
        bool made = false;
        FontSpec spec;
        std::shared_ptr<cairo_surface_t> mask;
        Point offset;
    };
    std::map<std::pair<const Font *, uint8_t>, GlyphMask> glyphMasks;

    ~Impl();
};

// Draws through `cr` (a reference is taken; the context's state is saved now and restored when
// the Canvas goes away).
std::unique_ptr<Canvas> canvasOnContext(cairo_t *cr);

} // namespace platform
