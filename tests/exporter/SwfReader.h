#pragma once
// A reader of the SWF tags the kit writes, for checking structure in tests: tag codes, lengths
// that add up, and bit fields that decode back to what was written. Every decoder reads its body
// to the last byte and throws std::runtime_error on anything left over or missing. The product
// never reads SWF.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SwfBitReader;

namespace swfread {

struct Tag {
    uint16_t code = 0;
    uint32_t length = 0;
    bool longHeader = false;
    size_t offset = 0; // of the header in the enclosing stream
    std::vector<uint8_t> body;
    // DefineSprite only: the nested timeline, without its End tag.
    uint16_t spriteId = 0;
    uint16_t spriteFrameCount = 0;
    std::vector<Tag> spriteTags;
};

struct Rect {
    int bits = 0;
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

struct Movie {
    std::string signature;
    uint8_t version = 0;
    uint32_t fileLength = 0;
    Rect frame;
    uint16_t rate = 0; // 8.8
    uint16_t frameCount = 0;
    std::vector<Tag> tags; // without the End tag
};

struct Matrix {
    bool hasScale = false;
    int scaleBits = 0;
    int32_t scaleX = 65536, scaleY = 65536;
    bool hasRotate = false;
    int rotateBits = 0;
    int32_t rotateSkew0 = 0, rotateSkew1 = 0;
    int translateBits = 0;
    int32_t translateX = 0, translateY = 0;
};

struct ColorTransform {
    bool hasAdd = false;
    bool hasMultiply = false;
    int bits = 0;
    std::array<int32_t, 4> multiply{256, 256, 256, 256};
    std::array<int32_t, 4> add{0, 0, 0, 0};
};

struct Rgba {
    uint8_t red = 0, green = 0, blue = 0, alpha = 255;
    bool operator==(const Rgba &o) const {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
};

struct PlaceObject2 {
    bool hasClipActions = false;
    bool move = false;
    uint16_t depth = 0;
    std::optional<uint16_t> characterId;
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<uint16_t> ratio;
    std::optional<std::string> name;
    std::optional<uint16_t> clipDepth;
};

struct Action {
    uint8_t code = 0;
    std::vector<uint8_t> payload;
    // Push of a string, SetTarget, GotoFrame2's play flag, If's offset, WaitForFrame2's skip,
    // GetURL's url and window: whichever applies.
    std::string text;
    std::string text2;
    int32_t number = 0;
};

struct ShapeRecord {
    enum class Kind { StyleChange, StraightEdge, CurvedEdge } kind = Kind::StyleChange;
    // StyleChange
    bool newStyles = false, lineStyleFlag = false, fill1Flag = false, fill0Flag = false;
    bool moveTo = false;
    int moveBits = 0;
    int32_t moveX = 0, moveY = 0;
    uint32_t fill0 = 0, fill1 = 0, line = 0;
    // Edges
    int numBits = 0; // the stored width minus 2
    bool general = false, vertical = false;
    int32_t deltaX = 0, deltaY = 0, anchorX = 0, anchorY = 0;
};

struct FillStyle {
    uint8_t type = 0;
    Rgba color;
    uint16_t bitmapId = 0;
    Matrix matrix;
};

struct LineStyle {
    uint16_t width = 0;
    Rgba color;
};

struct Shape3 {
    uint16_t id = 0;
    Rect bounds;
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    int fillBits = 0, lineBits = 0;
    std::vector<ShapeRecord> records; // without the end record
};

struct Glyph {
    int fillBits = 0, lineBits = 0;
    std::vector<ShapeRecord> records;
};

struct Font2 {
    uint16_t id = 0;
    bool hasLayout = false, shiftJis = false, unicode = false, ansi = false;
    bool wideOffsets = false, wideCodes = false, italic = false, bold = false;
    uint8_t reserved = 0;
    std::string name;
    std::vector<uint32_t> offsets;
    uint32_t codeTableOffset = 0;
    std::vector<Glyph> glyphs;
    std::vector<uint16_t> codes;
    int16_t ascent = 0, descent = 0, leading = 0;
    std::vector<int16_t> advances;
    std::vector<Rect> bounds;
    struct Kerning {
        uint16_t code1, code2;
        int16_t adjustment;
    };
    std::vector<Kerning> kerning;
};

struct TextRecord {
    bool hasFont = false, hasColor = false, hasYOffset = false, hasXOffset = false;
    uint16_t fontId = 0;
    Rgba color;
    int16_t xOffset = 0, yOffset = 0;
    uint16_t height = 0;
    struct Entry {
        uint32_t index;
        int32_t advance;
    };
    std::vector<Entry> glyphs;
};

struct Text2 {
    uint16_t id = 0;
    Rect bounds;
    Matrix matrix;
    uint8_t glyphBits = 0, advanceBits = 0;
    std::vector<TextRecord> records;
};

struct EditText {
    uint16_t id = 0;
    Rect bounds;
    bool hasText = false, wordWrap = false, multiline = false, password = false;
    bool readOnly = false, hasColor = false, hasMaxLength = false, hasFont = false;
    uint32_t reserved = 0;
    bool hasLayout = false, noSelect = false, border = false, html = false, useOutlines = false;
    uint16_t fontId = 0, fontHeight = 0;
    Rgba color;
    uint16_t maxLength = 0;
    uint8_t align = 0;
    uint16_t leftMargin = 0, rightMargin = 0, indent = 0;
    int16_t leading = 0;
    std::string variableName;
    std::string initialText;
};

struct ButtonRecord {
    bool hitTest = false, down = false, over = false, up = false;
    uint16_t characterId = 0, depth = 0;
    Matrix matrix;
    ColorTransform colorTransform;
};

struct ButtonCondition {
    uint16_t size = 0;
    uint16_t word = 0;
    std::vector<Action> actions;
};

struct Button2 {
    uint16_t id = 0;
    bool trackAsMenu = false;
    uint16_t actionOffset = 0;
    std::vector<ButtonRecord> records;
    std::vector<ButtonCondition> conditions;
};

struct Lossless {
    uint16_t id = 0;
    uint8_t format = 0;
    uint16_t width = 0, height = 0;
    uint8_t tableSizeMinusOne = 0;
    std::vector<uint8_t> inflated; // table and padded rows
};

struct Sound {
    uint16_t id = 0;
    uint8_t format = 0, rate = 0;
    bool sixteenBit = false, stereo = false;
    uint32_t sampleCount = 0;
    std::vector<uint8_t> data;
};

struct StartSound {
    uint16_t id = 0;
    uint32_t reserved = 0;
    bool syncStop = false, syncNoMultiple = false;
    bool hasEnvelope = false, hasLoops = false, hasOutPoint = false, hasInPoint = false;
    uint32_t inPoint = 0, outPoint = 0;
    uint16_t loopCount = 0;
    struct Point {
        uint32_t position44;
        uint16_t left, right;
    };
    std::vector<Point> envelope;
};

// The whole file: the header fields, the file length equal to the byte count, every tag and the
// End tag as the last bytes. Nested sprites are read too.
Movie readMovie(const std::vector<uint8_t> &bytes);
// A run of tags up to and including End; DefineSprite bodies are opened.
std::vector<Tag> readTags(SwfBitReader &in);
// One tag (header and body) written alone.
Tag readSingleTag(const std::vector<uint8_t> &bytes);

Rect readRect(SwfBitReader &in);
Matrix readMatrix(SwfBitReader &in);
ColorTransform readColorTransform(SwfBitReader &in);
Rgba readRgba(SwfBitReader &in);
std::vector<Action> readActions(SwfBitReader &in); // up to and including the end flag
std::vector<ShapeRecord> readShapeRecords(SwfBitReader &in, int fillBits, int lineBits);

PlaceObject2 decodePlaceObject2(const Tag &tag);
std::vector<Action> decodeDoAction(const Tag &tag);
Shape3 decodeShape3(const Tag &tag);
Font2 decodeFont2(const Tag &tag);
Text2 decodeText2(const Tag &tag);
EditText decodeEditText(const Tag &tag);
Button2 decodeButton2(const Tag &tag);
Lossless decodeLossless(const Tag &tag);
Sound decodeSound(const Tag &tag);
StartSound decodeStartSound(const Tag &tag);
uint16_t decodeRemoveObject2(const Tag &tag);
std::string decodeFrameLabel(const Tag &tag);
Rgba decodeSetBackgroundColor(const Tag &tag); // alpha 255

// ADPCM sound data back to 16-bit samples (interleaved for two channels).
std::vector<int16_t> decodeAdpcm(const std::vector<uint8_t> &data, int channels,
                                 uint32_t sampleCount);

} // namespace swfread
