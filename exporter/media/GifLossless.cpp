/*
 * Converts one GIF image into the palette bitmap that the lossless tags take. It counts how often
 * each colour index occurs, keeps the transparent index only when a pixel uses it, and cuts the
 * table after the highest used index. It then copies the pixels into padded rows in display order,
 * undoing interlacing.
 */
#include "exporter/media/GifLossless.h"

#include "platform/GifFile.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// For each display row of an interlaced image, the row of the file that holds it: the file
// stores every 8th row from 0, every 8th from 4, every 4th from 2, then every 2nd from 1.
std::vector<int32_t> fileRowsOfDisplayRows(int32_t height) {
    std::vector<int32_t> fileRow(static_cast<size_t>(height));
    const int32_t starts[] = {0, 4, 2, 1};
    const int32_t steps[] = {8, 8, 4, 2};
    int32_t next = 0;
    // With a height of 10, display rows 0, 8, 4, 2 and 6 come from file rows 0 to 4, and rows 1,
    // 3, 5, 7 and 9 come from file rows 5 to 9.
    for (int pass = 0; pass < 4; ++pass)
        for (int32_t row = starts[pass]; row < height; row += steps[pass])
            fileRow[static_cast<size_t>(row)] = next++;
    return fileRow;
}

} // namespace

std::optional<GifLossless> readGifForLossless(const std::vector<uint8_t> &bytes,
                                              std::string *problem) {
    platform::GifImage image;
    std::string error;
    if (!platform::readGif(bytes.data(), bytes.size(), image, error)) {
        if (problem)
            *problem = error;
        return std::nullopt;
    }
    if (image.imageCount != 1) {
        if (problem)
            *problem = "the file holds " + std::to_string(image.imageCount) + " images";
        return std::nullopt;
    }

    std::array<uint32_t, platform::GifImage::kMapEntries> uses{};
    for (uint8_t index : image.pixels)
        ++uses[index];
    int transparent = image.transparentIndex;
    // A transparent index that lies outside the map or is never used is dropped, so such an image
    // gets an opaque three-byte table.
    if (transparent < 0 || transparent >= platform::GifImage::kMapEntries ||
        uses[static_cast<size_t>(transparent)] == 0)
        transparent = -1;
    int highest = -1;
    for (int i = 0; i < platform::GifImage::kMapEntries; ++i)
        if (uses[static_cast<size_t>(i)] != 0)
            highest = i;

    GifLossless out;
    out.width = image.width;
    out.height = image.height;
    // If the pixels use only indices 0 and 5, the table has 6 entries, with entries 1 to 4 left
    // black. An image with no pixels still gets one entry.
    out.tableSize = highest + 1 > 0 ? highest + 1 : 1;
    out.hasAlpha = transparent >= 0;
    const int entryBytes = out.hasAlpha ? 4 : 3;
    out.table.assign(static_cast<size_t>(out.tableSize) * entryBytes, 0);
    for (int i = 0; i < out.tableSize; ++i) {
        uint8_t *entry = out.table.data() + static_cast<size_t>(i) * entryBytes;
        if (i == transparent)
            continue; // (0, 0, 0, 0)
        if (uses[static_cast<size_t>(i)] != 0) {
            entry[0] = image.colorMap[static_cast<size_t>(i) * 3];
            entry[1] = image.colorMap[static_cast<size_t>(i) * 3 + 1];
            entry[2] = image.colorMap[static_cast<size_t>(i) * 3 + 2];
        }
        if (out.hasAlpha)
            entry[3] = 255;
    }

    // A width of 10 gives a stride of 12, and the last 2 bytes of each row stay zero.
    out.stride = (out.width + 3) / 4 * 4;
    out.rows.assign(static_cast<size_t>(out.stride) * out.height, 0);
    std::vector<int32_t> fileRow;
    if (image.interlaced)
        fileRow = fileRowsOfDisplayRows(out.height);
    for (int32_t row = 0; row < out.height; ++row) {
        // Each file row in pixels is exactly width bytes long.
        const int32_t from = image.interlaced ? fileRow[static_cast<size_t>(row)] : row;
        const uint8_t *source = image.pixels.data() + static_cast<size_t>(from) * out.width;
        std::copy(source, source + out.width,
                  out.rows.begin() + static_cast<std::ptrdiff_t>(row) * out.stride);
    }
    return out;
}
