/*
 * Checks the zlib wrappers in platform. A repetitive sample must shrink, must compress to
 * identical bytes on each call, and must come back unchanged. Damaged, cut-short or wrongly sized
 * input must throw CompressError.
 */
#include "platform/Compress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// (i * 7) % 13 cycles through 13 values, so the 5000 bytes repeat with period 13 and give the
// compressor something to shrink.
Bytes sample() {
    Bytes data;
    for (int i = 0; i < 5000; ++i)
        data.push_back(static_cast<uint8_t>(i * 7 % 13));
    return data;
}

TEST(Compress, RoundTripsAndGivesTheSameBytesEachTime) {
    const Bytes data = sample();
    Bytes packed = platform::compressZlib(data.data(), data.size());
    EXPECT_LT(packed.size(), data.size());
    EXPECT_EQ(packed, platform::compressZlib(data.data(), data.size()));
    EXPECT_EQ(platform::decompressZlib(packed.data(), packed.size(), data.size()), data);

    // Even zero input bytes give a stream that decompresses back to nothing when 0 bytes are
    // expected.
    Bytes empty = platform::compressZlib(nullptr, 0);
    EXPECT_TRUE(platform::decompressZlib(empty.data(), empty.size(), 0).empty());
}

TEST(Compress, DamagedTruncatedOrOversizedStreamsAreRefused) {
    const Bytes data = sample();
    Bytes packed = platform::compressZlib(data.data(), data.size());

    Bytes damaged = packed;
    damaged[0] ^= 0xFF;
    EXPECT_THROW(platform::decompressZlib(damaged.data(), damaged.size(), data.size()),
                 platform::CompressError);
    EXPECT_THROW(platform::decompressZlib(packed.data(), packed.size() / 2, data.size()),
                 platform::CompressError);
    // The data is intact but the expected size is one short of its real length, and that must be
    // refused rather than cut.
    EXPECT_THROW(platform::decompressZlib(packed.data(), packed.size(), data.size() - 1),
                 platform::CompressError);
}

} // namespace
