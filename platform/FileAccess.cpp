#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isDirectory(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

bool canOpenForReading(const std::string &path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = !isDirectory(fd);
    ::close(fd);
    return ok;
}

bool canOpenExclusively(const std::string &path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = !isDirectory(fd);
    // Another program that keeps the file open under a lock shows here; one that merely has
    // it open cannot be told on this system.
    if (ok && flock(fd, LOCK_EX | LOCK_NB) != 0)
        ok = false;
    ::close(fd);
    return ok;
}

} // namespace platform
