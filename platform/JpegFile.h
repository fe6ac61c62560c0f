#pragma once
// JPEG files written in memory without exposing libjpeg (the exporter embeds JPEG files as they
// are and never decodes them).

#include <cstdint>
#include <vector>

namespace platform {

// Encodes width x height pixels given as (red, green, blue) rows from the top, baseline or
// progressive, at the quality (1 to 100). Throws std::runtime_error on bad arguments.
std::vector<uint8_t> writeJpeg(int width, int height, const std::vector<uint8_t> &rgb, int quality,
                               bool progressive = false);

} // namespace platform
