#pragma once
// A line of text as filled figures: the outlines of its glyphs laid out as Canvas::textOut lays
// them (the top of the character cell at y, the first glyph's origin at x, pens advancing by the
// engine's advances), in whole pixels. The figures are stored the way a captured path is: one
// point per entry with a type code, curves as cubic Bézier triples.

#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Font;

// Type codes of a path point; kPathCloseFigure is or-ed into the last point of a figure.
constexpr uint8_t kPathCloseFigure = 0x01;
constexpr uint8_t kPathLineTo = 0x02;
constexpr uint8_t kPathBezierTo = 0x04;
constexpr uint8_t kPathMoveTo = 0x06;

struct GlyphPath {
    std::vector<Point> points;
    std::vector<uint8_t> types; // one per point
};

// The outlines of the text in the font. Quadratic pieces become cubic ones with the same
// curve; coordinates are rounded to the nearest pixel, halves up. A glyph without ink (the
// space) adds nothing, so an empty or blank text gives an empty path.
GlyphPath textPath(const Font &font, int32_t x, int32_t y, const std::string &text);

} // namespace platform
