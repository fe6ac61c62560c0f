#pragma once
// How a banner measures its letters and its text: the ABC widths of one character and the exact
// extent of a text, in a font whose height is in pixels. The default measures with the platform
// text engine; tests give fixed widths so layouts can be checked by hand.

#include "model/LogFont.h"
#include "platform/Geometry.h"
#include "platform/TextEngine.h"

#include <string>

class BannerMetrics {
public:
    virtual ~BannerMetrics() = default;

    // The A, B and C widths of the character alone. When the engine has none, the character's
    // extent stands for its black box and the spaces are 0.
    virtual platform::AbcWidth letterWidths(const LogFont &font, unsigned char character) const;
    // Width and height of the whole text, without the first character's A space and the last
    // one's C space.
    virtual platform::Size textExtent(const LogFont &font, const std::string &text) const;
};
