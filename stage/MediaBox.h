#pragma once
// The grey box in which the stage shows media it cannot (or does not) picture: an image actor
// without its picture, an image cycler, an audio clip, and their thumbnails. Text in it is
// black on the box, in the desktop's stock variable-pitch font, clipped to the box.

#include "platform/Geometry.h"

#include <cstdint>
#include <string>

namespace platform {
class Canvas;
}

// Light grey.
constexpr uint32_t kMediaBoxGrey = 0xC0C0C0;
// How far text and pictures keep from the box's edge, in pixels.
constexpr int32_t kMediaBoxInset = 2;

// Fills the rectangle light grey with a raised one-pixel edge; returns the rectangle inset by
// kMediaBoxInset, where the contents go.
platform::Rect drawMediaBox(platform::Canvas &dc, const platform::Rect &r);

enum class MediaTextAlign { Left, Right };

// One line of text in the rectangle from its top, left or right aligned, clipped to it; "&"
// is drawn as it is. Returns the width of the text.
int32_t drawMediaText(platform::Canvas &dc, const platform::Rect &r, const std::string &text,
                      MediaTextAlign align = MediaTextAlign::Left);

// The stage rectangle of an actor's play-time place from (x, y) to (right, bottom): each edge
// rounded down to whole pixels.
platform::Rect floorRect(double x, double y, double right, double bottom);
