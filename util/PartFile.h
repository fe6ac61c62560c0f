#pragma once
// New files written beside their target and renamed over it once complete, so that a failed write
// never leaves half a file where the target was. A new file is made only under a name nothing
// stands under: no file of the user's is ever opened, written over or removed through it.

#include <cstdio>
#include <string>

// A new, empty file in the target's folder, named the target's name, "." and six unique
// characters, then the suffix; readable and writable by its owner alone. Its path, or empty (with
// errno set) when the folder takes no new file.
std::string makeFileBeside(const std::string &target, const std::string &suffix = std::string());
// The permissions a file made now gets: 0666 under the process's umask.
unsigned newFileMode();

// A file written as `<target>.XXXXXX.part` with the permissions of a new file, renamed over the
// target on commit and removed otherwise.
class PartFile {
public:
    // Makes the file beside the target; `file` is null when that failed.
    explicit PartFile(std::string target);
    // Removes the file unless it was committed.
    ~PartFile();
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;

    std::FILE *file() const { return stream; }

    // Closes the file and renames it over the target. False when closing or the rename failed;
    // the file is removed then.
    bool commit();

private:
    // Closes and removes the file (nothing once it was committed).
    void discard();

    std::string target;
    std::string partPath;
    std::FILE *stream = nullptr;
};
