/*
 * Converts a LogFont to and from its 50-byte stored form and streams it as one raw block. Equality
 * compares every field and all 32 face-name bytes, including those after the terminator. A round
 * trip keeps every field except that 32-bit values outside the int16 range come back changed and
 * the last face-name byte is forced to zero.
 */
#include "model/LogFont.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes the low 16 bits low byte first: 300 is 0x012C, stored as 0x2C 0x01; -12 is 0xFFF4, stored
// as 0xF4 0xFF.
void put16(uint8_t *at, int32_t value) {
    uint16_t v = uint16_t(uint32_t(value) & 0xFFFF);
    at[0] = uint8_t(v & 0xFF);
    at[1] = uint8_t(v >> 8);
}

// Sign-extends through int16: 0xF4 0xFF reads back as -12, while a written 40000 reads back as
// -25536.
int32_t get16(const uint8_t *at) { return int16_t(uint16_t(at[0] | (at[1] << 8))); }

} // namespace

std::string LogFont::faceName() const {
    size_t length = 0;
    // Bounded by the field, so a name filling all 32 bytes with no terminator still stops there.
    while (length < kFaceSize && lfFaceName[length] != '\0')
        ++length;
    return std::string(lfFaceName, length);
}

void LogFont::setFaceName(const std::string &name) {
    // Clearing the whole field keeps the bytes after the name zero, which matters because equality
    // compares all 32 bytes.
    std::memset(lfFaceName, 0, kFaceSize);
    // At most 31 bytes are copied, so the last byte always stays a terminator.
    std::memcpy(lfFaceName, name.data(), std::min(name.size(), kFaceSize - 1));
}

// Two fonts with the same faceName() but different bytes after the terminator compare unequal.
bool operator==(const LogFont &a, const LogFont &b) {
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
           a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::memcmp(a.lfFaceName, b.lfFaceName, LogFont::kFaceSize) == 0;
}

void encodeLogFont(const LogFont &font, uint8_t (&bytes)[LogFont::kStoredSize]) {
    put16(bytes + 0, font.lfHeight);
    put16(bytes + 2, font.lfWidth);
    put16(bytes + 4, font.lfEscapement);
    put16(bytes + 6, font.lfOrientation);
    put16(bytes + 8, font.lfWeight);
    bytes[10] = font.lfItalic;
    bytes[11] = font.lfUnderline;
    bytes[12] = font.lfStrikeOut;
    bytes[13] = font.lfCharSet;
    bytes[14] = font.lfOutPrecision;
    bytes[15] = font.lfClipPrecision;
    bytes[16] = font.lfQuality;
    bytes[17] = font.lfPitchAndFamily;
    // All 32 face-name bytes go to bytes 18 to 49, terminator and padding included.
    std::memcpy(bytes + 18, font.lfFaceName, LogFont::kFaceSize);
}

void decodeLogFont(const uint8_t (&bytes)[LogFont::kStoredSize], LogFont &font) {
    font = LogFont();
    font.lfHeight = get16(bytes + 0);
    font.lfWidth = get16(bytes + 2);
    font.lfEscapement = get16(bytes + 4);
    font.lfOrientation = get16(bytes + 6);
    font.lfWeight = get16(bytes + 8);
    font.lfItalic = bytes[10];
    font.lfUnderline = bytes[11];
    font.lfStrikeOut = bytes[12];
    font.lfCharSet = bytes[13];
    font.lfOutPrecision = bytes[14];
    font.lfClipPrecision = bytes[15];
    font.lfQuality = bytes[16];
    font.lfPitchAndFamily = bytes[17];
    std::memcpy(font.lfFaceName, bytes + 18, LogFont::kFaceSize);
    // A stored name that fills all 32 bytes has no terminator of its own.
    font.lfFaceName[LogFont::kFaceSize - 1] = '\0';
}

ObjOutputStream &operator<<(ObjOutputStream &out, const LogFont &font) {
    uint8_t bytes[LogFont::kStoredSize];
    encodeLogFont(font, bytes);
    // No length or tag is written; the reader must take exactly these 50 bytes back.
    out.writeRaw(bytes, int32_t(LogFont::kStoredSize));
    return out;
}

ObjInputStream &operator>>(ObjInputStream &in, LogFont &font) {
    uint8_t bytes[LogFont::kStoredSize] = {};
    in.readRaw(bytes, int32_t(LogFont::kStoredSize));
    decodeLogFont(bytes, font);
    return in;
}
