/*
 * Measures banner letters with the platform text engine: ABC widths from the engine's table when
 * it has them, else the single character's exact extent.
 */
#include "document/banners/BannerMetrics.h"

#include "util/TextMeasure.h"

#include <algorithm>
#include <climits>

platform::AbcWidth BannerMetrics::letterWidths(const LogFont &font, unsigned char character) const {
    platform::AbcWidth widths;
    if (getCharWidths(&font, character, character, &widths))
        return widths;
    const char one[1] = {static_cast<char>(character)};
    widths = platform::AbcWidth();
    widths.b =
        static_cast<uint32_t>(std::max<int32_t>(0, measureTextExact(&font, one, 1, nullptr).cx));
    return widths;
}

platform::Size BannerMetrics::textExtent(const LogFont &font, const std::string &text) const {
    // A longer text is measured only up to INT_MAX characters, since the measure takes an int
    // length.
    const int length = static_cast<int>(std::min<size_t>(text.size(), INT_MAX));
    return measureTextExact(&font, text.data(), length, nullptr);
}
