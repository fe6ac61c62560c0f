#pragma once
// zlib streams (RFC 1950) without exposing zlib to the rest of the tree.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {

// Thrown when a stream cannot be made or read back.
class CompressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compresses at the best compression level. The output depends only on the input bytes.
std::vector<uint8_t> compressZlib(const uint8_t *data, size_t size);

// Inflates a complete zlib stream whose inflated size must not exceed maxSize bytes (the bound
// keeps a hostile stream from allocating without limit). Throws CompressError for a damaged,
// truncated or oversized stream.
std::vector<uint8_t> decompressZlib(const uint8_t *data, size_t size, size_t maxSize);

} // namespace platform
