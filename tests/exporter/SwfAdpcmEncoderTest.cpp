/*
 * Checks the SWF ADPCM encoder by decoding its output with the test reader. The packed size
 * follows from the code size and the packet count. Packets of 4096 samples per channel each start
 * on an exact sample. The reconstruction error stays under a per-code-size RMS bound, stereo is
 * interleaved, and unsupported layouts throw.
 */
#include "exporter/swf/SwfAdpcmEncoder.h"
#include "exporter/swf/SwfException.h"

#include "SwfReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Samples are interleaved, with sample i of channel c at index i * channels + c. Each channel's
// phase is shifted by c radians so the channels differ.
std::vector<int16_t> tone(size_t count, int channels) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<int16_t>(
                std::lround(10000 * std::sin(0.05 * static_cast<double>(i) + c))));
    return samples;
}

// Both vectors must be the same length; the callers assert that before calling.
double rmsError(const std::vector<int16_t> &a, const std::vector<int16_t> &b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * double(a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

TEST(SwfAdpcmEncoder, DecodesCloseToTheSamplesAtEveryCodeSize) {
    const std::vector<int16_t> samples = tone(10000, 1);
    const double allowed[] = {2500, 1200, 600, 300}; // 2 to 5 bits
    for (int bits = 2; bits <= 5; ++bits) {
        SCOPED_TRACE(bits);
        std::vector<uint8_t> data = SwfAdpcmEncoder::encode(samples, 1, bits);
        // Code size, then per packet 22 bits of start values and one code per further sample.
        size_t expectedBits = 2 + 3 * 22 + (10000 - 3) * static_cast<size_t>(bits);
        // 10000 samples make three packets. At 2 bits that is 2 + 66 + 19994 = 20062 bits, rounded
        // up to 2508 bytes.
        EXPECT_EQ(data.size(), (expectedBits + 7) / 8);
        std::vector<int16_t> decoded = swfread::decodeAdpcm(data, 1, 10000);
        ASSERT_EQ(decoded.size(), samples.size());
        // Each packet starts on the exact sample.
        EXPECT_EQ(decoded[0], samples[0]);
        EXPECT_EQ(decoded[4096], samples[4096]);
        EXPECT_EQ(decoded[8192], samples[8192]);
        EXPECT_LT(rmsError(decoded, samples), allowed[bits - 2]);
    }
}

TEST(SwfAdpcmEncoder, StereoChannelsAreInterleavedAndKeptApart) {
    const std::vector<int16_t> samples = tone(5000, 2);
    std::vector<uint8_t> data = SwfAdpcmEncoder::encode(samples, 2, 3);
    std::vector<int16_t> decoded = swfread::decodeAdpcm(data, 2, 5000);
    ASSERT_EQ(decoded.size(), samples.size());
    // Index 1 is the first sample of the second channel, and 2 * 4096 + 1 is where that channel's
    // second packet starts.
    EXPECT_EQ(decoded[1], samples[1]);
    EXPECT_EQ(decoded[2 * 4096 + 1], samples[2 * 4096 + 1]);
    EXPECT_LT(rmsError(decoded, samples), 1200);
}

TEST(SwfAdpcmEncoder, ExtremeSamplesStayInRange) {
    std::vector<int16_t> samples;
    for (int i = 0; i < 200; ++i)
        samples.push_back(i % 2 ? int16_t{32767} : int16_t{-32768});
    std::vector<int16_t> decoded =
        swfread::decodeAdpcm(SwfAdpcmEncoder::encode(samples, 1, 3), 1, 200);
    EXPECT_EQ(decoded.size(), 200u);
    EXPECT_EQ(decoded[0], -32768);
}

TEST(SwfAdpcmEncoder, RefusesUnsupportedLayouts) {
    // Three channels, 6-bit codes, and three samples that cannot split into two channels are all
    // refused.
    EXPECT_THROW(SwfAdpcmEncoder::encode({0, 0, 0}, 3, 3), SwfException);
    EXPECT_THROW(SwfAdpcmEncoder::encode({0, 0}, 1, 6), SwfException);
    EXPECT_THROW(SwfAdpcmEncoder::encode({0, 0, 0}, 2, 3), SwfException);
    // Empty mono input gives only the 2-bit code-size field, holding 1 for 3-bit codes,
    // zero-padded to one byte.
    EXPECT_EQ(SwfAdpcmEncoder::encode({}, 1, 3), std::vector<uint8_t>{0b01'000000});
}

} // namespace
