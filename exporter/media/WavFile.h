#pragma once
// readWav: a RIFF WAVE file of PCM samples in memory, as 16-bit samples for the movie's ADPCM
// sound coding. Only what a movie can play unchanged is accepted: 1 or 2 channels of 8 or
// 16 bits at exactly 5512, 11025, 22050 or 44100 samples per second.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WavClip {
    int32_t rate = 0; // samples per second per channel
    int channels = 0;
    // 16-bit samples, interleaved left and right for two channels; 8-bit files are widened.
    std::vector<int16_t> samples;
    // Samples per channel.
    uint32_t frameCount() const {
        return channels > 0 ? static_cast<uint32_t>(samples.size() / channels) : 0;
    }
};

// The movie's sound rate code (0 to 3) for an accepted rate, else -1.
int soundRateCode(int32_t rate);

// None, with a sentence saying why in problem, for bytes that are not such a file: no RIFF
// WAVE header, no PCM format chunk before a data chunk, 0 or more than 2 channels, another
// rate, another sample size ("Only 8 bit or 16 bit formats are supported"), or a chunk that
// claims more bytes than the file holds. A final partial sample frame is dropped.
std::optional<WavClip> readWav(const std::vector<uint8_t> &bytes, std::string &problem);
