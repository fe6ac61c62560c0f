// Audio clips exported from saved designs: each WAV file once as an ADPCM DefineSound that
// decodes back close to its samples, StartSound tags whenever a clip's play state changes, one
// warning for a file that is missing, and for a file the movie cannot play a sound without
// samples and one note.

#include "driver/DriverTestSupport.h"
#include "media/MediaTestFiles.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/Layer.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/media/AudioExporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

using namespace driver_test;
using namespace mediatest;

namespace {

// Checks how audio clips in a saved design come out in the exported SWF movie. WAV data is built
// in memory by the mediatest helpers, written into the scratch folder's audio directory, and the
// design is exported through the fixture. everywhere then gathers DefineSound and StartSound tags
// from the top-level list and, recursively, from every sprite. The tests decode them to compare
// formats, sample counts, ADPCM data, play flags, warnings and notes; one test runs the pextor
// program itself, and the last checks how stored names map to WAV file names.
constexpr uint16_t kDefineSound = 14;
constexpr uint16_t kStartSound = 15;
constexpr uint16_t kDefineSprite = 39;

MediaActor *addClip(Production &production, const std::string &name) {
    // Clips are given by stored file name; the name's extension and slashes may differ from the
    // WAV on disk.
    auto *clip = new MediaActor(name, "", 0, 0, false, 0, 0, 10, 10, true);
    production.sceneAt(0)->getMainLayer()->appendChild(clip);
    return clip;
}

// Every tag of the code in the movie's list and, in order, inside its sprites.
void collect(const std::vector<swfread::Tag> &tags, uint16_t code,
             std::vector<const swfread::Tag *> &found) {
    for (const swfread::Tag &tag : tags) {
        if (tag.code == code)
            found.push_back(&tag);
        // Recursion runs into nested sprites, so tags are found in order at any depth.
        if (tag.code == kDefineSprite)
            collect(tag.spriteTags, code, found);
    }
}
std::vector<const swfread::Tag *> everywhere(const swfread::Movie &movie, uint16_t code) {
    std::vector<const swfread::Tag *> found;
    collect(movie.tags, code, found);
    return found;
}

std::vector<int16_t> tone(size_t count, int channels) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<int16_t>(
                std::lround(8000 * std::sin(0.07 * static_cast<double>(i) + c))));
    return samples;
}

// 8-bit unsigned samples of a tone, and the same as the 16-bit values they stand for.
std::vector<uint8_t> tone8(size_t count) {
    std::vector<uint8_t> samples;
    for (size_t i = 0; i < count; ++i)
        samples.push_back(
            static_cast<uint8_t>(128 + std::lround(60 * std::sin(0.05 * static_cast<double>(i)))));
    return samples;
}
std::vector<int16_t> widened(const std::vector<uint8_t> &samples) {
    std::vector<int16_t> out;
    for (uint8_t sample : samples)
        out.push_back(static_cast<int16_t>((sample - 128) * 256));
    return out;
}

class AudioExporterTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    SwfProductionManager manager;

    // Each test writes its WAV files under audio, so the directory must exist before writeFile.
    void SetUp() override { std::filesystem::create_directories(folder.file("audio")); }

    swfread::Movie exportDesign(const std::function<void(Production &)> &fill) {
        const std::string design = folder.file("sound.kvd");
        saveDesign(design, [&](Production &production) {
            production.sceneAt(0)->setDuration(400);
            fill(production);
        });
        const std::string movie = folder.file("sound.swf");
        // EXPECT instead of ASSERT because gtest's ASSERT macros can only be used in functions
        // returning void, and this one returns the movie.
        EXPECT_EQ(exportDesignToSwf(design, movie) & 8u, 0u);
        return swfread::readMovie(readFile(movie));
    }
};

