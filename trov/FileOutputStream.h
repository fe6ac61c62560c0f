#pragma once
// Token writer over a binary output file, created or truncated at construction (appended to
// when append is set). An open that fails leaves isOk false; nothing is thrown.

#include "trov/OutputStream.h"

#include <cstdio>

class FileOutputStream : public OutputStream {
public:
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
    std::FILE *file = nullptr;
    bool failed = false;
};
