/*
 * Encodes 16-bit PCM as ADPCM by running the decoder's own step on every chosen code, so the
 * encoder's state always equals what the decoder will rebuild. encode writes the code-size field,
 * then each packet: for every channel, its raw first sample and current step index, then one code
 * per channel for each remaining frame. encodeSample picks each code greedily, and decodeStep
 * updates the prediction and step index from it. The step index carries over between packets; the
 * prediction restarts at each packet's first sample.
 */
#include "exporter/swf/SwfAdpcmEncoder.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfRange.h"

#include <algorithm>

namespace {
// Step size for each step index 0 to 88, read by decodeStep and by encodeSample.
const int16_t kStepSizes[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Index change per magnitude, the code without its sign bit, for each code width; each table has
// 2^(codeBits-1) entries.
const int kIndexChange2[] = {-1, 2};
const int kIndexChange3[] = {-1, -1, 2, 4};
const int kIndexChange4[] = {-1, -1, -1, -1, 2, 4, 6, 8};
const int kIndexChange5[] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};

const int kLastIndex = 88;

int32_t clampSample(int32_t value) { return std::clamp(value, int32_t{-32768}, int32_t{32767}); }

struct ChannelState {
    int32_t predicted = 0;
    int32_t index = 0;
};

// Chooses the code whose decoded value comes closest from below in magnitude, bit by bit, as
// the decoder will rebuild it.
uint32_t encodeSample(int codeBits, int32_t target, ChannelState &state) {
    // Example, 4-bit codes with step 16 and a difference of -20: the sign bit 8 is set; 20 >= 16
    // sets bit 4 and leaves 4; 4 < 8 skips bit 2; 4 >= 4 sets bit 1. The code is 13.
    const uint32_t signBit = 1u << (codeBits - 1);
    int32_t difference = target - state.predicted;
    uint32_t code = 0;
    if (difference < 0) {
        code = signBit;
        difference = -difference;
    }
    int32_t part = SwfAdpcmEncoder::stepSizes()[state.index];
    for (uint32_t mask = signBit >> 1; mask != 0; mask >>= 1) {
        if (difference >= part) {
            code |= mask;
            difference -= part;
        }
        part >>= 1;
    }
    // The decoded value, not the target, becomes the next prediction, so rounding errors do not
    // accumulate.
    SwfAdpcmEncoder::decodeStep(codeBits, code, state.predicted, state.index);
    return code;
}
} // namespace

const int16_t *SwfAdpcmEncoder::stepSizes() { return kStepSizes; }

int SwfAdpcmEncoder::indexChange(int codeBits, uint32_t magnitude) {
    switch (codeBits) {
    case 2:
        return kIndexChange2[magnitude];
    case 3:
        return kIndexChange3[magnitude];
    case 4:
        return kIndexChange4[magnitude];
    default:
        // Widths of 5 land here; encode admits only widths 2 to 5.
        return kIndexChange5[magnitude];
    }
}

void SwfAdpcmEncoder::decodeStep(int codeBits, uint32_t code, int32_t &predicted, int32_t &index) {
    const uint32_t signBit = 1u << (codeBits - 1);
    const uint32_t magnitude = code & (signBit - 1);
    int32_t step = kStepSizes[index];
    // Starts from a fraction of the step and adds step, step/2 and so on per magnitude bit; for
    // code 13 with step 16 that is 2 + 16 + 4 = 22, subtracted because the sign bit is set.
    int32_t change = step >> (codeBits - 1);
    int32_t part = step;
    for (uint32_t mask = signBit >> 1; mask != 0; mask >>= 1) {
        if (magnitude & mask)
            change += part;
        part >>= 1;
    }
    predicted = clampSample((code & signBit) ? predicted - change : predicted + change);
    // The index stays within the 89-entry table.
    index = std::clamp(index + indexChange(codeBits, magnitude), 0, kLastIndex);
}

std::vector<uint8_t> SwfAdpcmEncoder::encode(const std::vector<int16_t> &samples, int channels,
                                             int codeBits) {
    SwfRange::require(channels, 1, 2, "sound channel count");
    SwfRange::require(codeBits, 2, 5, "ADPCM code size");
    // Only two channels can fail this, since any count divides by 1.
    if (samples.size() % static_cast<size_t>(channels) != 0)
        throw SwfException("A stereo sound has an odd number of samples.");
    const size_t frames = samples.size() / static_cast<size_t>(channels);

    SwfBitWriter out;
    out.writeUnsignedBits(static_cast<uint32_t>(codeBits - 2), 2);
    ChannelState state[2];
    // Each packet spans up to 4096 frames, its first written raw, so it holds at most 4095 codes
    // per channel.
    for (size_t first = 0; first < frames; first += kSamplesPerPacket) {
        for (int c = 0; c < channels; ++c) {
            int16_t sample = samples[first * channels + c];
            // The prediction restarts at the raw sample, while the step index keeps its value from
            // the previous packet.
            state[c].predicted = sample;
            out.writeSignedBits(sample, 16);
            out.writeUnsignedBits(static_cast<uint32_t>(state[c].index), 6);
        }
        size_t end = std::min(frames, first + kSamplesPerPacket);
        for (size_t frame = first + 1; frame < end; ++frame)
            for (int c = 0; c < channels; ++c)
                out.writeUnsignedBits(
                    encodeSample(codeBits, samples[frame * channels + c], state[c]), codeBits);
    }
    // Zero bits pad the final byte.
    out.align();
    return out.bytes();
}
