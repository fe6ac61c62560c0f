#pragma once
// The block a roduz puts on the clipboard: a 32-bit little-endian length n, the n bytes of an
// object stream (file id kFileId, version kVersion: a 16-bit count, then one object record per
// copied icon), and kSpareBytes zero bytes. Any program may put a block under the format's
// name, so unwrap checks the length against the block before anything is read.

#include <cstdint>
#include <string>
#include <vector>

class ClipboardPayload {
public:
    static constexpr int32_t kFileId = 0x102FEEDA;
    static constexpr int16_t kVersion = 0x7FFF;
    static constexpr size_t kSpareBytes = 26;
    static const char *const kFormatName;

    // The clipboard block around the stream's bytes.
    static std::vector<uint8_t> wrap(const std::vector<uint8_t> &stream);
    // The stream's bytes of a block; false when the block is shorter than its length field
    // says (or has no length field).
    static bool unwrap(const std::vector<uint8_t> &block, std::vector<uint8_t> &stream);
};
