/*
 * Fills the last chunk to its reserved capacity, then opens a new one, so chunk sizes run 256,
 * 512, 1024 and so on up to 65536. joined copies every chunk into one vector.
 */
#include "exporter/swf/SwfByteChunks.h"

#include <algorithm>

void SwfByteChunks::append(const uint8_t *data, size_t size) {
    total += size;
    while (size > 0) {
        if (list.empty() || list.back().size() == list.back().capacity()) {
            const size_t capacity =
                list.empty() ? kFirstChunk : std::min(list.back().capacity() * 2, kMaxChunk);
            list.emplace_back();
            list.back().reserve(capacity);
        }
        std::vector<uint8_t> &last = list.back();
        // A piece never exceeds the spare capacity, so insert never reallocates a chunk and bytes
        // already stored stay where they are.
        const size_t piece = std::min(size, last.capacity() - last.size());
        last.insert(last.end(), data, data + piece);
        data += piece;
        size -= piece;
    }
}

std::vector<uint8_t> SwfByteChunks::joined() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(total);
    for (const std::vector<uint8_t> &chunk : list)
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    return bytes;
}
