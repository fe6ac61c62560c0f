// The readers behind the image and audio exporters: the JPEG header scan, GIF images as palette
// bitmaps and WAV files, each against well-formed, refused and damaged files.

#include "media/MediaTestFiles.h"

#include "exporter/media/GifLossless.h"
#include "exporter/media/JpegHeaderScan.h"
#include "exporter/media/WavFile.h"

#include <gtest/gtest.h>

using namespace mediatest;

namespace {

// Marker segments around a frame header, built by hand.
std::vector<uint8_t> jpegSegments(const std::vector<std::vector<uint8_t>> &segments) {
    // Starts with FF D8, the JPEG start-of-image marker, followed by the segments in order with
    // nothing between them.
    std::vector<uint8_t> out{0xFF, 0xD8};
    for (const auto &segment : segments)
        out.insert(out.end(), segment.begin(), segment.end());
    return out;
}
// A comment segment whose length of 5 counts its own two length bytes plus the three letters.
const std::vector<uint8_t> kComment{0xFF, 0xFE, 0x00, 0x05, 'h', 'i', '!'};
// SOF0, 3 components, height 0x0102 = 258, width 0x0304 = 772.
const std::vector<uint8_t> kFrame{0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0x02, 0x03, 0x04, 0x03,
                                  1,    0x22, 0,    2,    0x11, 1,    3,    0x11, 1};
// A scan header of length 2 with no payload. A frame followed by this marker is answered as
// baseline.
const std::vector<uint8_t> kScan{0xFF, 0xDA, 0x00, 0x02};

struct JpegCase {
    const char *name;
    std::vector<uint8_t> bytes;
    int answer;
    int32_t width;
    int32_t height;
};

TEST(JpegHeaderScanTest, AnswersEncodingAndSizeOrStopsInsideDamagedFiles) {
    std::vector<uint8_t> truncated = jpegOfColour(40, 30, 10, 20, 30);
    truncated.resize(30);
    // An APP0 segment claims length 1, below the two bytes its length field alone takes.
    std::vector<uint8_t> shortSegment = jpegSegments({{0xFF, 0xE0, 0x00, 0x01}, kFrame, kScan});
    std::vector<uint8_t> bogusFrame = kFrame;
    // Length 18, where 3 components need 8 + 3 × 3 = 17.
    bogusFrame[3] = 0x12;
    // Claims 65535 bytes when only one byte follows.
    std::vector<uint8_t> hugeSkip = jpegSegments({{0xFF, 0xE1, 0xFF, 0xFF, 0x00}});
    // An end of image before any frame counts as baseline with size 0 × 0. A frame header followed
    // by the end of the file reports its size but is malformed.
    const JpegCase cases[] = {
        {"baseline from the encoder", jpegOfColour(40, 30, 10, 20, 30), kJpegBaseline, 40, 30},
        {"progressive from the encoder", jpegOfColour(40, 30, 10, 20, 30, true), kJpegProgressive,
         40, 30},
        {"comment before the frame header", jpegSegments({kComment, kFrame, kScan}), kJpegBaseline,
         772, 258},
        {"fill bytes before a marker", jpegSegments({{0xFF, 0xFF, 0xFF}, kFrame, kScan}),
         kJpegBaseline, 772, 258},
        {"end of image before any frame", jpegSegments({{0xFF, 0xD9}}), kJpegBaseline, 0, 0},
        {"not a JPEG file", {'G', 'I', 'F', '8', '9', 'a'}, kJpegMalformed, 0, 0},
        {"empty", {}, kJpegMalformed, 0, 0},
        {"segment length below 2", shortSegment, kJpegMalformed, 0, 0},
        {"frame header length not 8 + 3c", jpegSegments({bogusFrame, kScan}), kJpegMalformed, 0, 0},
        {"segment longer than the file", hugeSkip, kJpegMalformed, 0, 0},
        {"truncated after the frame header", jpegSegments({kFrame}), kJpegMalformed, 772, 258},
        {"truncated encoder output", truncated, kJpegMalformed, 0, 0},
    };
    for (const JpegCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at -1 shows that the scan writes both sizes on every path shown, and 0 when no
        // frame header was read.
        int32_t width = -1;
        int32_t height = -1;
        std::string problem;
        EXPECT_EQ(scanJpegHeader(c.bytes, false, width, height, &problem), c.answer);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // A problem text is given exactly when the answer is malformed.
        EXPECT_EQ(problem.empty(), c.answer != kJpegMalformed) << problem;
    }
}

TEST(GifLosslessTest, TableEndsAtTheHighestUsedIndexAndUnusedEntriesAreBlack) {
    // Six colours used of a map of eight; entry 3 is in the map but unused.
    const std::vector<uint8_t> map{10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42,
                                   50, 51, 52, 60, 61, 62, 70, 71, 72, 80, 81, 82};
    // The pixels use indices 0, 1, 2, 4 and 5, but not 3, 6 or 7.
    const std::vector<uint8_t> pixels{0, 1, 2, 4, 5, 0, 1, 2, 4, 5};
    std::vector<uint8_t> file = platform::writeGif(gifImage(10, 1, map, pixels), 8);
    std::optional<GifLossless> gif = readGifForLossless(file);
    ASSERT_TRUE(gif);
    // The table keeps six entries, up to the highest used index 5. Entries 6 and 7 are dropped,
    // and entry 3 stays but is zeroed.
    EXPECT_EQ(gif->tableSize, 6);
    EXPECT_FALSE(gif->hasAlpha);
    const std::vector<uint8_t> table{10, 11, 12, 20, 21, 22, 30, 31, 32,
                                     0,  0,  0,  50, 51, 52, 60, 61, 62};
    EXPECT_EQ(gif->table, table);
    // Width 10: rows of 12 bytes.
    EXPECT_EQ(gif->stride, 12);
    std::vector<uint8_t> row = pixels;
    // The two padding bytes of the row are zero.
    row.resize(12, 0);
    EXPECT_EQ(gif->rows, row);
}

TEST(GifLosslessTest, TransparencyOnlyWhenTheTransparentColourIsUsed) {
    // The map entries are red, blue, a grey of 9 and a grey of 8.
    const std::vector<uint8_t> map{255, 0, 0, 0, 0, 255, 9, 9, 9, 8, 8, 8};
    const struct {
        const char *name;
        int transparent;
        std::vector<uint8_t> pixels;
        bool alpha;
        std::vector<uint8_t> table;
    } cases[] = {
        {"used transparent index", 1, {0, 1, 1, 0}, true, {255, 0, 0, 255, 0, 0, 0, 0}},
        {"unused transparent index", 3, {0, 1, 1, 0}, false, {255, 0, 0, 0, 0, 255}},
        {"no transparent index", -1, {2, 2, 2, 2}, false, {0, 0, 0, 0, 0, 0, 9, 9, 9}},
    };
    // A used transparent index 1 becomes 0,0,0,0 in a four-byte table. An unused transparent index
    // 3 changes nothing. Without transparency, the unused entries 0 and 1 below the used index 2
    // come out black.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<GifLossless> gif =
            readGifForLossless(platform::writeGif(gifImage(2, 2, map, c.pixels, c.transparent), 4));
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->hasAlpha, c.alpha);
        EXPECT_EQ(gif->table, c.table);
    }
}

