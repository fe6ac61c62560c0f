#pragma once
// A sound made from a WAV file: the constructor reads the file (inside the design's folder),
// codes its samples as 3-bit ADPCM and adds the DefineSound to the movie's own tag list. A file
// that is missing records one warning and leaves the sound without definition. A file the movie
// cannot play (not a RIFF WAVE file of 8 or 16 bit PCM samples in one or two channels, or at a
// rate the movie does not take) gets a DefineSound without samples and one note saying why.

#include "exporter/media/SoundResource.h"

class SwfExportHost;
class SwfMovie;

class WavSound : public SoundResource {
public:
    static constexpr int16_t classId = 12444;
    // ADPCM code size of the movie's sounds (bits per sample).
    static constexpr int kAdpcmBits = 3;

    WavSound(const std::string &fileName, SwfMovie &movie, SwfExportHost &host);
    explicit WavSound(ObjInputStream &in) : SoundResource(in) {}

    int16_t getClassId() const override { return classId; }

private:
    // A DefineSound of no samples, added to the movie.
    void addSilentDefinition(SwfMovie &movie);
};
