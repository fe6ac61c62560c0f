#pragma once
// DefineBitsLossless and DefineBitsLossless2: an 8-bit colour-mapped bitmap (format 3). The
// colour table (RGB, or RGBA for the second form) and the pixel rows, each padded to a multiple
// of 4 bytes, are compressed together with zlib at the best level when the tag is made.

#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfRgb.h"
#include "exporter/swf/SwfRgba.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SwfDefineBitsLossless : public SwfDefinitionTag {
public:
    static constexpr uint8_t kColorMapped8 = 3;

    // pixels: width × height colour indices, row by row from the top, without padding. A size
    // beyond 65535, a table of 0 or more than 256 colours, a pixel count that does not match the
    // size or an index outside the table is refused (SwfException).
    SwfDefineBitsLossless(int32_t width, int32_t height, const std::vector<SwfRgb> &colors,
                          const std::vector<uint8_t> &pixels);
    // The second form, with alpha per table entry.
    SwfDefineBitsLossless(int32_t width, int32_t height, const std::vector<SwfRgba> &colors,
                          const std::vector<uint8_t> &pixels);

    bool hasAlpha() const { return alpha; }
    uint16_t width() const { return widthValue; }
    uint16_t height() const { return heightValue; }
    const std::vector<uint8_t> &compressedData() const { return compressed; }

    SwfTagCode code() const override {
        return alpha ? SwfTagCode::DefineBitsLossless2 : SwfTagCode::DefineBitsLossless;
    }
    void writeBody(SwfBitWriter &out) const override;

protected:
    bool needsLongHeader() const override { return true; }

private:
    void build(int32_t width, int32_t height, size_t colorCount, const std::vector<uint8_t> &table,
               const std::vector<uint8_t> &pixels);

    bool alpha;
    uint16_t widthValue = 0;
    uint16_t heightValue = 0;
    uint8_t tableSizeMinusOne = 0;
    std::vector<uint8_t> compressed;
};