TEST_F(AudioExporterTest, WavSamplesDecodeBackFromTheMoviesSound) {
    const struct {
        const char *name;
        WavHeader header;
        std::vector<int16_t> samples; // what the file holds, as 16-bit values
        std::vector<uint8_t> data;
        uint8_t rateCode;
        double allowedRms;
    } cases[] = {
        {"16-bit mono at 11025 Hz", {1, 1, 11025, 16}, tone(6000, 1), pcm16(tone(6000, 1)), 1, 400},
        {"16-bit stereo at 44100 Hz",
         {1, 2, 44100, 16},
         tone(5000, 2),
         pcm16(tone(5000, 2)),
         3,
         400},
        {"8-bit mono at 5512 Hz", {1, 1, 5512, 8}, widened(tone8(3000)), tone8(3000), 0, 600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder.file("audio/clip.wav"), wavFile(c.header, c.data));
        const swfread::Movie movie =
            exportDesign([](Production &production) { addClip(production, "audio/clip.au"); });
        EXPECT_EQ(manager.warningCount(), 0);
        std::vector<const swfread::Tag *> sounds = everywhere(movie, kDefineSound);
        ASSERT_EQ(sounds.size(), 1u);
        const swfread::Sound sound = swfread::decodeSound(*sounds[0]);
        EXPECT_EQ(sound.format, 1) << "ADPCM";
        EXPECT_EQ(sound.rate, c.rateCode);
        // The sound is marked 16-bit even for the 8-bit source, which is why the 8-bit samples are
        // compared widened.
        EXPECT_TRUE(sound.sixteenBit);
        EXPECT_EQ(sound.stereo, c.header.channels == 2);
        // sampleCount counts frames, not single samples: 5000 stereo frames hold 10000 values.
        const uint32_t frames = static_cast<uint32_t>(c.samples.size() / c.header.channels);
        EXPECT_EQ(sound.sampleCount, frames);
        ASSERT_FALSE(sound.data.empty());
        EXPECT_EQ(sound.data[0] >> 6, 1) << "3-bit codes";
        const std::vector<int16_t> decoded =
            swfread::decodeAdpcm(sound.data, c.header.channels, frames);
        ASSERT_EQ(decoded.size(), c.samples.size());
        double sum = 0;
        for (size_t i = 0; i < decoded.size(); ++i)
            sum += std::pow(decoded[i] - c.samples[i], 2);
        EXPECT_LT(std::sqrt(sum / static_cast<double>(decoded.size())), c.allowedRms);
        // The manager's production is set to nullptr before the next case exports the rewritten
        // file.
        manager.setProduction(nullptr);
    }
}

TEST_F(AudioExporterTest, ClipsOfOneFileShareOneSoundAndAMissingFileIsReportedOnce) {
    writeFile(folder.file("audio/bell.wav"), wavFile({}, pcm16(tone(100, 1))));
    const swfread::Movie movie = exportDesign([](Production &production) {
        addClip(production, "audio/bell.au");
        // Forward and back slashes name the same file, so these two clips share bell.wav's sound.
        addClip(production, "audio\\bell.au");
        for (int i = 0; i < 3; ++i)
            addClip(production, "audio/gone.au");
        // With the drive dropped, the name becomes \audio\bell.wav, which is not found, so it gets
        // its own warning.
        addClip(production, "C:\\audio\\bell.au");
    });
    EXPECT_EQ(everywhere(movie, kDefineSound).size(), 1u);
    const std::vector<std::string> expected = {
        "Audio file: audio\\gone.wav not found. Please create a .wav file of this name. You can "
        "use Microsoft Sound Recorder to convert an existing .au or other format sound to .wav "
        "(8bit, mono, 11,025Hz).",
        "Audio file: \\audio\\bell.wav not found. Please create a .wav file of this name. You can "
        "use Microsoft Sound Recorder to convert an existing .au or other format sound to .wav "
        "(8bit, mono, 11,025Hz)."};
    // The three gone clips give one warning between them, and the warnings follow the order of the
    // clips.
    EXPECT_EQ(manager.getWarnings(), expected);
    // The two clips of bell.wav start once each; the missing ones stay silent.
    EXPECT_EQ(everywhere(movie, kStartSound).size(), 2u);
}

