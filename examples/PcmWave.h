#pragma once
// The bytes of a 16-bit PCM RIFF WAVE file, for the programs that make sample designs with sound.

#include <cstdint>
#include <vector>

namespace examples {

// `samples` holds the frames one after the other, `channels` values a frame.
inline std::vector<uint8_t> pcmWave(uint32_t rate, uint16_t channels,
                                    const std::vector<int16_t> &samples) {
    std::vector<uint8_t> out;
    auto put16 = [&out](uint32_t value) {
        out.push_back(static_cast<uint8_t>(value));
        out.push_back(static_cast<uint8_t>(value >> 8));
    };
    auto put32 = [&put16](uint32_t value) {
        put16(value & 0xFFFF);
        put16(value >> 16);
    };
    const uint32_t frameBytes = 2u * channels;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1); // PCM
    put16(channels);
    put32(rate);              // samples per second
    put32(rate * frameBytes); // bytes per second
    put16(frameBytes);        // bytes per sample frame
    put16(16);                // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(dataBytes);
    for (int16_t sample : samples)
        put16(static_cast<uint16_t>(sample));
    return out;
}

} // namespace examples
