/*
 * Frames an object stream for the clipboard and takes it out again: wrap puts a little-endian byte
 * count before the stream and zero padding after it, and unwrap reads the count back and copies
 * exactly that many bytes.
 */
#include "didavude/ClipboardPayload.h"

const char *const ClipboardPayload::kFormatName = "Tessaro Object";

std::vector<uint8_t> ClipboardPayload::wrap(const std::vector<uint8_t> &stream) {
    std::vector<uint8_t> block;
    block.reserve(4 + stream.size() + kSpareBytes);
    const uint32_t n = static_cast<uint32_t>(stream.size());
    // Low byte first: a 300-byte stream starts with 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<uint8_t>(n >> shift));
    block.insert(block.end(), stream.begin(), stream.end());
    block.resize(block.size() + kSpareBytes, 0);
    return block;
}

bool ClipboardPayload::unwrap(const std::vector<uint8_t> &block, std::vector<uint8_t> &stream) {
    stream.clear();
    if (block.size() < 4)
        return false;
    uint32_t n = 0;
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | block[i];
    // Subtracting 4 cannot wrap here because the size is at least 4. A count larger than what
    // follows is refused, and spare bytes after the stream are ignored.
    if (n > block.size() - 4)
        return false;
    stream.assign(block.begin() + 4, block.begin() + 4 + n);
    return true;
}
