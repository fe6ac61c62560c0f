/*
 * Parses a RIFF WAVE file in memory by walking its chunks from offset 12. Each chunk's eight-byte
 * header gives a little-endian length, checked against the bytes left before the body is touched.
 * The fmt chunk's format, channels, rate and sample size are checked and kept. The first data
 * chunk after it is turned into 16-bit samples and returned, and other chunks are skipped. Each
 * refusal leaves a sentence in problem and answers no clip.
 */
#include "exporter/media/WavFile.h"

#include <cstddef>

namespace {

constexpr uint16_t kPcmFormat = 1;

// Little-endian, as RIFF fields are: bytes 0x44 0xAC 0x00 0x00 give 44100.
uint32_t le32(const uint8_t *p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool tagIs(const uint8_t *p, const char *tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

// Sets the reason and gives the empty answer, so each check can return it directly.
std::optional<WavClip> refuse(std::string &problem, const std::string &why) {
    problem = why;
    return std::nullopt;
}

} // namespace

// Only these four rates have a movie code: 44100 gives 3, and 48000 gives -1.
int soundRateCode(int32_t rate) {
    switch (rate) {
    case 5512:
        return 0;
    case 11025:
        return 1;
    case 22050:
        return 2;
    case 44100:
        return 3;
    default:
        return -1;
    }
}

std::optional<WavClip> readWav(const std::vector<uint8_t> &bytes, std::string &problem) {
    const size_t size = bytes.size();
    if (size < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE"))
        return refuse(problem, "It is not a RIFF WAVE file.");

    bool haveFormat = false;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    size_t position = 12;
    // Stops when fewer than eight bytes are left for a chunk header; a trailing fragment is
    // ignored and leads to the no-chunk answers below.
    while (position + 8 <= size) {
        const uint8_t *chunk = bytes.data() + position;
        const uint32_t length = le32(chunk + 4);
        const size_t bodyAt = position + 8;
        // bodyAt is at most size here, so comparing with the bytes left cannot wrap, as bodyAt +
        // length might.
        if (length > size - bodyAt)
            return refuse(problem, "A chunk of the file claims more bytes than the file holds.");
        const uint8_t *body = bytes.data() + bodyAt;
        if (tagIs(chunk, "fmt ")) {
            if (length < 16)
                return refuse(problem, "Its format chunk is too short.");
            if (le16(body) != kPcmFormat)
                return refuse(problem, "It does not hold PCM samples.");
            channels = le16(body + 2);
            rate = le32(body + 4);
            // Bits per sample sit at offset 14, after the byte rate and block alignment.
            bits = le16(body + 14);
            if (channels == 0 || channels > 2)
                return refuse(problem, "It has " + std::to_string(channels) +
                                           " channels; only mono and stereo are supported.");
            if (bits != 8 && bits != 16)
                return refuse(problem, "Only 8 bit or 16 bit formats are supported");
            // A rate above INT32_MAX is refused before it is cast for the signed code lookup.
            if (rate > 0x7FFFFFFF || soundRateCode(static_cast<int32_t>(rate)) < 0)
                return refuse(problem, "Its sample rate of " + std::to_string(rate) +
                                           " Hz is not one of 5512, 11025, 22050 and 44100 Hz.");
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            if (!haveFormat)
                return refuse(problem, "Its data chunk comes before its format chunk.");
            WavClip clip;
            clip.rate = static_cast<int32_t>(rate);
            clip.channels = channels;
            const size_t sampleBytes = bits / 8;
            // Whole frames only: 1001 bytes of 16-bit stereo hold 250 frames, and the last byte is
            // dropped.
            const size_t frames = length / (sampleBytes * channels);
            clip.samples.reserve(frames * channels);
            for (size_t i = 0; i < frames * channels; ++i) {
                // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                // 255 becomes 32512.
                if (bits == 8)
                    clip.samples.push_back(static_cast<int16_t>((body[i] - 128) * 256));
                else
                    clip.samples.push_back(static_cast<int16_t>(le16(body + 2 * i)));
            }
            return clip;
        }
        // Chunks are padded to an even length.
        position = bodyAt + length + (length & 1u);
    }
    // Reached only when the chunks run out with no data chunk after the format chunk.
    return refuse(problem, haveFormat ? "It has no data chunk." : "It has no format chunk.");
}
