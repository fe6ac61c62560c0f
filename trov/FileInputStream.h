#pragma once
// Token reader over a binary input file. isOk stays true while no read has reached past the
// end of the file and no read error occurred; a read that ends exactly on the last byte keeps
// it true.

#include "trov/InputStream.h"

#include <cstdio>

class FileInputStream : public InputStream {
public:
    explicit FileInputStream(const char *path);
    ~FileInputStream() override;

    int32_t readRaw(void *buffer, int32_t length) override;
    bool isOk() const override;
    uint64_t remaining() const override;
    void setFailed() override;

private:
    std::FILE *file = nullptr;
    uint64_t size = 0;     // bytes in the file when it was opened
    uint64_t position = 0; // bytes consumed so far
    bool failed = false;
};
