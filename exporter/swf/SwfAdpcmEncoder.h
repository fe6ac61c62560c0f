#pragma once
// The movie's ADPCM sound coding: a 2-bit code size field, then packets of 4096 samples per
// channel: each channel's first sample (16 bits) and step index (6 bits), then 4095 codes per
// channel, interleaved left and right. Codes are 2 to 5 bits wide; the last packet may be short.
// The encoder follows the decoder's state sample by sample, so errors do not add up.

#include <cstdint>
#include <vector>

class SwfAdpcmEncoder {
public:
    static constexpr int kSamplesPerPacket = 4096;

    // samples: 16-bit samples, interleaved when there are two channels. channels 1 or 2 and
    // codeBits 2 to 5, else SwfException; a sample count that does not divide by the channel
    // count is refused too.
    static std::vector<uint8_t> encode(const std::vector<int16_t> &samples, int channels,
                                       int codeBits);

    // The decoder's step sizes and index changes, shared with whoever must decode.
    static const int16_t *stepSizes(); // 89 entries
    static int indexChange(int codeBits, uint32_t magnitude);
    // One decoding step: updates the predicted sample and step index for a code.
    static void decodeStep(int codeBits, uint32_t code, int32_t &predicted, int32_t &index);
};
