/*
 * Copies the given bytes at construction and reads them from a position that only moves forward. A
 * read past the end delivers what is left, zero-fills the rest and fails the stream.
 */
#include "trov/MemoryInputStream.h"

#include <cstring>
#include <utility>

MemoryInputStream::MemoryInputStream(std::vector<uint8_t> bytes) : data(std::move(bytes)) {}

MemoryInputStream::MemoryInputStream(const void *bytes, size_t size)
    : data(static_cast<const uint8_t *>(bytes), static_cast<const uint8_t *>(bytes) + size) {}

int32_t MemoryInputStream::readRaw(void *buffer, int32_t length) {
    if (length <= 0)
        return length;
    const size_t wanted = static_cast<size_t>(length);
    // Once failed, nothing is available. Later reads give only zeros and leave the position where
    // it was.
    const size_t available = failed ? 0 : data.size() - position;
    const size_t got = wanted < available ? wanted : available;
    if (got != 0)
        std::memcpy(buffer, data.data() + position, got);
    position += got;
    if (got < wanted) {
        // Past the end: the rest reads as zeros and the stream stays failed.
        std::memset(static_cast<uint8_t *>(buffer) + got, 0, wanted - got);
        failed = true;
    }
    return length;
}
