#pragma once

#include <cstddef>

// Heap bytes counted by the global allocation functions of bench/support/HeapPeak.cpp, which a
// benchmark executable links in place of the library's own.
namespace heap_peak {

// Starts a measurement: the peak is reset to the bytes in use now, which are returned.
size_t start();

// The most bytes held at once since `start` returned `before`, beyond `before`.
size_t since(size_t before);

} // namespace heap_peak
