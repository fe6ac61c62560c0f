/*
 * Wraps zlib behind CompressError. compressZlib builds a whole stream in one call. decompressZlib
 * inflates piece by piece through a fixed stack buffer, appends each piece and enforces a cap on
 * the total size. Once inflateInit succeeds, every exit releases the inflate state.
 */
#include "platform/Compress.h"

#include <zlib.h>

#include <limits>

namespace platform {

std::vector<uint8_t> compressZlib(const uint8_t *data, size_t size) {
    // uLong can be narrower than size_t. The size is refused rather than truncated.
    if (size > std::numeric_limits<uLong>::max())
        throw CompressError("Data too large to compress");
    // compressBound is the worst-case output size, so one call always fits. compress2 then sets
    // capacity to the real length, which the resize uses.
    uLongf capacity = compressBound(static_cast<uLong>(size));
    std::vector<uint8_t> out(capacity);
    // When size is 0, data may be null, so a pointer to a real byte is passed instead.
    static const uint8_t empty = 0;
    int status = compress2(out.data(), &capacity, size == 0 ? &empty : data,
                           static_cast<uLong>(size), Z_BEST_COMPRESSION);
    if (status != Z_OK)
        throw CompressError("zlib compression failed");
    out.resize(capacity);
    return out;
}

std::vector<uint8_t> decompressZlib(const uint8_t *data, size_t size, size_t maxSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw CompressError("zlib inflate could not start");
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef *>(data);
    size_t remaining = size;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (remaining == 0)
                break;
            // avail_in is a uInt, so larger input is fed in slices. remaining counts the bytes not
            // yet handed to zlib, and inflate advances next_in itself.
            uInt take = remaining > std::numeric_limits<uInt>::max()
                            ? std::numeric_limits<uInt>::max()
                            : static_cast<uInt>(remaining);
            stream.avail_in = take;
            remaining -= take;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Any status other than these two is treated as a damaged stream.
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&stream);
            throw CompressError("Damaged zlib stream");
        }
        size_t produced = sizeof chunk - stream.avail_out;
        // Checked before appending, so out never exceeds maxSize. With maxSize 0, any stream that
        // produces a byte is rejected.
        if (out.size() + produced > maxSize) {
            inflateEnd(&stream);
            throw CompressError("zlib stream inflates beyond the expected size");
        }
        out.insert(out.end(), chunk, chunk + produced);
    }
    inflateEnd(&stream);
    // The loop also ends when the input runs out before the stream's end. Empty input does this on
    // the first pass, so it is reported as truncated.
    if (status != Z_STREAM_END)
        throw CompressError("Truncated zlib stream");
    return out;
}

} // namespace platform
