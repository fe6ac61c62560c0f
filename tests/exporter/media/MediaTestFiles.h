#pragma once
// Small media files made in code for the media tests: JPEG pictures, GIF images and WAV clips.

#include "platform/GifFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mediatest {

// A width x height picture of one colour.
std::vector<uint8_t> jpegOfColour(int width, int height, uint8_t red, uint8_t green, uint8_t blue,
                                  bool progressive = false);

// A GIF image whose colour map holds the colours (r, g, b each) and whose pixels are given.
platform::GifImage gifImage(int width, int height, const std::vector<uint8_t> &colours,
                            const std::vector<uint8_t> &pixels, int transparentIndex = -1,
                            bool interlaced = false);

// A RIFF WAVE file: a format chunk of the given fields (format 1 is PCM) and a data chunk whose
// length field may claim more than the bytes given.
struct WavHeader {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 11025;
    uint16_t bits = 16;
};
std::vector<uint8_t> wavFile(const WavHeader &header, const std::vector<uint8_t> &data,
                             uint32_t claimedDataLength = 0xFFFFFFFF);
// 16-bit little-endian samples as data bytes.
std::vector<uint8_t> pcm16(const std::vector<int16_t> &samples);

void writeFile(const std::string &path, const std::vector<uint8_t> &bytes);

} // namespace mediatest
