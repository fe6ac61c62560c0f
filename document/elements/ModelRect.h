#pragma once
// A rectangle in design pixels: left and top inclusive, right and bottom exclusive, relative to
// the element's container. The platform rectangle has exactly this convention.

#include "platform/Geometry.h"

using ModelRect = platform::Rect;