TEST_F(AudioExporterTest, PlayStateChangesBecomeStartSounds) {
    writeFile(folder.file("audio/bell.wav"), wavFile({}, pcm16(tone(100, 1))));
    const swfread::Movie movie = exportDesign([](Production &production) {
        MediaActor *clip = addClip(production, "audio/bell.wav");
        // All three changes run at start of scene, at 100, 200 and 300 ms. Before them the clip
        // plays from its own start.
        for (auto [ms, state] : {std::pair{100, MediaActor::kStop},
                                 {200, MediaActor::kLoop},
                                 {300, MediaActor::kLoop}}) {
            auto *action = new ActionScript(ActionKind::AudioState);
            action->setPlayState(state);
            action->setTarget(clip);
            action->setStartTime(ms);
            ASSERT_TRUE(clip->addScript(TriggerEvent::StartOfScene, action));
        }
    });
    EXPECT_EQ(manager.warningCount(), 0);
    std::vector<const swfread::Tag *> sounds = everywhere(movie, kDefineSound);
    ASSERT_EQ(sounds.size(), 1u);
    const uint16_t id = swfread::decodeSound(*sounds[0]).id;
    std::vector<const swfread::Tag *> starts = everywhere(movie, kStartSound);
    ASSERT_EQ(starts.size(), 3u) << "single play, stop, loop; the repeated loop writes nothing";
    const struct {
        bool stop, noMultiple, loops;
    } expected[] = {{false, true, false}, {true, false, false}, {false, true, true}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const swfread::StartSound start = swfread::decodeStartSound(*starts[i]);
        EXPECT_EQ(start.id, id);
        EXPECT_EQ(start.syncStop, expected[i].stop);
        EXPECT_EQ(start.syncNoMultiple, expected[i].noMultiple);
        EXPECT_EQ(start.hasLoops, expected[i].loops);
        if (expected[i].loops) {
            // 65535, the largest 16-bit count, is the loop count written for looping.
            EXPECT_EQ(start.loopCount, 65535);
        }
        EXPECT_FALSE(start.hasEnvelope || start.hasInPoint || start.hasOutPoint);
    }
}

// A file the movie cannot play is no warning: the movie is delivered, the clips of the file start
// a sound without samples, and one note names the file and why it is silent.
TEST_F(AudioExporterTest, AWavTheMovieCannotPlayGivesASilentSoundAndANoteButNoWarning) {
    std::vector<uint8_t> notRiff = wavFile({}, pcm16(tone(100, 1)));
    // Changing the first byte breaks the RIFF tag while the rest of the file stays a valid WAV.
    notRiff[0] = 'X';
    const struct {
        const char *name;
        std::vector<uint8_t> file;
        const char *why;
    } cases[] = {
        {"48 kHz", wavFile({1, 1, 48000, 16}, pcm16(tone(100, 1))), "48000 Hz"},
        {"8 kHz", wavFile({1, 1, 8000, 16}, pcm16(tone(100, 1))), "8000 Hz"},
        {"not a RIFF file", notRiff, "not a RIFF WAVE file"},
        {"compressed samples", wavFile({2, 1, 11025, 4}, std::vector<uint8_t>(64, 0x11)),
         "does not hold PCM samples"},
        {"24-bit samples", wavFile({1, 1, 11025, 24}, std::vector<uint8_t>(60, 0)),
         "Only 8 bit or 16 bit formats are supported."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder.file("audio/odd.wav"), c.file);
        const swfread::Movie movie = exportDesign([](Production &production) {
            addClip(production, "audio/odd.wav");
            // odd.wav and odd.au map to the same file, so one sound and one note cover both clips.
            addClip(production, "audio/odd.au");
        });
        EXPECT_EQ(manager.warningCount(), 0);
        ASSERT_EQ(manager.getNotes().size(), 1u);
        const std::string &note = manager.getNotes()[0];
        // The note names the file with back slashes, as soundFileName writes it.
        EXPECT_NE(note.find("audio\\odd.wav stays silent"), std::string::npos) << note;
        EXPECT_NE(note.find(c.why), std::string::npos) << note;
        std::vector<const swfread::Tag *> sounds = everywhere(movie, kDefineSound);
        ASSERT_EQ(sounds.size(), 1u);
        const swfread::Sound sound = swfread::decodeSound(*sounds[0]);
        EXPECT_EQ(sound.sampleCount, 0u);
        EXPECT_EQ(sound.format, 1) << "ADPCM";
        std::vector<const swfread::Tag *> starts = everywhere(movie, kStartSound);
        // Both clips start the one silent sound, with the same id.
        ASSERT_EQ(starts.size(), 2u) << "each clip still starts its sound";
        for (const swfread::Tag *start : starts)
            EXPECT_EQ(swfread::decodeStartSound(*start).id, sound.id);
        manager.setProduction(nullptr);
    }
}

