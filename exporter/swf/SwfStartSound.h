#pragma once
// StartSound: starts or stops an event sound defined by DefineSound, with its SOUNDINFO record.

#include "exporter/swf/SwfControlTag.h"

#include <cstdint>
#include <optional>
#include <vector>

class SwfStartSound : public SwfControlTag {
public:
    struct EnvelopePoint {
        uint32_t position44 = 0; // in samples at 44 kHz
        uint16_t leftLevel = 0;  // 0 to 32768
        uint16_t rightLevel = 0;
    };
    struct SoundInfo {
        bool syncStop = false;       // stop the sound
        bool syncNoMultiple = false; // do not start it while it plays
        std::optional<uint32_t> inPoint;
        std::optional<uint32_t> outPoint;
        std::optional<uint16_t> loopCount;
        std::vector<EnvelopePoint> envelope; // written when not empty, at most 255 points
    };

    SwfStartSound(uint16_t soundId, SoundInfo info) : soundId(soundId), info(std::move(info)) {}

    uint16_t soundId;
    SoundInfo info;

    SwfTagCode code() const override { return SwfTagCode::StartSound; }
    void writeBody(SwfBitWriter &out) const override;
};
