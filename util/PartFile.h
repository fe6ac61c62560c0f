#pragma once
// New files written beside their target and renamed over it once complete, so that a failed write
// never leaves half a file where the target was. A new file is made only under a name nothing
// stands under: no file of the user's is ever opened, written over or removed through it.

#include <cstdio>
#include <string>

// A new, empty file in the target's folder, named the target's name, "." and six unique
// characters, then the suffix; the target's name is cut short so that the whole name stays
// within what the folder allows. Readable and writable by its owner alone. Its path, or empty
// (with errno set) when the folder takes no new file.
std::string makeFileBeside(const std::string &target, const std::string &suffix = std::string());
// The permissions a file made now gets: 0666 under the process's umask, which stays as it is.
unsigned newFileMode();
// The permissions a file written in place of the target gets: the target's own when it is there,
// else those of a new file.
unsigned replacingFileMode(const std::string &target);

// A file written as `<target>.XXXXXX.part`, renamed over the target on commit and removed
// otherwise. It gets the permissions of a new file, or with `keepMode` those the target has.
// While it is open its name is held where removePartFilesOnSignals's handler finds it.
class PartFile {
public:
    // Makes the file beside the target; `file` is null when that failed.
    explicit PartFile(std::string target, bool keepMode = false);
    // Removes the file unless it was committed.
    ~PartFile();
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;

    std::FILE *file() const { return stream; }

    // Closes the file and renames it over the target. False when closing or the rename failed;
    // the file is removed then.
    bool commit();
    // Why making, writing or committing the file failed, in the system's words (empty when
    // nothing failed, or nothing said why).
    const std::string &failure() const { return reason; }
    // Records the system's reason for a failed write to the file (errno, when set).
    void noteWriteFailure();

private:
    // Closes and removes the file (nothing once it was committed).
    void discard();
    void noteFailure(int error);

    std::string target;
    std::string partPath;
    std::string reason;
    std::FILE *stream = nullptr;
    // Where the name is held for the signal handler; negative when it is not held.
    int heldSlot = -1;
};

// Makes SIGINT, SIGTERM and SIGHUP remove every part file open at that moment before ending the
// process as the signal's default action would (so that its exit status is the signal's). A
// signal the process ignores stays ignored. For a program without its own handling of these
// signals, such as pextor; every PartFile holds its name for the handler, which a program
// installs by calling this once, early in main.
void removePartFilesOnSignals();
// Holds a path that the handler installed by removePartFilesOnSignals removes too: a file, or
// with `folder` a folder, removed (when empty) after every file. For temporary files a program
// writes other than through PartFile. The slot to release, or -1 when it could not be held.
int holdForRemovalOnSignal(const std::string &path, bool folder);
// Stops holding the path (nothing for -1); before the program removes it itself.
void releaseRemovalOnSignal(int slot);
