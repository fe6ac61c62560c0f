#pragma once
// Token writer into memory: for clipboard-sized streams, golden-byte tests and benchmarks.

#include "trov/OutputStream.h"

#include <cstdint>
#include <vector>

class MemoryOutputStream : public OutputStream {
public:
    MemoryOutputStream() = default;

    bool isOk() const override { return true; }
    void writeRaw(const void *data, int32_t length) override;

    const std::vector<uint8_t> &bytes() const { return buffer; }
    // Hands the bytes over and leaves the stream empty.
    std::vector<uint8_t> takeBytes();

private:
    std::vector<uint8_t> buffer;
};
