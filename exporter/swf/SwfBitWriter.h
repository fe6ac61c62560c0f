#pragma once
// The one writer of SWF bytes. Integers are little-endian and need a byte boundary; bit fields
// are packed from the most significant bit of each byte, and every run of bit fields ends with an
// explicit align(). Callers hand over values already narrowed to their field (see SwfRange): a
// value that does not fit its field here is a programming error and stops the program.
//
// Bit fields gather in a 64-bit register and leave it a whole byte at a time. A writer made over
// a Sink streams: once it holds kStreamBlock bytes outside any open record it hands them on, so a
// whole movie never sits in memory; a writer without a sink keeps every byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SwfBitWriter {
public:
    // Receives the bytes of a streaming writer, in order.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void take(const uint8_t *data, size_t size) = 0;
    };

    static constexpr size_t kStreamBlock = 64 * 1024;

    SwfBitWriter() = default;
    explicit SwfBitWriter(Sink &sink) : sink(&sink) {}
    SwfBitWriter(const SwfBitWriter &) = delete;
    SwfBitWriter &operator=(const SwfBitWriter &) = delete;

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

    // A tag record whose length is known only once its body is written: beginRecord reserves
    // room for the long header and holds the bytes back from the sink; endRecord puts the header
    // in front of the body: 16 bits (code x 64 + length) for a body under 63 bytes unless
    // longForm, else the word with length 63 and a 32-bit length. A body of 2 GiB or more is
    // refused (SwfException). Records nest.
    size_t beginRecord();
    void endRecord(size_t mark, uint16_t code, bool longForm);

    // The bytes kept (for a streaming writer, those not yet handed on); needs a byte boundary.
    const std::vector<uint8_t> &bytes() const;
    // Hands the kept bytes over, leaving the writer empty.
    std::vector<uint8_t> takeBytes();
    // Every byte written so far, those handed on included; needs a byte boundary.
    size_t size() const;
    // A streaming writer hands on every byte it holds; needs a byte boundary and no open record.
    void flush();
    // Forgets every byte, bit and open record (a scratch writer after a failed write).
    void reset();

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
    void streamIfFull();

    std::vector<uint8_t> buffer;
    Sink *sink = nullptr;
    size_t handedOn = 0;      // bytes given to the sink
    int openRecords = 0;      // records begun and not ended: their bytes stay here
    uint64_t pendingBits = 0; // the bits of the unfinished byte, right-aligned
    int bitCount = 0;         // how many bits pendingBits holds (0 to 7)
};
