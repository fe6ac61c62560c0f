#pragma once
// readGifForLossless: a single-image GIF as the palette image the movie's lossless bitmap tags
// take (8 bits per pixel, colour-mapped): a colour table that ends at the highest colour index
// used, with alpha only when a used colour is transparent, and the pixel rows top to bottom,
// each padded to a multiple of 4 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GifLossless {
    int32_t width = 0;
    int32_t height = 0;
    // tableSize entries of (red, green, blue), or of (red, green, blue, alpha) with alpha: the
    // transparent entry (0, 0, 0, 0), the others opaque. Entries no pixel uses are black.
    std::vector<uint8_t> table;
    int32_t tableSize = 0;
    bool hasAlpha = false;
    // height rows of stride bytes: width colour indices, then padding.
    std::vector<uint8_t> rows;
    int32_t stride = 0;
};

// None, with the reason in problem when given, when the bytes are not a readable GIF or do not
// hold exactly one image.
std::optional<GifLossless> readGifForLossless(const std::vector<uint8_t> &bytes,
                                              std::string *problem = nullptr);
