/*
 * Buffers writes in a block of kBufferSize bytes and hands them to an unbuffered FILE on drain,
 * flush or close. Once any write fails, later writes are dropped and isOk stays false.
 */
#include "trov/FileOutputStream.h"

#include <cstring>

FileOutputStream::FileOutputStream(const char *path, bool append) {
    if (path)
        file = std::fopen(path, append ? "ab" : "wb");
    failed = file == nullptr;
    if (file) {
        // Our own buffer stands in for the stream's.
        std::setvbuf(file, nullptr, _IONBF, 0);
        buffer.reset(new uint8_t[kBufferSize]);
    }
}

FileOutputStream::~FileOutputStream() { close(); }

bool FileOutputStream::isOk() const { return !failed; }

void FileOutputStream::writeRaw(const void *data, int32_t length) {
    if (failed || !file || length <= 0)
        return;
    const auto size = static_cast<size_t>(length);
    // The write fits in the space left, so it is only copied.
    if (size <= kBufferSize - used) {
        std::memcpy(buffer.get() + used, data, size);
        used += size;
        return;
    }
    drain();
    // After the drain, a write smaller than the buffer starts it afresh. For example, with 16000
    // bytes used, a 1000-byte write drains 16000 and buffers 1000.
    if (size < kBufferSize) {
        std::memcpy(buffer.get(), data, size);
        used = size;
    } else if (!failed && std::fwrite(data, 1, size, file) != size) {
        failed = true;
    }
}

void FileOutputStream::drain() {
    if (used != 0 && !failed && std::fwrite(buffer.get(), 1, used, file) != used)
        failed = true;
    used = 0;
}

void FileOutputStream::flush() {
    if (!file)
        return;
    drain();
    if (std::fflush(file) != 0)
        failed = true;
}

bool FileOutputStream::close() {
    if (file) {
        flush();
        if (std::fclose(file) != 0)
            failed = true;
        // Clearing the file makes a second close, and the destructor's close, return the stored
        // status without touching the file.
        file = nullptr;
    }
    return !failed;
}
