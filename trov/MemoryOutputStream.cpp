/*
 * Appends every write to a growing vector. takeBytes swaps the vector out, so the stream starts
 * empty again.
 */
#include "trov/MemoryOutputStream.h"

#include <utility>

void MemoryOutputStream::writeRaw(const void *data, int32_t length) {
    if (length <= 0)
        return;
    const auto *bytes = static_cast<const uint8_t *>(data);
    buffer.insert(buffer.end(), bytes, bytes + length);
}

std::vector<uint8_t> MemoryOutputStream::takeBytes() {
    std::vector<uint8_t> taken;
    taken.swap(buffer);
    return taken;
}
