#pragma once
// File access checks that the portable library does not offer.

#include <cstdint>
#include <string>

namespace platform {

// True when `path` names something other than a directory that can be opened for reading.
bool canOpenForReading(const std::string &path);
// True when the existing file `path` can be opened for reading and writing and no other
// process holds a lock on it; the file is closed again at once.
bool canOpenExclusively(const std::string &path);

// The local calendar time of a file's last modification (month 1-12, hour 0-23). False when the
// file cannot be opened for reading or its times cannot be read.
struct FileTime {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};
bool lastModified(const std::string &path, FileTime &time);

// Copies the file `source` to `target` with the source's modification time, replacing an
// existing target in one step: the bytes go to a temporary file in the target's folder that
// is renamed over the target, so a failed copy leaves the old target as it was. False when
// the source cannot be read or the target cannot be written.
bool copyFileKeepingTime(const std::string &source, const std::string &target);

} // namespace platform
