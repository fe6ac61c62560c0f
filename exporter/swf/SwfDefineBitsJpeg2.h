#pragma once
// DefineBitsJPEG2: a JPEG file embedded unchanged. The body is the id, an empty table stream
// (0xFF 0xD9 0xFF 0xD8), the file's bytes and a closing 0xFF 0xD9.

#include "exporter/swf/SwfDefinitionTag.h"

#include <cstdint>
#include <vector>

class SwfDefineBitsJpeg2 : public SwfDefinitionTag {
public:
    explicit SwfDefineBitsJpeg2(std::vector<uint8_t> jpegFile) : file(std::move(jpegFile)) {}

    const std::vector<uint8_t> &jpegData() const { return file; }

    SwfTagCode code() const override { return SwfTagCode::DefineBitsJpeg2; }
    void writeBody(SwfBitWriter &out) const override;

protected:
    bool needsLongHeader() const override { return true; }

private:
    std::vector<uint8_t> file;
};
