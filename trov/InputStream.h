#pragma once
// Abstract token reader, the mirror of OutputStream. Reading past the end delivers zero bytes
// and turns the stream not ok for good. Lengths read from the stream are checked against the
// bytes that remain before anything is allocated: a length that cannot be satisfied yields a
// null result and turns the stream not ok.

#include <cstdint>
#include <string>

class InputStream {
public:
    InputStream() = default;
    InputStream(const InputStream &) = delete;
    InputStream &operator=(const InputStream &) = delete;
    virtual ~InputStream();

    // Reads length bytes into buffer and returns the requested length. Bytes beyond the end of
    // the data are delivered as zeros.
    virtual int32_t readRaw(void *buffer, int32_t length) = 0;
    virtual bool isOk() const = 0;
    // Bytes that can still be read.
    virtual uint64_t remaining() const = 0;
    // Turns the stream not ok for good (a refused length, a corrupt value).
    virtual void setFailed() = 0;

    // A new block of length + 1 characters with a terminator; the caller frees it with
    // delete[]. Length 0 gives an empty string; a negative length or one beyond the data gives
    // null.
    virtual char *readString();
    // The same in 16-bit units (stored low byte first), terminated by a zero unit.
    virtual char16_t *readWideString();
    // A new byte array of the length read, or null for length 0 or a refused length (length
    // is then 0 as well); the caller frees it with delete[].
    virtual uint8_t *readBlob(uint32_t &length);

    virtual int8_t readChar();
    virtual int16_t readShort();
    virtual int32_t readLong();
    virtual int64_t readLongLong();
    virtual uint8_t readUChar();
    virtual uint16_t readUShort();
    virtual uint32_t readULong();

    // Conveniences: false (and an empty result) where the pointer forms give null.
    bool readString(std::string &text);
    bool readWideString(std::u16string &text);

protected:
    // Reads a length prefix; negative for a negative stored length.
    int32_t readLengthPrefix();
};
