#pragma once
// Token reader over a binary input file. isOk stays true while no read has reached past the
// end of the file and no read error occurred; a read that ends exactly on the last byte keeps
// it true. The file is read in blocks of kBufferSize bytes, and tokens are taken from the block.

#include "trov/InputStream.h"

#include <cstdio>
#include <memory>

class FileInputStream : public InputStream {
public:
    static constexpr size_t kBufferSize = 16 * 1024;

    explicit FileInputStream(const char *path);
    ~FileInputStream() override;

    int32_t readRaw(void *buffer, int32_t length) override;
    bool isOk() const override;
    uint64_t remaining() const override;
    void setFailed() override;

private:
    // Reads the next block; false at the end of the file or on an error.
    bool refill();

    std::FILE *file = nullptr;
    uint64_t size = 0;     // bytes in the file when it was opened
    uint64_t position = 0; // bytes consumed so far
    bool failed = false;
    std::unique_ptr<uint8_t[]> block;
    size_t blockUsed = 0; // bytes of the block already consumed
    size_t blockSize = 0; // bytes the block holds
};
