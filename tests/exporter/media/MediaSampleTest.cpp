// The media sample of examples/ exported whole: no warnings, its picture embedded as it is, its
// badge as a bitmap with transparency, and its chime as a sound that decodes back close to the
// WAV file's samples.

#include "driver/DriverTestSupport.h"

#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/media/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace driver_test;

namespace {

constexpr uint16_t kDefineSound = 14;
constexpr uint16_t kDefineBitsJpeg2 = 21;
constexpr uint16_t kDefineButton2 = 34;
constexpr uint16_t kDefineBitsLossless2 = 36;

TEST(MediaSampleTest, ExportsWithoutWarningsAndItsChimeDecodesBack) {
    ScratchFolder folder;
    SwfProductionManager manager;
    const std::string media = KIVO_MEDIA_SAMPLE_FOLDER;
    ASSERT_EQ(exportDesignToSwf(media + "/media.kvd", folder.file("media.swf")), 0u);
    EXPECT_EQ(manager.warningCount(), 0);
    const swfread::Movie movie = swfread::readMovie(readFile(folder.file("media.swf")));

    std::vector<const swfread::Tag *> jpegs = tagsWithCode(movie.tags, kDefineBitsJpeg2);
    ASSERT_EQ(jpegs.size(), 1u);
    const std::vector<uint8_t> photo = readFile(media + "/images/photo.jpg");
    EXPECT_EQ(jpegs[0]->body.size(), 2 + 4 + photo.size() + 2);
    EXPECT_EQ(tagsWithCode(movie.tags, kDefineBitsLossless2).size(), 1u);
    EXPECT_EQ(tagsWithCode(movie.tags, kDefineButton2).size(), 1u) << "one button, two events";

    std::string problem;
    const std::optional<WavClip> chime = readWav(readFile(media + "/audio/chime.wav"), problem);
    ASSERT_TRUE(chime) << problem;
    std::vector<const swfread::Tag *> sounds = tagsWithCode(movie.tags, kDefineSound);
    ASSERT_EQ(sounds.size(), 1u);
    const swfread::Sound sound = swfread::decodeSound(*sounds[0]);
    EXPECT_EQ(sound.rate, 1) << "11025 Hz";
    ASSERT_EQ(sound.sampleCount, chime->frameCount());
    const std::vector<int16_t> decoded = swfread::decodeAdpcm(sound.data, 1, sound.sampleCount);
    ASSERT_EQ(decoded.size(), chime->samples.size());
    double sum = 0;
    for (size_t i = 0; i < decoded.size(); ++i)
        sum += std::pow(decoded[i] - chime->samples[i], 2);
    // The tone's amplitude is 12000; 3-bit codes follow it within a few per cent.
    EXPECT_LT(std::sqrt(sum / static_cast<double>(decoded.size())), 600);
}

} // namespace
