#include "trov/FileInputStream.h"

#include <cstring>

FileInputStream::FileInputStream(const char *path) {
    if (path)
        file = std::fopen(path, "rb");
    if (!file) {
        failed = true;
        return;
    }
    // The size bounds every length read from the file.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        if (end >= 0)
            size = static_cast<uint64_t>(end);
        else
            failed = true;
    } else {
        failed = true;
    }
    if (std::fseek(file, 0, SEEK_SET) != 0)
        failed = true;
}

FileInputStream::~FileInputStream() {
    if (file)
        std::fclose(file);
}

int32_t FileInputStream::readRaw(void *buffer, int32_t length) {
    if (length <= 0)
        return length;
    size_t got = 0;
    if (!failed && file)
        got = std::fread(buffer, 1, static_cast<size_t>(length), file);
    position += got;
    if (got < static_cast<size_t>(length)) {
        // Past the end (or a read error): the rest reads as zeros and the stream stays failed.
        std::memset(static_cast<uint8_t *>(buffer) + got, 0, static_cast<size_t>(length) - got);
        failed = true;
    }
    return length;
}

bool FileInputStream::isOk() const { return !failed; }

uint64_t FileInputStream::remaining() const {
    if (failed || position >= size)
        return 0;
    return size - position;
}

void FileInputStream::setFailed() { failed = true; }
