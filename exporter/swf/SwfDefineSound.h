/*
 * Pairs a Description with its already encoded bytes. writeBody packs Format into 4 bits and Rate
 * into 2 bits, so each enum value must fit its field. The bytes are never inspected, so the
 * Description must match them.
 */
#pragma once
// DefineSound: an event sound's format and its encoded samples.

#include "exporter/swf/SwfDefinitionTag.h"

#include <cstdint>
#include <vector>

class SwfDefineSound : public SwfDefinitionTag {
public:
    enum class Format : uint8_t {
        Uncompressed = 0,
        Adpcm = 1,
        Mp3 = 2,
        UncompressedLittleEndian = 3
    };
    // 5512, 11025, 22050 and 44100 samples per second.
    enum class Rate : uint8_t { Khz5 = 0, Khz11 = 1, Khz22 = 2, Khz44 = 3 };

    struct Description {
        // The defaults describe 11025 Hz, 16-bit, mono ADPCM.
        Format format = Format::Adpcm;
        Rate rate = Rate::Khz11;
        bool sixteenBit = true;
        bool stereo = false;
        // Written as 32 bits after the packed format byte.
        uint32_t sampleCount = 0; // per channel
    };

    SwfDefineSound(const Description &description, std::vector<uint8_t> data)
        : descriptionValue(description), soundData(std::move(data)) {}

    const Description &description() const { return descriptionValue; }
    const std::vector<uint8_t> &data() const { return soundData; }

    SwfTagCode code() const override { return SwfTagCode::DefineSound; }
    void writeBody(SwfBitWriter &out) const override;

private:
    Description descriptionValue;
    std::vector<uint8_t> soundData;
};
