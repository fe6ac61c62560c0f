/*
 * Builds the movie's sound from a named WAV file in the constructor. The file is read through
 * MediaFileReader and parsed by readWav. An accepted clip is coded as ADPCM into a DefineSound
 * whose ownership passes to the movie, and definition keeps a pointer to it. An unusable clip gets
 * a DefineSound without samples instead.
 */
#include "exporter/media/WavSound.h"

#include "exporter/media/MediaFileReader.h"
#include "exporter/media/WavFile.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/swf/SwfAdpcmEncoder.h"
#include "exporter/swf/SwfDefineSound.h"
#include "exporter/swf/SwfMovie.h"

#include <memory>

WavSound::WavSound(const std::string &fileName, SwfMovie &movie, SwfExportHost &host)
    : SoundResource(fileName) {
    std::vector<uint8_t> bytes;
    if (!MediaFileReader::read(fileName, bytes)) {
        host.addWarning("Audio file: " + fileName +
                        " not found. Please create a .wav file of this name. You can use "
                        "Microsoft Sound Recorder to convert an existing .au or other format "
                        "sound to .wav (8bit, mono, 11,025Hz).");
        // Without the file, definition stays null and no tag is added.
        return;
    }
    std::string problem;
    std::optional<WavClip> clip = readWav(bytes, problem);
    if (!clip) {
        // The reason gets a final full stop so that the advice sentence after it reads on.
        if (!problem.empty() && problem.back() != '.')
            problem += '.';
        // The clip plays nothing, but every clip of the file still starts a sound of the movie.
        host.addNote("The audio clip " + fileName +
                     " stays silent in the exported .swf movie: " + problem +
                     " Save it as a .wav file of 8 or 16 bit PCM samples at 5,512, 11,025, "
                     "22,050 or 44,100Hz to hear it.\n");
        addSilentDefinition(movie);
        return;
    }
    SwfDefineSound::Description description;
    description.format = SwfDefineSound::Format::Adpcm;
    // readWav accepts only rates that soundRateCode maps, so the code here is 0 to 3.
    description.rate = static_cast<SwfDefineSound::Rate>(soundRateCode(clip->rate));
    description.sixteenBit = true;
    description.stereo = clip->channels == 2;
    // Samples per channel: 22050 interleaved stereo samples give 11025.
    description.sampleCount = clip->frameCount();
    auto sound = std::make_unique<SwfDefineSound>(
        description, SwfAdpcmEncoder::encode(clip->samples, clip->channels, kAdpcmBits));
    // Taken before the move; after it the movie owns the tag, and the pointer stays valid only
    // while the movie holds it.
    definition = sound.get();
    movie.add(std::move(sound));
}

// Only the format and a zero sample count are set; rate, sample size and channels keep the
// Description's defaults.
void WavSound::addSilentDefinition(SwfMovie &movie) {
    SwfDefineSound::Description description;
    description.format = SwfDefineSound::Format::Adpcm;
    description.sampleCount = 0;
    auto sound = std::make_unique<SwfDefineSound>(
        description, SwfAdpcmEncoder::encode(std::vector<int16_t>(), 1, kAdpcmBits));
    definition = sound.get();
    movie.add(std::move(sound));
}
