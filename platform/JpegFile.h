#pragma once
// JPEG files in memory without exposing libjpeg. The exporter embeds JPEG files as they are and
// never decodes them; the stage decodes them to show image actors.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Encodes width x height pixels given as (red, green, blue) rows from the top, baseline or
// progressive, at the quality (1 to 100). Throws std::runtime_error on bad arguments.
std::vector<uint8_t> writeJpeg(int width, int height, const std::vector<uint8_t> &rgb, int quality,
                               bool progressive = false);

struct JpegImage {
    int32_t width = 0;
    int32_t height = 0;
    // width x height x (red, green, blue), row by row from the top.
    std::vector<uint8_t> rgb;
};

// Larger images are refused before anything is allocated for their pixels.
constexpr int64_t kMaxJpegPixels = 16 * 1024 * 1024;

// Decodes the bytes (grey and colour files alike) to RGB. False, with a message, for a file
// that is not a JPEG file, is damaged or truncated, or is larger than kMaxJpegPixels.
bool readJpeg(const uint8_t *data, size_t size, JpegImage &image, std::string &error);

} // namespace platform
