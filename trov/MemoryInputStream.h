#pragma once
// Token reader over a private copy of a byte block; behaves like a file of those bytes.

#include "trov/InputStream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class MemoryInputStream : public InputStream {
public:
    explicit MemoryInputStream(std::vector<uint8_t> bytes);
    MemoryInputStream(const void *data, size_t size);

    int32_t readRaw(void *buffer, int32_t length) override;
    bool isOk() const override { return !failed; }
    uint64_t remaining() const override { return failed ? 0 : data.size() - position; }
    void setFailed() override { failed = true; }

private:
    std::vector<uint8_t> data;
    size_t position = 0;
    bool failed = false;
};
