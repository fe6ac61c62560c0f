#pragma once
// A file written beside its target and renamed over it once complete, so that a failed write
// never leaves half a file where the target was. Its name is the target's followed by a unique
// part and ".part", and it is made only when nothing of that name exists: no file of the user's
// is ever opened, written over or removed through it. The new file has the permissions any new
// file gets (0666 under the umask).

#include <cstdio>
#include <string>

class PartFile {
public:
    // Makes the file in the target's folder; `file` is null when that failed (`error` then
    // holds the system's error number).
    explicit PartFile(std::string target);
    // Removes the file unless it was committed.
    ~PartFile();
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;

    std::FILE *file() const { return stream; }
    const std::string &path() const { return partPath; }
    int error() const { return failure; }

    // Closes the file and renames it over the target. False when closing or the rename failed;
    // the file is removed then.
    bool commit();
    // Closes and removes the file (nothing when it was committed).
    void discard();

private:
    std::string target;
    std::string partPath;
    std::FILE *stream = nullptr;
    int failure = 0;
};
