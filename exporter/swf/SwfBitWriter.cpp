#include "exporter/swf/SwfBitWriter.h"

#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfRange.h"
#include "platform/Assert.h"

namespace {
const char *const kFile = "exporter/swf/SwfBitWriter";
}

void SwfBitWriter::writeU8(uint8_t value) {
    requireAligned();
    buffer.push_back(value);
}

void SwfBitWriter::writeU16(uint16_t value) {
    requireAligned();
    buffer.push_back(static_cast<uint8_t>(value & 0xFF));
    buffer.push_back(static_cast<uint8_t>(value >> 8));
}

void SwfBitWriter::writeS16(int16_t value) { writeU16(static_cast<uint16_t>(value)); }

void SwfBitWriter::writeU32(uint32_t value) {
    requireAligned();
    for (int shift = 0; shift < 32; shift += 8)
        buffer.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

void SwfBitWriter::writeBytes(const uint8_t *data, size_t size) {
    requireAligned();
    buffer.insert(buffer.end(), data, data + size);
}

void SwfBitWriter::writeBytes(const std::vector<uint8_t> &data) {
    writeBytes(data.data(), data.size());
}

void SwfBitWriter::writeString(const std::string &text) {
    if (text.find('\0') != std::string::npos)
        throw SwfException("A text for the movie holds a zero character.");
    writeBytes(reinterpret_cast<const uint8_t *>(text.data()), text.size());
    writeU8(uint8_t{0});
}

void SwfBitWriter::writeUnsignedBits(uint32_t value, int bits) {
    HV_ASSERT(bits >= 0 && bits <= 32, "bit field width 0 to 32", kFile);
    HV_ASSERT(bits == 32 || (uint64_t{value} >> bits) == 0, "value fits its unsigned bit field",
              kFile);
    for (int bit = bits - 1; bit >= 0; --bit) {
        pendingBits = (pendingBits << 1) | ((value >> bit) & 1u);
        if (++bitCount == 8) {
            buffer.push_back(static_cast<uint8_t>(pendingBits));
            pendingBits = 0;
            bitCount = 0;
        }
    }
}

void SwfBitWriter::writeSignedBits(int32_t value, int bits) {
    HV_ASSERT(bits >= 0 && bits <= 32, "bit field width 0 to 32", kFile);
    HV_ASSERT(signedWidth(value) <= bits, "value fits its signed bit field", kFile);
    uint32_t raw = static_cast<uint32_t>(value);
    if (bits < 32)
        raw &= (uint32_t{1} << bits) - 1;
    writeUnsignedBits(raw, bits);
}

void SwfBitWriter::writeSignedRun(int countBits, const int32_t *values, size_t count,
                                  const char *field) {
    HV_ASSERT(countBits >= 1 && countBits <= 5, "count field of 1 to 5 bits", kFile);
    int widest = (1 << countBits) - 1;
    if (widest > 32)
        widest = 32;
    std::vector<int32_t> fields(values, values + count);
    for (int32_t &value : fields)
        value = SwfRange::clampSignedBits(value, widest, field);
    int width = signedWidth(fields.data(), fields.size());
    writeUnsignedBits(static_cast<uint32_t>(width), countBits);
    for (int32_t value : fields)
        writeSignedBits(value, width);
}

void SwfBitWriter::align() {
    if (bitCount == 0)
        return;
    buffer.push_back(static_cast<uint8_t>(pendingBits << (8 - bitCount)));
    pendingBits = 0;
    bitCount = 0;
}

const std::vector<uint8_t> &SwfBitWriter::bytes() const {
    requireAligned();
    return buffer;
}

size_t SwfBitWriter::size() const {
    requireAligned();
    return buffer.size();
}

int SwfBitWriter::unsignedWidth(uint32_t value) {
    int width = 0;
    while (value != 0) {
        ++width;
        value >>= 1;
    }
    return width;
}

int SwfBitWriter::signedWidth(int32_t value) {
    if (value == 0)
        return 0;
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
