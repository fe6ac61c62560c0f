#pragma once
// The exporter of an audio clip (a MediaActor with its audio flag). It shows nothing: instead of
// placements it writes a StartSound into its parent's sprite whenever the clip's play state
// changes (start once, start looping, stop). Every clip naming the same WAV file shares one
// DefineSound of the movie (SwfExportSession::soundFor).

#include "exporter/run/ElementExporter.h"

#include <cstdint>
#include <string>

class AudioExporter : public ElementExporter {
public:
    // A play state that no action sets: the state remembered before an event timeline, so that
    // only a script that sets a state writes a StartSound there.
    static constexpr int8_t kNoState = 3;
    // Repeats of a looping clip.
    static constexpr uint16_t kLoopCount = 65535;

    explicit AudioExporter(Actor *element);

    void define(int32_t depth) override;
    void beginEventCapture() override;
    // A StartSound when the play state differs from the one last written; nothing without a
    // sound. A first placement compares against stop.
    std::unique_ptr<SwfControlTag> makePlaceObject(bool first) override;

    // The WAV file a stored media name plays: "\" and "/" both separate folders, the drive and
    // the extension are dropped: "audio\bell.au" plays "audio\bell.wav".
    static std::string soundFileName(const std::string &mediaName);

    int8_t getLastState() const { return lastState; }

private:
    int8_t lastState = 0;
};
