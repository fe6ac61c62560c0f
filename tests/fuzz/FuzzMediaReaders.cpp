// Feeds arbitrary bytes to the readers of media files that designs name: the JPEG header scan,
// the GIF reader behind the palette bitmaps, the WAV reader, and the GIF and JPEG decoders that
// the stage's pictures come from. Each must answer (a size, a bitmap, samples, or a refusal)
// without reading outside the bytes or allocating without bound; the answers must hold
// together.

#include "exporter/media/GifLossless.h"
#include "exporter/media/JpegHeaderScan.h"
#include "exporter/media/WavFile.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);

    int32_t width = 0;
    int32_t height = 0;
    const int scan = scanJpegHeader(bytes, false, width, height);
    if (scan != kJpegBaseline && scan != kJpegProgressive && scan != kJpegMalformed)
        std::abort();
    if (width < 0 || width > 0xFFFF || height < 0 || height > 0xFFFF)
        std::abort();

    if (std::optional<GifLossless> gif = readGifForLossless(bytes)) {
        const size_t entry = gif->hasAlpha ? 4 : 3;
        if (gif->tableSize < 1 || gif->tableSize > 256 ||
            gif->table.size() != entry * static_cast<size_t>(gif->tableSize) ||
            gif->stride % 4 != 0 || gif->stride < gif->width ||
            gif->rows.size() != static_cast<size_t>(gif->stride) * gif->height)
            std::abort();
        for (int32_t row = 0; row < gif->height; ++row)
            for (int32_t x = 0; x < gif->width; ++x)
                if (gif->rows[static_cast<size_t>(row) * gif->stride + x] >= gif->tableSize)
                    std::abort();
    }

    std::string problem;
    if (std::optional<WavClip> clip = readWav(bytes, problem)) {
        if ((clip->channels != 1 && clip->channels != 2) || soundRateCode(clip->rate) < 0 ||
            clip->samples.size() % static_cast<size_t>(clip->channels) != 0 ||
            clip->samples.size() > size)
            std::abort();
    } else if (problem.empty()) {
        std::abort();
    }

    // The stage maps every index through a full colour map and takes width x height of them.
    platform::GifImage picture;
    std::string error;
    if (platform::readGif(data, size, picture, error)) {
        if (picture.width <= 0 || picture.height <= 0 ||
            int64_t(picture.width) * picture.height > platform::kMaxGifPixels ||
            picture.colorMap.size() != size_t(platform::GifImage::kMapEntries) * 3 ||
            picture.pixels.size() != size_t(picture.width) * size_t(picture.height))
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    platform::JpegImage photo;
    error.clear();
    if (platform::readJpeg(data, size, photo, error)) {
        if (photo.width <= 0 || photo.height <= 0 ||
            int64_t(photo.width) * photo.height > platform::kMaxJpegPixels ||
            photo.rgb.size() != size_t(photo.width) * size_t(photo.height) * 3)
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
