/*
 * Base encodings of the token writer: each typed writer turns its value into bytes and hands them
 * to the subclass's writeRaw in one call, except blobs, which may take several. Integers are
 * big-endian, wide-string units go low byte first, and strings and blobs carry a length in front.
 */
#include "trov/OutputStream.h"

#include <cstring>
#include <limits>

OutputStream::~OutputStream() = default;

void OutputStream::writeLengthPrefix(int32_t count) {
    // Example: a count of 5 is the single byte 05; a count of 300 is FF, then 00 00 01 2C.
    if (count < 128) {
        writeChar(static_cast<int8_t>(count));
    } else {
        writeChar(-1);
        writeLong(count);
    }
}

void OutputStream::writeString(const char *text) {
    // A null pointer counts as zero characters, so only the prefix byte 00 is written.
    const size_t count = text ? std::strlen(text) : 0;
    writeLengthPrefix(static_cast<int32_t>(count));
    if (count != 0)
        writeRaw(text, static_cast<int32_t>(count));
}

void OutputStream::writeString(const std::string &text) {
    writeLengthPrefix(static_cast<int32_t>(text.size()));
    if (!text.empty())
        writeRaw(text.data(), static_cast<int32_t>(text.size()));
}

void OutputStream::writeWideString(const char16_t *text) {
    size_t count = 0;
    if (text) {
        while (text[count] != 0)
            ++count;
    }
    // Delegates to the u16string form so both share one encoding.
    writeWideString(std::u16string(text ? text : u"", count));
}

void OutputStream::writeWideString(const std::u16string &text) {
    writeLengthPrefix(static_cast<int32_t>(text.size()));
    if (text.empty())
        return;
    // Units are stored low byte first, whatever the processor's order.
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        // Example: the unit 0x0041 becomes 41 00.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    writeRaw(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void OutputStream::writeBlob(const void *data, uint32_t length) {
    writeULong(length);
    if (length == 0)
        return;
    // writeRaw takes a signed length; a blob above 2 GiB goes in pieces.
    const auto *bytes = static_cast<const uint8_t *>(data);
    // Each piece is at most 2147483647 bytes; a length of 0xFFFFFFFF goes out as two such pieces
    // and one piece of 1 byte.
    constexpr uint32_t kPiece = std::numeric_limits<int32_t>::max();
    while (length > 0) {
        const uint32_t piece = length < kPiece ? length : kPiece;
        writeRaw(bytes, static_cast<int32_t>(piece));
        bytes += piece;
        length -= piece;
    }
}

// Each integer goes to the stream in one write of its bytes, most significant first.

void OutputStream::writeUChar(uint8_t value) { writeRaw(&value, 1); }

void OutputStream::writeUShort(uint16_t value) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)};
    writeRaw(bytes, 2);
}

void OutputStream::writeULong(uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                              static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)};
    writeRaw(bytes, 4);
}

void OutputStream::writeChar(int8_t value) { writeRaw(&value, 1); }

// The two's complement bits are reused: -2 goes out as FF FE.
void OutputStream::writeShort(int16_t value) { writeUShort(static_cast<uint16_t>(value)); }

void OutputStream::writeLong(int32_t value) { writeULong(static_cast<uint32_t>(value)); }

void OutputStream::writeLongLong(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    writeRaw(bytes, 8);
}

// The base keeps no buffer, so there is nothing to push.
void OutputStream::flush() {}
