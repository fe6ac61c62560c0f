/*
 * Collects SWF output in a byte buffer, with a bit register for packed fields. Bits go in most
 * significant first, and each byte moves to the buffer as soon as it is complete. Byte writes,
 * record boundaries and reads require the register to be empty. beginRecord reserves a 6-byte tag
 * header, which endRecord fills, shrinking it to the 2-byte form for short bodies. With a sink,
 * bytes are handed on in blocks once no record is open, and handedOn counts them so that size()
 * still gives the total written.
 */
#include "exporter/swf/SwfBitWriter.h"

#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfRange.h"
#include "platform/Assert.h"

#include <cstring>

namespace {
const char *const kFile = "exporter/swf/SwfBitWriter";
// The length field of a short record header holds at most 62; 63 announces a 32-bit length.
const uint16_t kShortLengthLimit = 0x3F;
const size_t kLongHeader = 6;
const size_t kShortHeader = 2;
// The longest run of fields written at once without a heap block.
const size_t kRunOnStack = 16;
} // namespace

void SwfBitWriter::writeU8(uint8_t value) {
    requireAligned();
    buffer.push_back(value);
}

void SwfBitWriter::writeU16(uint16_t value) {
    requireAligned();
    // Little-endian: 0x1234 is written as 0x34, then 0x12.
    const uint8_t bytes[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
    buffer.insert(buffer.end(), bytes, bytes + 2);
}

void SwfBitWriter::writeS16(int16_t value) { writeU16(static_cast<uint16_t>(value)); }

void SwfBitWriter::writeU32(uint32_t value) {
    requireAligned();
    const uint8_t bytes[4] = {
        static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
        static_cast<uint8_t>((value >> 16) & 0xFF), static_cast<uint8_t>(value >> 24)};
    buffer.insert(buffer.end(), bytes, bytes + 4);
}

void SwfBitWriter::writeBytes(const uint8_t *data, size_t size) {
    requireAligned();
    // Only with no open record, because an open record's header is still patched in place in the
    // buffer.
    if (sink && openRecords == 0 && size >= kStreamBlock) {
        // A large block goes straight on, without passing through the buffer.
        flush();
        sink->take(data, size);
        handedOn += size;
        return;
    }
    buffer.insert(buffer.end(), data, data + size);
    streamIfFull();
}

void SwfBitWriter::writeBytes(const std::vector<uint8_t> &data) {
    writeBytes(data.data(), data.size());
}

void SwfBitWriter::writeString(const std::string &text) {
    // A zero byte terminates the written string, so an embedded zero would cut the text short.
    if (text.find('\0') != std::string::npos)
        throw SwfException("A text for the movie holds a zero character.");
    writeBytes(reinterpret_cast<const uint8_t *>(text.data()), text.size());
    writeU8(uint8_t{0});
}

void SwfBitWriter::writeUnsignedBits(uint32_t value, int bits) {
    HV_ASSERT(bits >= 0 && bits <= 32, "bit field width 0 to 32", kFile);
    HV_ASSERT(bits == 32 || (uint64_t{value} >> bits) == 0, "value fits its unsigned bit field",
              kFile);
    // At most 7 bits wait in the register, so 32 more always fit.
    pendingBits = (pendingBits << bits) | value;
    bitCount += bits;
    while (bitCount >= 8) {
        bitCount -= 8;
        buffer.push_back(static_cast<uint8_t>(pendingBits >> bitCount));
    }
    // Only the bits not yet in a byte remain in the register.
    pendingBits &= (uint64_t{1} << bitCount) - 1;
}

void SwfBitWriter::writeSignedBits(int32_t value, int bits) {
    HV_ASSERT(bits >= 0 && bits <= 32, "bit field width 0 to 32", kFile);
    HV_ASSERT(signedWidth(value) <= bits, "value fits its signed bit field", kFile);
    uint32_t raw = static_cast<uint32_t>(value);
    // Two's complement cut to the field: -1 in 4 bits becomes 0xF.
    if (bits < 32)
        raw &= (uint32_t{1} << bits) - 1;
    writeUnsignedBits(raw, bits);
}

void SwfBitWriter::writeSignedRun(int countBits, const int32_t *values, size_t count,
                                  const char *field) {
    HV_ASSERT(countBits >= 1 && countBits <= 5, "count field of 1 to 5 bits", kFile);
    // The widest width the count field can state: 5 bits give 31.
    int widest = (1 << countBits) - 1;
    if (widest > 32)
        widest = 32;
    // Up to 16 values use the stack array; longer runs use the vector.
    int32_t onStack[kRunOnStack];
    std::vector<int32_t> onHeap;
    int32_t *fields = onStack;
    if (count > kRunOnStack) {
        onHeap.resize(count);
        fields = onHeap.data();
    }
    for (size_t i = 0; i < count; ++i)
        fields[i] = SwfRange::clampSignedBits(values[i], widest, field);
    // One width serves the whole run, the widest any value needs: 3 and -4 both need 3 bits.
    const int width = signedWidth(fields, count);
    writeUnsignedBits(static_cast<uint32_t>(width), countBits);
    for (size_t i = 0; i < count; ++i)
        writeSignedBits(fields[i], width);
}

void SwfBitWriter::align() {
    if (bitCount == 0)
        return;
    // The leftover bits move to the top of the byte, and the low bits stay zero.
    buffer.push_back(static_cast<uint8_t>(pendingBits << (8 - bitCount)));
    pendingBits = 0;
    bitCount = 0;
}

size_t SwfBitWriter::beginRecord() {
    requireAligned();
    const size_t mark = buffer.size();
    // Always the long header; endRecord shrinks it if the body is short.
    buffer.resize(mark + kLongHeader);
    ++openRecords;
    return mark;
}

void SwfBitWriter::endRecord(size_t mark, uint16_t code, bool longForm) {
    requireAligned();
    HV_ASSERT(openRecords > 0 && mark + kLongHeader <= buffer.size(), "an open record", kFile);
    const size_t length = buffer.size() - mark - kLongHeader;
    const auto codeBits = static_cast<uint16_t>(code << 6);
    uint8_t *header = buffer.data() + mark;
    // Example: body length 10 and code 9 give word 9 << 6 | 10 = 0x024A, written as 0x4A, 0x02.
    if (!longForm && length < kShortLengthLimit) {
        const auto word = static_cast<uint16_t>(codeBits | length);
        header[0] = static_cast<uint8_t>(word & 0xFF);
        header[1] = static_cast<uint8_t>(word >> 8);
        // The body moves up over the room the long header would have taken.
        std::memmove(header + kShortHeader, header + kLongHeader, length);
        buffer.resize(buffer.size() - (kLongHeader - kShortHeader));
    } else {
        const auto checked = static_cast<uint32_t>(
            SwfRange::require(static_cast<int64_t>(length), 0, INT32_MAX, "tag length"));
        // 63 in the length bits announces the 32-bit length that follows.
        const auto word = static_cast<uint16_t>(codeBits | kShortLengthLimit);
        header[0] = static_cast<uint8_t>(word & 0xFF);
        header[1] = static_cast<uint8_t>(word >> 8);
        for (int i = 0; i < 4; ++i)
            header[2 + i] = static_cast<uint8_t>((checked >> (8 * i)) & 0xFF);
    }
    --openRecords;
    // Streaming can resume only after the outermost record has closed.
    streamIfFull();
}

const std::vector<uint8_t> &SwfBitWriter::bytes() const {
    requireAligned();
    return buffer;
}

std::vector<uint8_t> SwfBitWriter::takeBytes() {
    requireAligned();
    std::vector<uint8_t> taken = std::move(buffer);
    // Leaves the moved-from buffer in a known empty state for later writes.
    buffer.clear();
    // The taken bytes still count toward size().
    handedOn += taken.size();
    return taken;
}

size_t SwfBitWriter::size() const {
    requireAligned();
    return handedOn + buffer.size();
}

void SwfBitWriter::flush() {
    requireAligned();
    HV_ASSERT(openRecords == 0, "no open record when the bytes are handed on", kFile);
    // Without a sink, everything stays in the buffer for bytes() or takeBytes().
    if (!sink || buffer.empty())
        return;
    sink->take(buffer.data(), buffer.size());
    handedOn += buffer.size();
    buffer.clear();
}

void SwfBitWriter::reset() {
    buffer.clear();
    handedOn = 0;
    openRecords = 0;
    pendingBits = 0;
    bitCount = 0;
}

void SwfBitWriter::streamIfFull() {
    // A partly packed byte or an open record keeps the bytes in the buffer.
    if (sink && openRecords == 0 && bitCount == 0 && buffer.size() >= kStreamBlock)
        flush();
}

int SwfBitWriter::unsignedWidth(uint32_t value) {
    // Guarded because __builtin_clz is undefined for 0.
    return value == 0 ? 0 : 32 - __builtin_clz(value);
}

int SwfBitWriter::signedWidth(int32_t value) {
    if (value == 0)
        return 0;
    // A negative value's width comes from its complement plus a sign bit: -1 needs 1 bit, and -4
    // (complement 3) needs 3.
    uint32_t magnitude = value < 0 ? ~static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return unsignedWidth(magnitude) + 1;
}

int SwfBitWriter::signedWidth(const int32_t *values, size_t count) {
    int width = 0;
    for (size_t i = 0; i < count; ++i) {
        int w = signedWidth(values[i]);
        if (w > width)
            width = w;
    }
    return width;
}

void SwfBitWriter::requireAligned() const {
    HV_ASSERT(bitCount == 0, "byte boundary before bytes are written or read", kFile);
}
