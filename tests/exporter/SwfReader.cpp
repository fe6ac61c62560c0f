/*
 * Parses SWF bytes back into plain structs so tests can check what the exporter wrote. readMovie
 * checks the header and the file length, then readTags walks tag headers through readTag, which
 * also opens DefineSprite bodies into nested tag lists. Each decode function checks a Tag's code,
 * runs a fresh SwfBitReader over its body, and builds on shared readers for rectangles, matrices,
 * colour transforms, colours, actions and shape records. Most decoders finish with requireEnd, so
 * leftover bytes are an error, and every failure is a std::runtime_error. decodeAdpcm expands
 * ADPCM sound data into 16-bit samples.
 */
#include "SwfReader.h"

#include "SwfBitReader.h"
#include "platform/Compress.h"

#include <algorithm>
#include <stdexcept>

namespace swfread {

namespace {

// Code 0 ends a tag run. readTags also requires that its length is zero.
const uint16_t kEnd = 0;
const uint16_t kDefineSprite = 39;

// Throws with the code actually found, so a decoder called on the wrong tag fails instead of
// misreading the body.
void requireCode(const Tag &tag, uint16_t code) {
    if (tag.code != code)
        throw std::runtime_error("unexpected tag code " + std::to_string(tag.code));
}

// Throws when the reader is not at its end. The label names the structure in the message.
void requireEnd(const SwfBitReader &in, const char *what) {
    if (!in.atEnd())
        throw std::runtime_error(std::string(what) + ": bytes left over");
}

// The header word packs the code in its upper 10 bits and the length in its lower 6. For example,
// code 26 with length 5 is 26<<6|5 = 0x0685, and 0x0685>>6 gives 26 while &0x3F gives 5.
Tag readTag(SwfBitReader &in) {
    Tag tag;
    // Taken before the header is read, so it gives the header's position in the enclosing stream.
    tag.offset = in.position();
    uint16_t word = in.readU16();
    tag.code = static_cast<uint16_t>(word >> 6);
    tag.length = word & 0x3F;
    // Lengths 0 to 62 fit in the short form, and 63 announces a 32-bit length. The longHeader flag
    // is kept because decodeLossless requires it, and a long form holding a small length is still
    // accepted here.
    if (tag.length == 0x3F) {
        tag.longHeader = true;
        tag.length = in.readU32();
    }
    tag.body = in.readBytes(tag.length);
    // A sprite body is an id, a frame count, then a nested tag run read recursively. That run
    // consumes its own End, and requireEnd makes sure nothing follows it.
    if (tag.code == kDefineSprite) {
        SwfBitReader body(tag.body);
        tag.spriteId = body.readU16();
        tag.spriteFrameCount = body.readU16();
        tag.spriteTags = readTags(body);
        requireEnd(body, "DefineSprite");
        // Counts the nested tags with code 1, which the message calls ShowFrames. The count must
        // equal the declared frame count, so a count of 2 with three such tags throws.
        uint16_t shown =
            static_cast<uint16_t>(std::count_if(tag.spriteTags.begin(), tag.spriteTags.end(),
                                                [](const Tag &t) { return t.code == 1; }));
        if (shown != tag.spriteFrameCount)
            throw std::runtime_error("sprite frame count differs from its ShowFrames");
    }
    return tag;
}

// Codes below 0x80 carry neither a length nor a payload. From 0x80 up, a 16-bit length and payload
// follow, and the payload gets its own reader so requireEnd can show that each decoded action used
// exactly its payload.
Action readAction(SwfBitReader &in, uint8_t code) {
    Action action;
    action.code = code;
    if (code < 0x80)
        return action;
    uint16_t length = in.readU16();
    action.payload = in.readBytes(length);
    SwfBitReader payload(action.payload);
    switch (code) {
    // Only type byte 0 followed by a string is accepted. Any other type throws.
    case 0x96: { // Push
        uint8_t type = payload.readU8();
        if (type != 0)
            throw std::runtime_error("Push of a non-string");
        action.text = payload.readString();
        break;
    }
    case 0x8B: // SetTarget
        action.text = payload.readString();
        break;
    case 0x83: // GetURL
        action.text = payload.readString();
        action.text2 = payload.readString();
        break;
    // The signed 16-bit offset is stored in number.
    case 0x9D: // If
        action.number = payload.readS16();
        break;
    case 0x8D: // WaitForFrame2
        action.number = payload.readU8();
        break;
    // The payload is one byte: six bits and the next flag must all be zero, and the last bit
    // becomes number as 0 or 1. align then skips to the byte boundary so requireEnd sees the
    // payload consumed.
    case 0x9F: // GotoFrame2
        if (payload.readUnsigned(6) != 0 || payload.readFlag())
            throw std::runtime_error("GotoFrame2 reserved bits or scene bias set");
        action.number = payload.readFlag() ? 1 : 0;
        payload.align();
        break;
    // Any other code from 0x80 up throws, so only the cases above pass.
    default:
        throw std::runtime_error("unknown action with payload");
    }
    requireEnd(payload, "action payload");
    return action;
}

// Type 0 is a solid RGBA colour, and types 0x40 to 0x43 carry a bitmap id and a matrix. Every
// other type throws.
FillStyle readFillStyle(SwfBitReader &in) {
    FillStyle style;
    style.type = in.readU8();
    if (style.type == 0x00) {
        style.color = readRgba(in);
    } else if (style.type >= 0x40 && style.type <= 0x43) {
        style.bitmapId = in.readU16();
        style.matrix = readMatrix(in);
    } else {
        throw std::runtime_error("unexpected fill style type");
    }
    return style;
}

// A byte count of 0xFF escapes to a 16-bit count, so 0xFF followed by the 16-bit value 300 yields
// 300.
size_t readStyleCount(SwfBitReader &in) {
    size_t count = in.readU8();
    if (count == 0xFF)
        count = in.readU16();
    return count;
}

} // namespace

// The three signature characters are stored unchecked. The length field must equal bytes.size(),
// and requireEnd makes the End tag the last bytes. Unlike a sprite's frame count, frameCount is
// not compared with the tags.
Movie readMovie(const std::vector<uint8_t> &bytes) {
    SwfBitReader in(bytes);
    Movie movie;
    for (int i = 0; i < 3; ++i)
        movie.signature.push_back(static_cast<char>(in.readU8()));
    movie.version = in.readU8();
    movie.fileLength = in.readU32();
    if (movie.fileLength != bytes.size())
        throw std::runtime_error("file length field differs from the file's size");
    movie.frame = readRect(in);
    movie.rate = in.readU16();
    movie.frameCount = in.readU16();
    movie.tags = readTags(in);
    requireEnd(in, "movie");
    return movie;
}

// Loops until a tag with code kEnd. That tag is not stored, and any body on it throws.
std::vector<Tag> readTags(SwfBitReader &in) {
    std::vector<Tag> tags;
    for (;;) {
        Tag tag = readTag(in);
        if (tag.code == kEnd) {
            if (tag.length != 0)
                throw std::runtime_error("End tag with a body");
            return tags;
        }
        tags.push_back(std::move(tag));
    }
}

// For a tag serialised alone: any bytes after the one tag throw.
Tag readSingleTag(const std::vector<uint8_t> &bytes) {
    SwfBitReader in(bytes);
    Tag tag = readTag(in);
    requireEnd(in, "single tag");
    return tag;
}

// A 5-bit width n is followed by four n-bit signed values, then the reader aligns. With n = 11
// that is 5 + 44 = 49 bits, so 7 bytes.
Rect readRect(SwfBitReader &in) {
    Rect rect;
    rect.bits = static_cast<int>(in.readUnsigned(5));
    rect.xMin = in.readSigned(rect.bits);
    rect.xMax = in.readSigned(rect.bits);
    rect.yMin = in.readSigned(rect.bits);
    rect.yMax = in.readSigned(rect.bits);
    in.align();
    return rect;
}

// Scale and rotate are optional, each with its own 5-bit width, while translate is always present.
// Absent parts keep the struct defaults, and the final align lets byte fields follow.
Matrix readMatrix(SwfBitReader &in) {
    Matrix matrix;
    matrix.hasScale = in.readFlag();
    if (matrix.hasScale) {
        matrix.scaleBits = static_cast<int>(in.readUnsigned(5));
        matrix.scaleX = in.readSigned(matrix.scaleBits);
        matrix.scaleY = in.readSigned(matrix.scaleBits);
    }
    matrix.hasRotate = in.readFlag();
    if (matrix.hasRotate) {
        matrix.rotateBits = static_cast<int>(in.readUnsigned(5));
        matrix.rotateSkew0 = in.readSigned(matrix.rotateBits);
        matrix.rotateSkew1 = in.readSigned(matrix.rotateBits);
    }
    matrix.translateBits = static_cast<int>(in.readUnsigned(5));
    matrix.translateX = in.readSigned(matrix.translateBits);
    matrix.translateY = in.readSigned(matrix.translateBits);
    in.align();
    return matrix;
}

// The add flag comes before the multiply flag, yet the four multiply terms are read before the
// four add terms, all at one 4-bit width. With both flags and width 9 that is 2 + 4 + 72 = 78
// bits, so 10 bytes.
ColorTransform readColorTransform(SwfBitReader &in) {
    ColorTransform transform;
    transform.hasAdd = in.readFlag();
    transform.hasMultiply = in.readFlag();
    transform.bits = static_cast<int>(in.readUnsigned(4));
    if (transform.hasMultiply)
        for (int32_t &term : transform.multiply)
            term = in.readSigned(transform.bits);
    if (transform.hasAdd)
        for (int32_t &term : transform.add)
            term = in.readSigned(transform.bits);
    in.align();
    return transform;
}

// Reads four bytes in red, green, blue, alpha order. decodeSetBackgroundColor reads only three
// instead.
Rgba readRgba(SwfBitReader &in) {
    Rgba color;
    color.red = in.readU8();
    color.green = in.readU8();
    color.blue = in.readU8();
    color.alpha = in.readU8();
    return color;
}

// Reads action codes until a zero byte. That byte is consumed but not stored.
std::vector<Action> readActions(SwfBitReader &in) {
    std::vector<Action> actions;
    for (uint8_t code = in.readU8(); code != 0; code = in.readU8())
        actions.push_back(readAction(in, code));
    return actions;
}

// Records are bit-packed with no alignment between them. The first bit splits style changes from
// edges, and for edges the next bit splits straight from curved. fillBits and lineBits size the
// style indices, and the caller reads them from the enclosing structure.
std::vector<ShapeRecord> readShapeRecords(SwfBitReader &in, int fillBits, int lineBits) {
    std::vector<ShapeRecord> records;
    for (;;) {
        ShapeRecord record;
        bool edge = in.readFlag();
        if (!edge) {
            uint32_t flags = in.readUnsigned(5);
            // Five clear flag bits make the end record, which is consumed but not stored.
            if (flags == 0)
                break; // end record
            record.kind = ShapeRecord::Kind::StyleChange;
            record.newStyles = flags & 0x10;
            record.lineStyleFlag = flags & 0x08;
            record.fill1Flag = flags & 0x04;
            record.fill0Flag = flags & 0x02;
            record.moveTo = flags & 0x01;
            // The new-styles flag is rejected, so style changes only move or select indices, read
            // in the order move, fill0, fill1, line.
            if (record.newStyles)
                throw std::runtime_error("new styles inside a shape");
            if (record.moveTo) {
                record.moveBits = static_cast<int>(in.readUnsigned(5));
                record.moveX = in.readSigned(record.moveBits);
                record.moveY = in.readSigned(record.moveBits);
            }
            if (record.fill0Flag)
                record.fill0 = in.readUnsigned(fillBits);
            if (record.fill1Flag)
                record.fill1 = in.readUnsigned(fillBits);
            if (record.lineStyleFlag)
                record.line = in.readUnsigned(lineBits);
        } else if (in.readFlag()) {
            record.kind = ShapeRecord::Kind::StraightEdge;
            record.numBits = static_cast<int>(in.readUnsigned(4));
            // The stored width is 2 less than the real one, so numBits 3 gives 5-bit deltas
            // ranging from -16 to 15.
            int width = record.numBits + 2;
            record.general = in.readFlag();
            if (record.general) {
                record.deltaX = in.readSigned(width);
                record.deltaY = in.readSigned(width);
            } else {
                // A non-general line has one delta, and vertical chooses its axis. The other axis
                // stays 0.
                record.vertical = in.readFlag();
                (record.vertical ? record.deltaY : record.deltaX) = in.readSigned(width);
            }
        } else {
            record.kind = ShapeRecord::Kind::CurvedEdge;
            record.numBits = static_cast<int>(in.readUnsigned(4));
            int width = record.numBits + 2;
            // The control delta is read first, then the anchor delta, all at the same width.
            record.deltaX = in.readSigned(width);
            record.deltaY = in.readSigned(width);
            record.anchorX = in.readSigned(width);
            record.anchorY = in.readSigned(width);
        }
        records.push_back(record);
    }
    // Aligning after the end record makes the next field start on a byte. decodeFont2 relies on
    // this to compare glyph positions with byte offsets.
    in.align();
    return records;
}

// Eight flags in a fixed bit order come first, then the depth. The optional fields then follow in
// the order character, matrix, colour transform, ratio, name, clip depth, each only when its flag
// is set. hasClipActions is only stored, so any clip-action bytes would be left over and fail
// requireEnd.
PlaceObject2 decodePlaceObject2(const Tag &tag) {
    requireCode(tag, 26);
    SwfBitReader in(tag.body);
    PlaceObject2 place;
    place.hasClipActions = in.readFlag();
    bool hasClipDepth = in.readFlag();
    bool hasName = in.readFlag();
    bool hasRatio = in.readFlag();
    bool hasColorTransform = in.readFlag();
    bool hasMatrix = in.readFlag();
    bool hasCharacter = in.readFlag();
    place.move = in.readFlag();
    place.depth = in.readU16();
    if (hasCharacter)
        place.characterId = in.readU16();
    if (hasMatrix)
        place.matrix = readMatrix(in);
    if (hasColorTransform)
        place.colorTransform = readColorTransform(in);
    if (hasRatio)
        place.ratio = in.readU16();
    if (hasName)
        place.name = in.readString();
    if (hasClipDepth)
        place.clipDepth = in.readU16();
    requireEnd(in, "PlaceObject2");
    return place;
}

// The body must be exactly one action list including its zero end byte.
std::vector<Action> decodeDoAction(const Tag &tag) {
    requireCode(tag, 12);
    SwfBitReader in(tag.body);
    std::vector<Action> actions = readActions(in);
    requireEnd(in, "DoAction");
    return actions;
}

// The body holds the id, bounds, fill styles, line styles (a 16-bit width and an RGBA each), then
// two 4-bit index widths sharing one byte, then the records.
Shape3 decodeShape3(const Tag &tag) {
    requireCode(tag, 32);
    SwfBitReader in(tag.body);
    Shape3 shape;
    shape.id = in.readU16();
    shape.bounds = readRect(in);
    for (size_t n = readStyleCount(in); n > 0; --n)
        shape.fills.push_back(readFillStyle(in));
    for (size_t n = readStyleCount(in); n > 0; --n) {
        LineStyle line;
        line.width = in.readU16();
        line.color = readRgba(in);
        shape.lines.push_back(line);
    }
    // These widths size the style indices inside the records read next.
    shape.fillBits = static_cast<int>(in.readUnsigned(4));
    shape.lineBits = static_cast<int>(in.readUnsigned(4));
    shape.records = readShapeRecords(in, shape.fillBits, shape.lineBits);
    requireEnd(in, "DefineShape3");
    return shape;
}

// The name is a length-prefixed byte run with no terminator. Glyph and code-table offsets count
// from tableStart, the first byte of the offset table, and each one is checked against where
// reading has really got to. With two glyphs and narrow offsets, the table plus code-table offset
// take 6 bytes, so the first glyph offset must be 6.
Font2 decodeFont2(const Tag &tag) {
    requireCode(tag, 48);
    SwfBitReader in(tag.body);
    Font2 font;
    font.id = in.readU16();
    font.hasLayout = in.readFlag();
    font.shiftJis = in.readFlag();
    font.unicode = in.readFlag();
    font.ansi = in.readFlag();
    font.wideOffsets = in.readFlag();
    font.wideCodes = in.readFlag();
    font.italic = in.readFlag();
    font.bold = in.readFlag();
    font.reserved = in.readU8();
    uint8_t nameLength = in.readU8();
    std::vector<uint8_t> name = in.readBytes(nameLength);
    font.name.assign(name.begin(), name.end());
    uint16_t glyphCount = in.readU16();
    // Taken right after the glyph count, so the offsets count from the start of their own table.
    size_t tableStart = in.position();
    for (uint16_t i = 0; i < glyphCount; ++i)
        font.offsets.push_back(font.wideOffsets ? in.readU32() : in.readU16());
    font.codeTableOffset = font.wideOffsets ? in.readU32() : in.readU16();
    for (uint16_t i = 0; i < glyphCount; ++i) {
        // This comparison is exact only because readShapeRecords ends each glyph on a byte
        // boundary.
        if (in.position() - tableStart != font.offsets[i])
            throw std::runtime_error("glyph offset does not point at its shape");
        Glyph glyph;
        glyph.fillBits = static_cast<int>(in.readUnsigned(4));
        glyph.lineBits = static_cast<int>(in.readUnsigned(4));
        glyph.records = readShapeRecords(in, glyph.fillBits, glyph.lineBits);
        font.glyphs.push_back(glyph);
    }
    if (in.position() - tableStart != font.codeTableOffset)
        throw std::runtime_error("code table offset does not point at the code table");
    // There is one code per glyph, taking 2 bytes with wideCodes and 1 without.
    for (uint16_t i = 0; i < glyphCount; ++i)
        font.codes.push_back(font.wideCodes ? in.readU16() : in.readU8());
    // Layout data is ascent, descent, leading, one advance and one bounds rectangle per glyph,
    // then a 16-bit kerning count. Kerning codes take the same width as the code table.
    if (font.hasLayout) {
        font.ascent = in.readS16();
        font.descent = in.readS16();
        font.leading = in.readS16();
        for (uint16_t i = 0; i < glyphCount; ++i)
            font.advances.push_back(in.readS16());
        for (uint16_t i = 0; i < glyphCount; ++i)
            font.bounds.push_back(readRect(in));
        for (uint16_t n = in.readU16(); n > 0; --n) {
            Font2::Kerning pair;
            pair.code1 = font.wideCodes ? in.readU16() : in.readU8();
            pair.code2 = font.wideCodes ? in.readU16() : in.readU8();
            pair.adjustment = in.readS16();
            font.kerning.push_back(pair);
        }
    }
    requireEnd(in, "DefineFont2");
    return font;
}

// After the id, bounds, matrix and the two bit widths, records follow until a zero flags byte.
Text2 decodeText2(const Tag &tag) {
    requireCode(tag, 33);
    SwfBitReader in(tag.body);
    Text2 text;
    text.id = in.readU16();
    text.bounds = readRect(in);
    text.matrix = readMatrix(in);
    text.glyphBits = in.readU8();
    text.advanceBits = in.readU8();
    for (uint8_t flags = in.readU8(); flags != 0; flags = in.readU8()) {
        // The upper nibble must be exactly 0x80. For example, 0x8D passes and sets the font,
        // colour and x-offset flags but not the y-offset flag.
        if ((flags & 0xF0) != 0x80)
            throw std::runtime_error("text record type or reserved bits wrong");
        TextRecord record;
        record.hasFont = flags & 0x08;
        record.hasColor = flags & 0x04;
        record.hasYOffset = flags & 0x02;
        record.hasXOffset = flags & 0x01;
        // Fields are read in the order font id, colour, x offset, y offset, height. Height appears
        // only with a font, yet it comes after the offsets.
        if (record.hasFont)
            record.fontId = in.readU16();
        if (record.hasColor)
            record.color = readRgba(in);
        if (record.hasXOffset)
            record.xOffset = in.readS16();
        if (record.hasYOffset)
            record.yOffset = in.readS16();
        if (record.hasFont)
            record.height = in.readU16();
        // A glyph count byte comes first, then bit-packed index and advance pairs aligned once per
        // record. With widths 6 and 10, three glyphs take 48 bits, so 6 bytes.
        uint8_t count = in.readU8();
        for (uint8_t i = 0; i < count; ++i) {
            TextRecord::Entry entry;
            entry.index = in.readUnsigned(text.glyphBits);
            entry.advance = in.readSigned(text.advanceBits);
            record.glyphs.push_back(entry);
        }
        in.align();
        text.records.push_back(record);
    }
    requireEnd(in, "DefineText2");
    return text;
}

// The flags fill exactly 16 bits, so the 16-bit fields after them start on a byte.
EditText decodeEditText(const Tag &tag) {
    requireCode(tag, 37);
    SwfBitReader in(tag.body);
    EditText edit;
    edit.id = in.readU16();
    edit.bounds = readRect(in);
    edit.hasText = in.readFlag();
    edit.wordWrap = in.readFlag();
    edit.multiline = in.readFlag();
    edit.password = in.readFlag();
    edit.readOnly = in.readFlag();
    edit.hasColor = in.readFlag();
    edit.hasMaxLength = in.readFlag();
    edit.hasFont = in.readFlag();
    // The two bits here and the single bit below are folded into reserved with OR. It is nonzero
    // whenever any of them is set, but the bits are not kept in place.
    edit.reserved = in.readUnsigned(2);
    edit.hasLayout = in.readFlag();
    edit.noSelect = in.readFlag();
    edit.border = in.readFlag();
    edit.reserved |= in.readUnsigned(1);
    edit.html = in.readFlag();
    edit.useOutlines = in.readFlag();
    // Optional fields come in the order font, colour, max length, layout. The variable name is
    // always present, and the initial text follows only with hasText.
    if (edit.hasFont) {
        edit.fontId = in.readU16();
        edit.fontHeight = in.readU16();
    }
    if (edit.hasColor)
        edit.color = readRgba(in);
    if (edit.hasMaxLength)
        edit.maxLength = in.readU16();
    if (edit.hasLayout) {
        edit.align = in.readU8();
        edit.leftMargin = in.readU16();
        edit.rightMargin = in.readU16();
        edit.indent = in.readU16();
        edit.leading = in.readS16();
    }
    edit.variableName = in.readString();
    if (edit.hasText)
        edit.initialText = in.readString();
    requireEnd(in, "DefineEditText");
    return edit;
}

// The 7 reserved bits must be zero. The action offset counts from the first byte of its own field.
Button2 decodeButton2(const Tag &tag) {
    requireCode(tag, 34);
    SwfBitReader in(tag.body);
    Button2 button;
    button.id = in.readU16();
    if (in.readUnsigned(7) != 0)
        throw std::runtime_error("button reserved bits set");
    button.trackAsMenu = in.readFlag();
    // Taken before the offset is read, so the offset counts from the field's own start. Two bytes
    // of field, 10 bytes of records and the zero end byte give an offset of 13.
    size_t offsetField = in.position();
    button.actionOffset = in.readU16();
    for (uint8_t flags = in.readU8(); flags != 0; flags = in.readU8()) {
        if (flags & 0xF0)
            throw std::runtime_error("button record reserved bits set");
        ButtonRecord record;
        record.hitTest = flags & 0x08;
        record.down = flags & 0x04;
        record.over = flags & 0x02;
        record.up = flags & 0x01;
        record.characterId = in.readU16();
        record.depth = in.readU16();
        record.matrix = readMatrix(in);
        record.colorTransform = readColorTransform(in);
        button.records.push_back(record);
    }
    // A zero offset means there are no conditions, so the records must end the body.
    if (button.actionOffset != 0 && in.position() - offsetField != button.actionOffset)
        throw std::runtime_error("button action offset does not point at the first condition");
    if (button.actionOffset == 0 && !in.atEnd())
        throw std::runtime_error("conditions without an action offset");
    // Each condition's size counts from its own start to the next condition. Size 0 marks the last
    // one, which must end the body. A condition of size 8 must use 2 + 2 bytes of header plus 4
    // bytes of actions including their end byte.
    while (!in.atEnd()) {
        size_t start = in.position();
        ButtonCondition condition;
        condition.size = in.readU16();
        condition.word = in.readU16();
        condition.actions = readActions(in);
        if (condition.size != 0 && in.position() - start != condition.size)
            throw std::runtime_error("condition size does not reach the next condition");
        if (condition.size == 0 && !in.atEnd())
            throw std::runtime_error("a condition after the last one");
        button.conditions.push_back(condition);
    }
    return button;
}

// Accepts codes 20 and 36 only, and requires a long header. Code 36 uses 4-byte table entries and
// code 20 uses 3.
Lossless decodeLossless(const Tag &tag) {
    if (tag.code != 20 && tag.code != 36)
        throw std::runtime_error("not a lossless bitmap");
    if (!tag.longHeader)
        throw std::runtime_error("bitmap tag with a short header");
    SwfBitReader in(tag.body);
    Lossless bitmap;
    bitmap.id = in.readU16();
    bitmap.format = in.readU8();
    bitmap.width = in.readU16();
    bitmap.height = in.readU16();
    bitmap.tableSizeMinusOne = in.readU8();
    std::vector<uint8_t> compressed = in.readBytes(in.remaining());
    size_t entry = tag.code == 36 ? 4 : 3;
    // The expected size is the table plus one byte per pixel, with rows padded to a multiple of 4.
    // Code 36 with table size 15, width 5 and height 2 gives 16*4 + 8*2 = 80.
    size_t expected = (size_t{bitmap.tableSizeMinusOne} + 1) * entry +
                      (size_t{bitmap.width} + 3) / 4 * 4 * bitmap.height;
    bitmap.inflated = platform::decompressZlib(compressed.data(), compressed.size(), expected);
    // The inflated size must equal the computed size exactly, so any mismatch with the header
    // throws.
    if (bitmap.inflated.size() != expected)
        throw std::runtime_error("bitmap data size does not match its header");
    return bitmap;
}

// A 4-bit format, 2-bit rate and two flags share one byte. All remaining bytes become data, so no
// end check is needed.
Sound decodeSound(const Tag &tag) {
    requireCode(tag, 14);
    SwfBitReader in(tag.body);
    Sound sound;
    sound.id = in.readU16();
    sound.format = static_cast<uint8_t>(in.readUnsigned(4));
    sound.rate = static_cast<uint8_t>(in.readUnsigned(2));
    sound.sixteenBit = in.readFlag();
    sound.stereo = in.readFlag();
    sound.sampleCount = in.readU32();
    sound.data = in.readBytes(in.remaining());
    return sound;
}

// Two reserved bits and six flags come first. The optional fields follow in the order in point,
// out point, loop count, envelope, which is the reverse of the flag order. The envelope is a count
// byte and 8-byte points.
StartSound decodeStartSound(const Tag &tag) {
    requireCode(tag, 15);
    SwfBitReader in(tag.body);
    StartSound start;
    start.id = in.readU16();
    start.reserved = in.readUnsigned(2);
    start.syncStop = in.readFlag();
    start.syncNoMultiple = in.readFlag();
    start.hasEnvelope = in.readFlag();
    start.hasLoops = in.readFlag();
    start.hasOutPoint = in.readFlag();
    start.hasInPoint = in.readFlag();
    if (start.hasInPoint)
        start.inPoint = in.readU32();
    if (start.hasOutPoint)
        start.outPoint = in.readU32();
    if (start.hasLoops)
        start.loopCount = in.readU16();
    if (start.hasEnvelope) {
        for (uint8_t n = in.readU8(); n > 0; --n) {
            StartSound::Point point;
            point.position44 = in.readU32();
            point.left = in.readU16();
            point.right = in.readU16();
            start.envelope.push_back(point);
        }
    }
    requireEnd(in, "StartSound");
    return start;
}

// The body must be exactly one 16-bit depth.
uint16_t decodeRemoveObject2(const Tag &tag) {
    requireCode(tag, 28);
    SwfBitReader in(tag.body);
    uint16_t depth = in.readU16();
    requireEnd(in, "RemoveObject2");
    return depth;
}

// The body is a single string with nothing after it.
std::string decodeFrameLabel(const Tag &tag) {
    requireCode(tag, 43);
    SwfBitReader in(tag.body);
    std::string label = in.readString();
    requireEnd(in, "FrameLabel");
    return label;
}

// Only three colour bytes are read, so alpha keeps its default of 255.
Rgba decodeSetBackgroundColor(const Tag &tag) {
    requireCode(tag, 9);
    SwfBitReader in(tag.body);
    Rgba color;
    color.red = in.readU8();
    color.green = in.readU8();
    color.blue = in.readU8();
    requireEnd(in, "SetBackgroundColor");
    return color;
}

namespace {
// The step table is indexed by each channel's index, which the decoder clamps to 0 to 88 so it
// stays within these 89 entries.
const int kSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// There is one table per code width from 2 to 5 bits. Each is indexed by the code without its sign
// bit, so it has 2^(bits-1) entries.
const std::vector<std::vector<int>> kIndexTables = {
    {-1, 2},
    {-1, -1, 2, 4},
    {-1, -1, -1, -1, 2, 4, 6, 8},
    {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16}};
} // namespace

// A 2-bit header picks a code width from 2 to 5. Blocks of up to 4096 frames each start with a raw
// 16-bit sample and a 6-bit index per channel, which are emitted as they are. Coded frames follow
// until sampleCount frames are done, and channels are interleaved.
std::vector<int16_t> decodeAdpcm(const std::vector<uint8_t> &data, int channels,
                                 uint32_t sampleCount) {
    SwfBitReader in(data);
    int bits = static_cast<int>(in.readUnsigned(2)) + 2;
    const std::vector<int> &indexTable = kIndexTables[bits - 2];
    std::vector<int16_t> samples;
    // Per-channel state. Each block header resets it.
    int predicted[2] = {0, 0};
    int index[2] = {0, 0};
    for (uint32_t done = 0; done < sampleCount;) {
        for (int c = 0; c < channels; ++c) {
            predicted[c] = in.readSigned(16);
            index[c] = static_cast<int>(in.readUnsigned(6));
            samples.push_back(static_cast<int16_t>(predicted[c]));
        }
        ++done;
        // i starts at 1 because the header sample counts as the block's first frame. The loop also
        // stops as soon as sampleCount frames have been produced.
        for (int i = 1; i < 4096 && done < sampleCount; ++i, ++done) {
            for (int c = 0; c < channels; ++c) {
                uint32_t code = in.readUnsigned(bits);
                // The top bit of the code is its sign. With 4-bit codes sign is 8.
                uint32_t sign = 1u << (bits - 1);
                // delta = step/2^(bits-1) plus step/2^k for each set magnitude bit k from the top
                int step = kSteps[index[c]];
                // With 4-bit codes, step 7 and code 5: delta starts at 7>>3 = 0, adds 7>>0 for bit
                // 4 and 7>>2 for bit 1, giving 8 to add to the prediction.
                int delta = step >> (bits - 1);
                for (int k = 0; k < bits - 1; ++k)
                    if (code & (sign >> (k + 1)))
                        delta += step >> k;
                predicted[c] += (code & sign) ? -delta : delta;
                // Clamped to the int16 range before the cast below.
                predicted[c] = std::clamp(predicted[c], -32768, 32767);
                // Continuing the example, code 5 & 7 = 5 picks entry 4 from the 4-bit table, so
                // index 0 becomes 4.
                index[c] = std::clamp(index[c] + indexTable[code & (sign - 1)], 0, 88);
                samples.push_back(static_cast<int16_t>(predicted[c]));
            }
        }
    }
    // The data may end only within the byte that holds the last code.
    in.align();
    requireEnd(in, "ADPCM data");
    return samples;
}

} // namespace swfread
