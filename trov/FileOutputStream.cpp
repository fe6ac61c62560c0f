#include "trov/FileOutputStream.h"

FileOutputStream::FileOutputStream(const char *path, bool append) {
    if (path)
        file = std::fopen(path, append ? "ab" : "wb");
    failed = file == nullptr;
}

FileOutputStream::~FileOutputStream() { close(); }

bool FileOutputStream::isOk() const { return !failed; }

void FileOutputStream::writeRaw(const void *data, int32_t length) {
    if (failed || !file || length <= 0)
        return;
    if (std::fwrite(data, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length))
        failed = true;
}

void FileOutputStream::flush() {
    if (file && std::fflush(file) != 0)
        failed = true;
}

bool FileOutputStream::close() {
    if (file) {
        if (std::fflush(file) != 0)
            failed = true;
        if (std::fclose(file) != 0)
            failed = true;
        file = nullptr;
    }
    return !failed;
}