TEST(GifLosslessTest, InterlacedRowsComeOutTopToBottom) {
    // Row r is filled with colour index r, so each output row shows which row it came from.
    const int height = 11;
    std::vector<uint8_t> map;
    for (int i = 0; i < 16; ++i)
        map.insert(map.end(), {static_cast<uint8_t>(i), 0, 0});
    std::vector<uint8_t> pixels;
    for (int r = 0; r < height; ++r)
        pixels.insert(pixels.end(), 4, static_cast<uint8_t>(r));
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        std::optional<GifLossless> gif = readGifForLossless(
            platform::writeGif(gifImage(4, height, map, pixels, -1, interlaced), 16));
        ASSERT_TRUE(gif);
        // Width 4 needs no padding, so the rows must equal the pixel list in order.
        EXPECT_EQ(gif->rows, pixels);
    }
}

TEST(GifLosslessTest, AnimatedDamagedAndForeignFilesAreRefused) {
    const std::vector<uint8_t> map{0, 0, 0, 255, 255, 255};
    const platform::GifImage image = gifImage(3, 3, map, std::vector<uint8_t>(9, 1));
    std::vector<uint8_t> truncated = platform::writeGif(image, 2);
    truncated.resize(truncated.size() - 6);
    const struct {
        const char *name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"two frames", platform::writeGif(image, 2, 2)},
        {"truncated", truncated},
        {"a JPEG", jpegOfColour(4, 4, 1, 2, 3)},
        {"header only", {'G', 'I', 'F', '8', '9', 'a'}},
    };
    // The same image as a single, complete frame is accepted, so each refusal below comes from its
    // own change.
    ASSERT_TRUE(readGifForLossless(platform::writeGif(image, 2)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_FALSE(readGifForLossless(c.bytes, &problem));
        // Every refusal must give a reason.
        EXPECT_FALSE(problem.empty());
    }
}