#ifdef KIVO_PEXTOR_PATH
// pextor itself: a WAV it cannot play leaves exit code 0, the movie and a note on standard error;
// a missing one is the warning that keeps the movie back.
TEST_F(AudioExporterTest, TheProgramDeliversAMovieWithASilentClipButNotWithAMissingOne) {
    // A stereo file at 48 kHz: a rate the movie cannot play, not a missing file.
    writeFile(folder.file("audio/studio.wav"), wavFile({1, 2, 48000, 16}, pcm16(tone(480, 2))));
    const struct {
        const char *name;
        const char *clip;
        int exitCode;
        bool movie;
        const char *stderrHas;
        const char *warningsHave;
    } cases[] = {
        {"48 kHz", "audio/studio.wav", 0, true,
         "pextor: note: The audio clip audio\\studio.wav stays silent in the exported .swf movie: "
         "Its sample rate of 48000 Hz",
         nullptr},
        {"missing", "audio/gone.wav", 2, false, "Audio file: audio\\gone.wav not found.",
         "Audio file: audio\\gone.wav not found. Please create a .wav file of this name."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string design = folder.file("sound.kvd");
        saveDesign(design, [&](Production &production) {
            production.sceneAt(0)->setDuration(400);
            addClip(production, c.clip);
        });
        const std::string movie = folder.file("sound.swf");
        const std::string errors = folder.file("stderr.txt");
        // The movie is removed before each case so fileExists shows what this run wrote.
        std::filesystem::remove(movie);
        // Without a display the warnings go to standard error instead of a window.
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY \"") +
                                    KIVO_PEXTOR_PATH + "\" -e \"" + design + "\" \"" + movie +
                                    "\" 2>\"" + errors + "\"";
        // On POSIX, std::system returns a wait status, which WIFEXITED and WEXITSTATUS from
        // sys/wait.h decode.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        EXPECT_EQ(fileExists(movie), c.movie);
        EXPECT_NE(readText(errors).find(c.stderrHas), std::string::npos) << readText(errors);
        const std::string warnings = folder.file("swf_export_warnings.txt");
        // The warnings file exists only in the missing case, since a silent clip gives a note and
        // no warning.
        EXPECT_EQ(fileExists(warnings), c.warningsHave != nullptr);
        if (c.warningsHave) {
            EXPECT_NE(readText(warnings).find(c.warningsHave), std::string::npos);
        }
        if (c.movie) {
            const swfread::Movie written = swfread::readMovie(readFile(movie));
            // A silent clip still leaves one DefineSound in the delivered movie.
            EXPECT_EQ(everywhere(written, kDefineSound).size(), 1u);
        }
    }
}
#endif

TEST(AudioSoundFileNameTest, DriveAndExtensionAreDroppedAndWavAdded) {
    const struct {
        const char *stored;
        const char *played;
    } cases[] = {
        {"audio\\bell.au", "audio\\bell.wav"}, {"audio/bell.au", "audio\\bell.wav"},
        {"C:\\snd\\x.au", "\\snd\\x.wav"},     {"bell", "bell.wav"},
        {"a.b/c.wav", "a.b\\c.wav"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(AudioExporter::soundFileName(c.stored), c.played);
    }
}

} // namespace
