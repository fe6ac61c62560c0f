/*
 * Implements the test-side SWF reader. Every byte read passes through readU8 or readBytes, and
 * both refuse to run inside a bit field, so callers must align after bit fields. Bit reads take
 * bits most significant first and load the next byte when the current one is used up.
 */
#include "SwfBitReader.h"

#include <stdexcept>

uint8_t SwfBitReader::readU8() {
    if (bitCount != 0)
        throw std::runtime_error("byte read inside a bit run");
    if (offset >= size)
        throw std::runtime_error("read past the end");
    return data[offset++];
}

uint16_t SwfBitReader::readU16() {
    uint16_t low = readU8();
    // Low byte first, so the bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>(low | (readU8() << 8));
}

int16_t SwfBitReader::readS16() { return static_cast<int16_t>(readU16()); }

uint32_t SwfBitReader::readU32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<uint32_t>(readU8()) << shift;
    return value;
}

std::vector<uint8_t> SwfBitReader::readBytes(size_t count) {
    if (bitCount != 0)
        throw std::runtime_error("byte read inside a bit run");
    // Comparing against the remaining length avoids overflow in offset + count.
    if (count > size - offset)
        throw std::runtime_error("read past the end");
    std::vector<uint8_t> bytes(data + offset, data + offset + count);
    offset += count;
    return bytes;
}

std::string SwfBitReader::readString() {
    std::string text;
    for (uint8_t c = readU8(); c != 0; c = readU8())
        text.push_back(static_cast<char>(c));
    return text;
}

uint32_t SwfBitReader::readUnsigned(int bits) {
    uint32_t value = 0;
    for (int i = 0; i < bits; ++i) {
        if (bitCount == 0) {
            if (offset >= size)
                throw std::runtime_error("bit read past the end");
            current = data[offset++];
            bitCount = 8;
        }
        --bitCount;
        // Takes the highest bit of current that is still unread.
        value = (value << 1) | ((current >> bitCount) & 1u);
    }
    return value;
}

int32_t SwfBitReader::readSigned(int bits) {
    uint32_t raw = readUnsigned(bits);
    // Sign-extends from the field's top bit, so 3 bits of 0b110 give -2. A 32-bit field needs no
    // extension, and 0 bits read as 0.
    if (bits > 0 && bits < 32 && (raw & (1u << (bits - 1))))
        raw |= ~((1u << bits) - 1);
    return static_cast<int32_t>(raw);
}

void SwfBitReader::align() {
    // Only the unread low bits of current are checked; they must be zero, as the writer pads them.
    if (bitCount != 0 && (current & ((1u << bitCount) - 1)) != 0)
        throw std::runtime_error("padding bits are not zero");
    bitCount = 0;
}
