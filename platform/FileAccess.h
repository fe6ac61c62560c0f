#pragma once
// File access checks that the portable library does not offer.

#include <string>

namespace platform {

// True when `path` names something other than a directory that can be opened for reading.
bool canOpenForReading(const std::string &path);
// True when the existing file `path` can be opened for reading and writing and no other
// process holds a lock on it; the file is closed again at once.
bool canOpenExclusively(const std::string &path);

} // namespace platform
