/*
 * Builds small media files in memory for the tests. A one-colour JPEG comes from one RGB triple
 * repeated for every pixel, and a GIF image record gets its colour map padded to full size. WAV
 * bytes are assembled field by field as a RIFF header, written little-endian by the put helpers,
 * followed by the data.
 */
#include "media/MediaTestFiles.h"

#include "platform/JpegFile.h"

#include <fstream>

namespace mediatest {

std::vector<uint8_t> jpegOfColour(int width, int height, uint8_t red, uint8_t green, uint8_t blue,
                                  bool progressive) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i)
        rgb.insert(rgb.end(), {red, green, blue});
    return platform::writeJpeg(width, height, rgb, 90, progressive);
}

platform::GifImage gifImage(int width, int height, const std::vector<uint8_t> &colours,
                            const std::vector<uint8_t> &pixels, int transparentIndex,
                            bool interlaced) {
    platform::GifImage image;
    image.width = width;
    image.height = height;
    image.colorMap = colours;
    // Pads the given colours with zeros to kMapEntries entries of three bytes each; a longer list
    // is cut to that size.
    image.colorMap.resize(platform::GifImage::kMapEntries * 3, 0);
    image.pixels = pixels;
    image.transparentIndex = transparentIndex;
    image.interlaced = interlaced;
    return image;
}

namespace {
// Least significant byte first: 0x12345678 goes out as 78 56 34 12.
void put32(std::vector<uint8_t> &out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void put16(std::vector<uint8_t> &out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void putTag(std::vector<uint8_t> &out, const char *tag) { out.insert(out.end(), tag, tag + 4); }
} // namespace

std::vector<uint8_t> wavFile(const WavHeader &header, const std::vector<uint8_t> &data,
                             uint32_t claimedDataLength) {
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the format chunk (8 + 16) and
    // the data chunk's header (8) make 36, plus the data; it follows the real bytes, not the
    // claimed length.
    put32(out, static_cast<uint32_t>(36 + data.size()));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, header.format);
    put16(out, header.channels);
    put32(out, header.rate);
    // Bytes per frame: 2 channels of 16 bits give 2 * 2 = 4, so the byte rate at 11025 Hz is
    // 44100.
    const uint32_t blockAlign = header.channels * (header.bits / 8u);
    put32(out, header.rate * blockAlign);
    put16(out, static_cast<uint16_t>(blockAlign));
    put16(out, header.bits);
    putTag(out, "data");
    // The default 0xFFFFFFFF writes the true length; any other value is written as given, even
    // beyond the bytes that follow.
    put32(out,
          claimedDataLength == 0xFFFFFFFF ? static_cast<uint32_t>(data.size()) : claimedDataLength);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> pcm16(const std::vector<int16_t> &samples) {
    std::vector<uint8_t> out;
    for (int16_t sample : samples)
        put16(out, static_cast<uint16_t>(sample));
    return out;
}

void writeFile(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace mediatest
