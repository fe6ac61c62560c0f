#pragma once
// Reads SWF bytes for the tests: little-endian integers and bit fields, the mirror of the kit's
// writer. Reading past the end throws std::runtime_error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SwfBitReader {
public:
    SwfBitReader(const uint8_t *data, size_t size) : data(data), size(size) {}
    explicit SwfBitReader(const std::vector<uint8_t> &bytes)
        : SwfBitReader(bytes.data(), bytes.size()) {}
    // The reader keeps a pointer to the bytes, so a temporary would leave it dangling.
    explicit SwfBitReader(std::vector<uint8_t> &&) = delete;

    uint8_t readU8();
    uint16_t readU16();
    int16_t readS16();
    uint32_t readU32();
    std::vector<uint8_t> readBytes(size_t count);
    std::string readString();

    uint32_t readUnsigned(int bits);
    int32_t readSigned(int bits);
    bool readFlag() { return readUnsigned(1) != 0; }
    // Drops the rest of the current byte; throws when those bits are not zero.
    void align();

    size_t position() const { return offset; }
    size_t remaining() const { return size - offset; }
    bool atEnd() const { return offset == size && bitCount == 0; }

private:
    const uint8_t *data;
    size_t size;
    size_t offset = 0;
    uint8_t current = 0;
    int bitCount = 0; // unread bits left in current
};
