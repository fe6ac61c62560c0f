#pragma once
// Token writer over a binary output file, created or truncated at construction (appended to
// when append is set). An open that fails leaves isOk false; nothing is thrown. Tokens gather in
// a buffer of kBufferSize bytes that goes to the file whole, so a design of many small fields
// costs a few large writes.

#include "trov/OutputStream.h"

#include <cstdio>
#include <memory>

class FileOutputStream : public OutputStream {
public:
    static constexpr size_t kBufferSize = 16 * 1024;

    explicit FileOutputStream(const char *path, bool append = false);
    // Flushes and closes the file.
    ~FileOutputStream() override;

    bool isOk() const override;
    void writeRaw(const void *data, int32_t length) override;
    void flush() override;

    // Flushes and closes the file now; returns whether every byte reached it. Later writes
    // go nowhere and isOk stays as the close left it.
    bool close();

private:
    // Hands the buffered bytes to the file.
    void drain();

    std::FILE *file = nullptr;
    bool failed = false;
    std::unique_ptr<uint8_t[]> buffer;
    size_t used = 0;
};
