#pragma once
// Small drawing helpers on a Canvas: a 3-D frame and vertical and horizontal gradients.

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Canvas;
class Font;
} // namespace platform

// Frame styles of draw3dFrame.
constexpr char kFrameSunken = 1;
constexpr char kFrameRaised = 2;

// A one-pixel frame just inside the rectangle. The first pen draws the left and top edges
// (from (left, bottom-1) up to (left, top) and on to (right-1, top)), the second the right and
// bottom edges (down to (right-1, bottom-1) and on to (left, bottom-1)), each line without its
// end point. Raised: white, then the button-shadow colour; sunken: the reverse; any other style:
// black and black. The canvas's pen is the same afterwards.
void draw3dFrame(platform::Canvas &dc, const platform::Rect &r, char style);

// Fills the rectangle in one-pixel rows from the top: with n the height, row i gets for each of
// red, green and blue from + (to - from) * sin(i * pi / 2 / n), truncated towards zero, so the
// last row stops short of `to`.
void fillGradientVertical(platform::Canvas &dc, const platform::Rect &r, uint32_t from,
                          uint32_t to);
// The same in one-pixel columns from the left, n being the width.
void fillGradientHorizontal(platform::Canvas &dc, const platform::Rect &r, uint32_t from,
                            uint32_t to);

// The colour of step i of n of such a gradient.
uint32_t gradientColor(uint32_t from, uint32_t to, int i, int n);

// The desktop's small interface font that lists, rows, rulers and labels of the panes write in
// (a sans serif of 11 pixels, 8 points at 96 dots per inch, until the program names the
// desktop's); null only when no face can be loaded.
std::shared_ptr<const platform::Font> interfaceFont();
// Names the desktop's face and its small size in pixels (character height) for interfaceFont;
// sizes below 11 pixels are raised to 11, the least that stays readable.
void setInterfaceFont(const std::string &faceName, int32_t pixels);

// The text cut to fit `width` with "..." after the longest prefix that fits with it; the whole
// text when it fits, "" when not even the ellipsis fits.
std::string fitWithEllipsis(const platform::Font &font, const std::string &text, int32_t width);
