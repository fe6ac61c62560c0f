#pragma once
// Abstract token writer: turns typed values into the stored byte encoding. Every multi-byte
// integer is big-endian; every typed writer ends in writeRaw.

#include <cstdint>
#include <string>

class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream &) = delete;
    OutputStream &operator=(const OutputStream &) = delete;
    virtual ~OutputStream();

    // Whether the stream can still be written.
    virtual bool isOk() const = 0;
    virtual void writeRaw(const void *data, int32_t length) = 0;

    // Length prefix (one byte below 128, else 0xFF and a signed 32-bit count), then the
    // characters without terminator. A null pointer is written like an empty string.
    virtual void writeString(const char *text);
    // The same prefix counting 16-bit units, then each unit low byte first.
    virtual void writeWideString(const char16_t *text);
    // Unsigned 32-bit length, then the bytes.
    virtual void writeBlob(const void *data, uint32_t length);

    virtual void writeUChar(uint8_t value);
    virtual void writeUShort(uint16_t value);
    virtual void writeULong(uint32_t value);
    virtual void writeChar(int8_t value);
    virtual void writeShort(int16_t value);
    virtual void writeLong(int32_t value);
    virtual void writeLongLong(int64_t value);

    // Pushes buffered bytes to the medium; isOk tells whether that worked.
    virtual void flush();

    // Conveniences over the pointer forms; the stored bytes are the same (a std::string may
    // hold any bytes, its size is the count).
    void writeString(const std::string &text);
    void writeWideString(const std::u16string &text);

protected:
    // Writes a string or wide-string length prefix.
    void writeLengthPrefix(int32_t count);
};
