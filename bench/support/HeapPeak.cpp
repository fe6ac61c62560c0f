/*
 * Replaces the global new and delete, so every allocation goes through allocate and release, which
 * keep the bytes in use and their high-water mark in atomics. Each block carries a header of
 * alignof(max_align_t) bytes holding the requested size. This lets release subtract the size
 * without a size argument and keeps the returned pointer aligned.
 */
#include "bench/support/HeapPeak.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Heap bytes in use and their peak; each block carries its size in front of it.
std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};
constexpr size_t kHeader = alignof(std::max_align_t);

void *allocate(size_t size) {
    auto *block = static_cast<unsigned char *>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<size_t *>(block) = size;
    // fetch_add returns the old total, so adding size gives the total that includes this block.
    const size_t now = inUse.fetch_add(size) + size;
    size_t seen = peak.load();
    // Raises peak to now unless another thread already set it higher; a failed exchange reloads
    // seen and the loop tests again.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block + kHeader;
}

void release(void *pointer) {
    if (!pointer)
        return;
    auto *block = static_cast<unsigned char *>(pointer) - kHeader;
    inUse.fetch_sub(*reinterpret_cast<size_t *>(block));
    std::free(block);
}

} // namespace

namespace heap_peak {

size_t start() {
    const size_t before = inUse.load();
    peak.store(before);
    return before;
}

size_t since(size_t before) { return peak.load() - before; }

} // namespace heap_peak

void *operator new(size_t size) { return allocate(size); }
void *operator new[](size_t size) { return allocate(size); }
void operator delete(void *pointer) noexcept { release(pointer); }
void operator delete[](void *pointer) noexcept { release(pointer); }
void operator delete(void *pointer, size_t) noexcept { release(pointer); }
void operator delete[](void *pointer, size_t) noexcept { release(pointer); }
