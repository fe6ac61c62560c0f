/*
 * Builds strings, blobs and big-endian integers from the subclass's readRaw, remaining and
 * setFailed. Every length is read first and checked against remaining before memory is allocated.
 * A refused length or a failed allocation calls setFailed and returns null or false. Integers are
 * decoded from a byte array that starts at zero, so short reads yield zeros.
 */
#include "trov/InputStream.h"

#include <cstddef>
#include <memory>
#include <new>

InputStream::~InputStream() = default;

// A prefix byte of 0 to 127 is the length itself. A byte of -1 means a 32-bit big-endian length
// follows. Any other negative byte, such as -3, is returned as is, and callers then give null.
int32_t InputStream::readLengthPrefix() {
    const int8_t first = readChar();
    if (first == -1)
        return readLong();
    return first;
}

char *InputStream::readString() {
    const int32_t length = readLengthPrefix();
    if (length < 0)
        return nullptr;
    // The characters must be in the stream before room is made for them.
    if (static_cast<uint64_t>(length) > remaining()) {
        setFailed();
        return nullptr;
    }
    char *text = new (std::nothrow) char[static_cast<size_t>(length) + 1];
    if (!text) {
        setFailed();
        return nullptr;
    }
    // A zero length skips readRaw, and the block holds only the terminator.
    if (length != 0)
        readRaw(text, length);
    text[length] = 0;
    return text;
}

namespace {

// Largest piece handed to readRaw at once (its length is a signed 32-bit count).
constexpr size_t kPiece = 0x40000000u;

// Splits a read so that each readRaw length fits a signed 32-bit count. A 3 GiB blob takes three
// calls of 1 GiB each.
void readPieces(InputStream &in, uint8_t *buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const size_t piece = size - done < kPiece ? size - done : kPiece;
        in.readRaw(buffer + done, static_cast<int32_t>(piece));
        done += piece;
    }
}

// Reads count 16-bit units stored low byte first; false when the bytes cannot be had.
bool readUnits(InputStream &in, char16_t *units, size_t count) {
    if (count == 0)
        return true;
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[count * 2]);
    if (!bytes)
        return false;
    readPieces(in, bytes.get(), count * 2);
    for (size_t i = 0; i < count; ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return true;
}

} // namespace

char16_t *InputStream::readWideString() {
    const int32_t length = readLengthPrefix();
    if (length < 0)
        return nullptr;
    const size_t count = static_cast<size_t>(length);
    // Each unit takes two stream bytes, so 5 units need 10 remaining bytes.
    if (count * 2 > remaining()) {
        setFailed();
        return nullptr;
    }
    char16_t *text = new (std::nothrow) char16_t[count + 1];
    if (!text || !readUnits(*this, text, count)) {
        delete[] text;
        setFailed();
        return nullptr;
    }
    text[count] = 0;
    return text;
}

uint8_t *InputStream::readBlob(uint32_t &length) {
    // A zero length returns null without failing the stream, unlike a refused length.
    length = readULong();
    if (length == 0)
        return nullptr;
    if (length > remaining()) {
        length = 0;
        setFailed();
        return nullptr;
    }
    uint8_t *data = new (std::nothrow) uint8_t[length];
    if (!data) {
        length = 0;
        setFailed();
        return nullptr;
    }
    readPieces(*this, data, length);
    return data;
}

// Each integer is taken from the stream in one read of its bytes, most significant first.

int8_t InputStream::readChar() {
    int8_t value = 0;
    readRaw(&value, 1);
    return value;
}

uint8_t InputStream::readUChar() {
    uint8_t value = 0;
    readRaw(&value, 1);
    return value;
}

// The unsigned value is reinterpreted as signed, so 0xFFFF reads as -1.
int16_t InputStream::readShort() { return static_cast<int16_t>(readUShort()); }

uint16_t InputStream::readUShort() {
    uint8_t bytes[2] = {};
    readRaw(bytes, 2);
    // Most significant byte first: the bytes 0x12 and 0x34 give 0x1234.
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

int32_t InputStream::readLong() { return static_cast<int32_t>(readULong()); }

uint32_t InputStream::readULong() {
    uint8_t bytes[4] = {};
    readRaw(bytes, 4);
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

int64_t InputStream::readLongLong() {
    uint8_t bytes[8] = {};
    readRaw(bytes, 8);
    uint64_t value = 0;
    for (uint8_t byte : bytes)
        value = (value << 8) | byte;
    return static_cast<int64_t>(value);
}

bool InputStream::readString(std::string &text) {
    // Cleared first so that every false return leaves the string empty.
    text.clear();
    const int32_t length = readLengthPrefix();
    if (length < 0)
        return false;
    if (static_cast<uint64_t>(length) > remaining()) {
        setFailed();
        return false;
    }
    text.resize(static_cast<size_t>(length));
    if (length != 0)
        readRaw(text.data(), length);
    return true;
}

bool InputStream::readWideString(std::u16string &text) {
    text.clear();
    const int32_t length = readLengthPrefix();
    if (length < 0)
        return false;
    const size_t count = static_cast<size_t>(length);
    if (count * 2 > remaining()) {
        setFailed();
        return false;
    }
    text.resize(count);
    if (!readUnits(*this, text.data(), count)) {
        // The units are cleared on failure, matching the null result of the pointer form.
        text.clear();
        setFailed();
        return false;
    }
    return true;
}
