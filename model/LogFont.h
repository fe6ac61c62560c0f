#pragma once
// A font as designs describe it, with the field names and meanings of the stored form: a
// negative height is the character height in pixels, a positive one the cell height. The face
// name is a zero-terminated string of at most 31 characters in a 32-byte field.
//
// The 50-byte stored form (one raw block, no length prefix, multi-byte fields little-endian):
//   0  int16  height          10 uint8 italic           15 uint8 clip precision
//   2  int16  width           11 uint8 underline        16 uint8 quality
//   4  int16  escapement      12 uint8 strike-out       17 uint8 pitch and family
//   6  int16  orientation     13 uint8 character set    18 char[32] face name, zero-terminated
//   8  int16  weight          14 uint8 output precision
// The five 32-bit fields are cut to their low 16 bits when written and sign-extended when read.

#include <cstddef>
#include <cstdint>
#include <string>

class ObjInputStream;
class ObjOutputStream;

struct LogFont {
    static constexpr size_t kFaceSize = 32;
    static constexpr size_t kStoredSize = 50;

    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[kFaceSize] = {};

    // The face name up to its terminator, never past the 32 bytes.
    std::string faceName() const;
    // Copies at most 31 characters and clears the rest of the field.
    void setFaceName(const std::string &name);
};

bool operator==(const LogFont &a, const LogFont &b);
inline bool operator!=(const LogFont &a, const LogFont &b) { return !(a == b); }

// The 50-byte stored form.
void encodeLogFont(const LogFont &font, uint8_t (&bytes)[LogFont::kStoredSize]);
// Clears the font, then fills it from the stored form; the face name is always terminated
// within its field, whatever the bytes hold.
void decodeLogFont(const uint8_t (&bytes)[LogFont::kStoredSize], LogFont &font);

ObjOutputStream &operator<<(ObjOutputStream &out, const LogFont &font);
ObjInputStream &operator>>(ObjInputStream &in, LogFont &font);
