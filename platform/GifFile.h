#pragma once
// GIF87a and GIF89a images in memory, read and written without exposing giflib. The reader
// delivers the first image of a file as stored (rows in file order, which for an interlaced
// image is the interlace order), with its colour map padded to 256 entries, and counts the
// images the file holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct GifImage {
    static constexpr int kMapEntries = 256;

    int32_t width = 0;
    int32_t height = 0;
    // kMapEntries x (red, green, blue): the image's own map or the file's, entries it lacks
    // black.
    std::vector<uint8_t> colorMap;
    // The transparent colour index of the first image, or -1.
    int transparentIndex = -1;
    bool interlaced = false;
    // width x height colour indices, row by row in file order.
    std::vector<uint8_t> pixels;
    // Images in the file: the reader reads every one to count them.
    int imageCount = 0;
};

// Larger images are refused before anything is allocated for their pixels.
constexpr int64_t kMaxGifPixels = 16 * 1024 * 1024;

// Decodes the bytes. False, with a message, for a file that is not a GIF, is damaged or
// truncated, holds no image, or whose first image is empty or larger than kMaxGifPixels.
bool readGif(const uint8_t *data, size_t size, GifImage &image, std::string &error);

// Encodes one image whose pixels are given row by row from the top, with the first colourCount
// entries of colorMap (2 to 256; padded to a power of two with black); a transparentIndex of 0
// or more adds a graphics control block. Interlaced images are written in the interlace order.
// copies > 1 writes the image that many times, as the frames of an animation. Throws
// std::runtime_error when giflib refuses.
std::vector<uint8_t> writeGif(const GifImage &image, int colourCount, int copies = 1);

} // namespace platform
