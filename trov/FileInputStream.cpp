#include "trov/FileInputStream.h"

#include <algorithm>
#include <cstring>

FileInputStream::FileInputStream(const char *path) {
    if (path)
        file = std::fopen(path, "rb");
    if (!file) {
        failed = true;
        return;
    }
    // Our own block stands in for the stream's buffer.
    std::setvbuf(file, nullptr, _IONBF, 0);
    block.reset(new uint8_t[kBufferSize]);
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

bool FileInputStream::refill() {
    blockUsed = 0;
    blockSize = 0;
    if (failed || !file)
        return false;
    blockSize = std::fread(block.get(), 1, kBufferSize, file);
    return blockSize != 0;
}

int32_t FileInputStream::readRaw(void *buffer, int32_t length) {
    if (length <= 0)
        return length;
    auto *out = static_cast<uint8_t *>(buffer);
    size_t wanted = static_cast<size_t>(length);
    size_t got = 0;
    while (got < wanted && !failed) {
        if (blockUsed == blockSize) {
            // A large read goes straight into the caller's buffer.
            if (wanted - got >= kBufferSize && file) {
                const size_t direct = std::fread(out + got, 1, wanted - got, file);
                got += direct;
                break;
            }
            if (!refill())
                break;
        }
        const size_t piece = std::min(wanted - got, blockSize - blockUsed);
        std::memcpy(out + got, block.get() + blockUsed, piece);
        blockUsed += piece;
        got += piece;
    }
    position += got;
    if (got < wanted) {
        // Past the end (or a read error): the rest reads as zeros and the stream stays failed.
        std::memset(out + got, 0, wanted - got);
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
