#pragma once
// A sound made from a WAV file: the constructor reads the file (inside the design's folder),
// codes its samples as 3-bit ADPCM and adds the DefineSound to the movie's own tag list. A file
// that is missing or that the movie cannot play records one warning and leaves the sound without
// definition.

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
};