TEST(WavFileTest, AcceptsPcmAtTheFourRatesAndWidensEightBitSamples) {
    std::string problem;
    // 8-bit samples are unsigned and are widened as (v - 128) × 256: 0 gives -32768, 128 gives 0,
    // 255 gives 32512 and 64 gives -16384.
    std::optional<WavClip> eight = readWav(wavFile({1, 1, 5512, 8}, {0, 128, 255, 64}), problem);
    ASSERT_TRUE(eight) << problem;
    EXPECT_EQ(eight->rate, 5512);
    EXPECT_EQ(eight->samples, (std::vector<int16_t>{-32768, 0, 32512, -16384}));

    // Stereo: a trailing half frame is dropped.
    std::vector<uint8_t> data = pcm16({100, -100, 2000, -2000});
    // One extra byte, less than a stereo frame of two 16-bit samples.
    data.push_back(7);
    std::optional<WavClip> stereo = readWav(wavFile({1, 2, 44100, 16}, data), problem);
    ASSERT_TRUE(stereo) << problem;
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->frameCount(), 2u);
    EXPECT_EQ(stereo->samples, (std::vector<int16_t>{100, -100, 2000, -2000}));
    for (uint32_t rate : {5512u, 11025u, 22050u, 44100u}) {
        SCOPED_TRACE(rate);
        EXPECT_TRUE(readWav(wavFile({1, 1, rate, 16}, pcm16({1})), problem));
        // Each accepted rate also has a rate code of 0 or more.
        EXPECT_GE(soundRateCode(static_cast<int32_t>(rate)), 0);
    }
}

TEST(WavFileTest, RefusesWhatTheMovieCannotPlayWithAReason) {
    std::vector<uint8_t> foreign = wavFile({}, pcm16({1, 2}));
    // Byte 8 of a RIFF file starts its form type, so the header no longer names WAVE.
    foreign[8] = 'X';
    const std::vector<uint8_t> whole = wavFile({}, pcm16({1, 2}));
    const struct {
        const char *name;
        std::vector<uint8_t> bytes;
        const char *reason;
    } cases[] = {
        {"8000 Hz", wavFile({1, 1, 8000, 16}, pcm16({1})), "8000 Hz"},
        {"11000 Hz", wavFile({1, 1, 11000, 16}, pcm16({1})), "11000 Hz"},
        {"zero channels", wavFile({1, 0, 11025, 16}, pcm16({1})), "0 channels"},
        {"three channels", wavFile({1, 3, 11025, 16}, pcm16({1, 2, 3})), "3 channels"},
        {"24-bit samples", wavFile({1, 1, 11025, 24}, {1, 2, 3}),
         "Only 8 bit or 16 bit formats are supported"},
        {"not PCM", wavFile({3, 1, 11025, 16}, pcm16({1})), "PCM"},
        {"data length past the end", wavFile({}, pcm16({1, 2}), 4000), "more bytes"},
        {"not a WAVE file", foreign, "RIFF WAVE"},
        {"no data chunk", std::vector<uint8_t>(whole.begin(), whole.begin() + 36), "no data chunk"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_FALSE(readWav(c.bytes, problem));
        // Only a key phrase of the reason is matched, not the whole text.
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
}

} // namespace
