#pragma once
// Bytes appended in pieces and kept in chunks that never move: the recorded timeline of a sprite
// grows frame by frame without copying what it holds already, and is written out chunk by chunk.
// The first chunk is small and each further one twice the size of the last, up to kMaxChunk, so a
// short timeline costs little and a long one wastes at most one chunk.

#include <cstddef>
#include <cstdint>
#include <vector>

class SwfByteChunks {
public:
    static constexpr size_t kFirstChunk = 256;
    static constexpr size_t kMaxChunk = 64 * 1024;

    void append(const uint8_t *data, size_t size);
    void append(const std::vector<uint8_t> &data) { append(data.data(), data.size()); }
    size_t size() const { return total; }
    bool empty() const { return total == 0; }
    // The chunks in order; together they hold size() bytes.
    const std::vector<std::vector<uint8_t>> &chunks() const { return list; }
    // All the bytes in one block (a copy; for inspection).
    std::vector<uint8_t> joined() const;

private:
    std::vector<std::vector<uint8_t>> list;
    size_t total = 0;
};
