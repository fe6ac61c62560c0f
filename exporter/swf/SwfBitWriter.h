#pragma once
// The one writer of SWF bytes. Integers are little-endian and need a byte boundary; bit fields
// are packed from the most significant bit of each byte, and every run of bit fields ends with an
// explicit align(). Callers hand over values already narrowed to their field (see SwfRange): a
// value that does not fit its field here is a programming error and stops the program.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SwfBitWriter {
public:
    // Integers take exactly their field's type, so a wider value cannot narrow unnoticed.
    void writeU8(uint8_t value);
    void writeU16(uint16_t value);
    void writeS16(int16_t value);
    void writeU32(uint32_t value);
    template <class T> void writeU8(T) = delete;
    template <class T> void writeU16(T) = delete;
    template <class T> void writeS16(T) = delete;
    template <class T> void writeU32(T) = delete;

    void writeBytes(const uint8_t *data, size_t size);
    void writeBytes(const std::vector<uint8_t> &data);
    // A SWF string: the bytes and a terminating zero. A zero byte inside is refused
    // (SwfException), since the string would end there.
    void writeString(const std::string &text);

    // Bit fields of 0 to 32 bits.
    void writeUnsignedBits(uint32_t value, int bits);
    void writeSignedBits(int32_t value, int bits);
    void writeFlag(bool flag) { writeUnsignedBits(flag ? 1 : 0, 1); }
    // A run of signed (or 16.16 fixed) fields sharing one width: the width in countBits bits, then
    // each value. The width is the smallest that holds every value of this one list; a value
    // wider than the count field can state is clamped and reported under the field's name.
    void writeSignedRun(int countBits, const int32_t *values, size_t count, const char *field);
    template <size_t N>
    void writeSignedRun(int countBits, const int32_t (&values)[N], const char *field) {
        writeSignedRun(countBits, values, N, field);
    }
    // Writes the bits pending in the current byte, padded with zeros.
    void align();
    bool isAligned() const { return bitCount == 0; }

    // The bytes written; needs a byte boundary.
    const std::vector<uint8_t> &bytes() const;
    size_t size() const;

    // Smallest width of an unsigned field that holds the value (0 for 0).
    static int unsignedWidth(uint32_t value);
    // Smallest width of a signed field that holds the value (0 for 0, 1 for -1).
    static int signedWidth(int32_t value);
    // Smallest width of a run of signed fields that share one width.
    static int signedWidth(const int32_t *values, size_t count);
    template <size_t N> static int signedWidth(const int32_t (&values)[N]) {
        return signedWidth(values, N);
    }

private:
    void requireAligned() const;

    std::vector<uint8_t> buffer;
    uint32_t pendingBits = 0; // the bits of the unfinished byte, right-aligned
    int bitCount = 0;         // how many bits pendingBits holds (0 to 7)
};
