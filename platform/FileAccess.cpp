/*
 * Checks and copies files through POSIX descriptors. Each function opens the path itself, rejects
 * directories through fstat and closes its descriptors before it returns, so nothing is held
 * between calls and no state is shared. copyFileKeepingTime streams 64 KiB reads through writeAll
 * into a temporary file beside the target. It then stamps that file with the source's times and
 * renames it over the target.
 */
#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace platform {

namespace {

// An fstat failure counts as not a directory.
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
    // Opening read-write also fails for a read-only file, which then counts as not exclusive.
    // LOCK_NB makes a held lock fail at once instead of waiting, and any lock taken here ends with
    // the close.
    bool ok = !isDirectory(fd);
    // Another program that keeps the file open under a lock shows here; one that merely has
    // it open cannot be told on this system.
    if (ok && flock(fd, LOCK_EX | LOCK_NB) != 0)
        ok = false;
    ::close(fd);
    return ok;
}

bool lastModified(const std::string &path, FileTime &time) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool ok = fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    if (!ok)
        return false;
    struct tm local;
    // Only whole seconds are kept; the nanoseconds are dropped.
    const time_t seconds = info.st_mtim.tv_sec;
    if (!localtime_r(&seconds, &local))
        return false;
    // struct tm counts years from 1900 and months from 0, hence the two offsets; the other fields
    // are used as they are.
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    return true;
}

namespace {

bool writeAll(int fd, const char *bytes, size_t count) {
    while (count > 0) {
        // write() may take fewer bytes than asked. The loop advances past what was taken and
        // writes the rest, and a negative result ends with false.
        const ssize_t done = ::write(fd, bytes, count);
        if (done < 0)
            return false;
        bytes += done;
        count -= static_cast<size_t>(done);
    }
    return true;
}

} // namespace

bool copyFileKeepingTime(const std::string &source, const std::string &target) {
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info;
    if (fstat(in, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(in);
        return false;
    }
    // A fixed suffix in the target's own folder, so the rename never crosses file systems.
    const std::string temporary = target + ".copy~";
    int out =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t count = ::read(in, buffer.data(), buffer.size());
        if (count < 0) {
            ok = false;
            break;
        }
        if (count == 0)
            break;
        if (!writeAll(out, buffer.data(), static_cast<size_t>(count))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ok = ok && futimens(out, times) == 0;
    // out is closed even after a failure, and a close error fails the copy too. On any failure the
    // temporary file is removed and the target stays as it was.
    ok = ::close(out) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

} // namespace platform
