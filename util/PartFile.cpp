#include "util/PartFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const char *const kUniquePart = ".XXXXXX";

// The longest file name the folder takes (in bytes).
size_t longestName(const std::string &folder) {
    const long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<size_t>(longest) : static_cast<size_t>(NAME_MAX);
}

// The signals whose default action ends the process and that removePartFilesOnSignals handles.
const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The names of the part files open now, for the signal handler, which may neither allocate nor
// lock: a fixed table of C strings, each slot owned by the state word that guards it. A slot
// goes Free -> Filling (its path being copied) -> Held -> Free; the handler takes a Held slot as
// Claimed before removing its file, so a slot it reads is never rewritten meanwhile.
enum HeldState : int { kFree, kFilling, kHeld, kClaimed };
struct HeldName {
    std::atomic<int> state{kFree};
    // A folder, removed once every file is.
    bool folder = false;
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the states");
// More part files than this open at once are not removed by the handler (a program writes one
// or two at a time).
constexpr int kHeldNames = 16;
HeldName heldNames[kHeldNames];

// Holds the path for the handler; the slot, or -1 when none is free or the path is too long.
int holdName(const std::string &path, bool folder = false) {
    if (path.size() >= PATH_MAX)
        return -1;
    for (int slot = 0; slot < kHeldNames; ++slot) {
        int expected = kFree;
        if (!heldNames[slot].state.compare_exchange_strong(expected, kFilling))
            continue;
        heldNames[slot].folder = folder;
        std::memcpy(heldNames[slot].path, path.c_str(), path.size() + 1);
        heldNames[slot].state.store(kHeld, std::memory_order_release);
        return slot;
    }
    return -1;
}

// Called once the file is renamed or removed. A slot the handler claimed is left claimed: the
// process is ending.
void releaseName(int slot) {
    if (slot < 0)
        return;
    int expected = kHeld;
    heldNames[slot].state.compare_exchange_strong(expected, kFree);
}

extern "C" void removeHeldNamesAndEnd(int number) {
    const int savedErrno = errno;
    // The files first, then the folders they may lie in.
    for (const bool folders : {false, true}) {
        for (HeldName &held : heldNames) {
            if (held.state.load(std::memory_order_acquire) != kHeld || held.folder != folders)
                continue;
            int expected = kHeld;
            if (!held.state.compare_exchange_strong(expected, kClaimed))
                continue;
            if (folders)
                rmdir(held.path);
            else
                unlink(held.path);
        }
    }
    // Blocked while the handler runs, the raised signal ends the process as it returns.
    std::signal(number, SIG_DFL);
    std::raise(number);
    errno = savedErrno;
}

// Keeps the handled signals from this thread while a part file is made, renamed or removed
// together with its held name, so that the handler never runs between the two.
class EndingSignalsBlocked {
public:
    EndingSignalsBlocked() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int number : kEndingSignals)
            sigaddset(&ending, number);
        pthread_sigmask(SIG_BLOCK, &ending, &previous);
    }
    ~EndingSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    EndingSignalsBlocked(const EndingSignalsBlocked &) = delete;
    EndingSignalsBlocked &operator=(const EndingSignalsBlocked &) = delete;

private:
    sigset_t previous;
};

} // namespace

int holdForRemovalOnSignal(const std::string &path, bool folder) {
    EndingSignalsBlocked blocked;
    return holdName(path, folder);
}

void releaseRemovalOnSignal(int slot) {
    EndingSignalsBlocked blocked;
    releaseName(slot);
}

void removePartFilesOnSignals() {
    struct sigaction handling {};
    handling.sa_handler = removeHeldNamesAndEnd;
    sigemptyset(&handling.sa_mask);
    for (int number : kEndingSignals)
        sigaddset(&handling.sa_mask, number);
    for (int number : kEndingSignals) {
        struct sigaction current {};
        // A signal ignored when the process started (nohup, a background job) stays ignored.
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        sigaction(number, &handling, nullptr);
    }
}

std::string makeFileBeside(const std::string &target, const std::string &suffix) {
    const size_t slash = target.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = target.substr(folder.size());
    // A name at the folder's limit still gets a new file beside it: its own name is cut short.
    const size_t added = std::strlen(kUniquePart) + suffix.size();
    const size_t longest = longestName(folder);
    if (name.size() + added > longest)
        name.resize(longest > added ? longest - added : 0);
    std::string pattern = folder + name + kUniquePart + suffix;
    const int descriptor = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0)
        return std::string();
    close(descriptor);
    return pattern;
}

unsigned newFileMode() {
    // Read where the system shows it, so that the mask is never changed, not even for a moment
    // in which another thread would make a file.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "Umask:") == 0)
            return 0666 & ~static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

unsigned replacingFileMode(const std::string &target) {
    struct stat previous {};
    if (stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode))
        return previous.st_mode & 07777;
    return newFileMode();
}

PartFile::PartFile(std::string target, bool keepMode) : target(std::move(target)) {
    {
        EndingSignalsBlocked blocked;
        partPath = makeFileBeside(this->target, ".part");
        if (partPath.empty()) {
            noteFailure(errno);
            return;
        }
        heldSlot = holdName(partPath);
    }
    stream = std::fopen(partPath.c_str(), "wbe"); // "e": closed on exec
    if (!stream) {
        noteFailure(errno);
        discard();
        return;
    }
    // As a file made in the target's place would have been. Set once the file is open, so that
    // a target its owner may not write (0444) still gets a movie that keeps that mode.
    fchmod(fileno(stream), keepMode ? replacingFileMode(this->target) : newFileMode());
}

PartFile::~PartFile() { discard(); }

void PartFile::noteFailure(int error) {
    if (reason.empty() && error != 0)
        reason = std::strerror(error);
}

void PartFile::noteWriteFailure() { noteFailure(errno); }

bool PartFile::commit() {
    if (!stream)
        return false;
    errno = 0;
    const bool closed = std::fclose(stream) == 0;
    stream = nullptr;
    if (!closed) {
        noteFailure(errno);
        discard();
        return false;
    }
    int renameError = 0;
    {
        EndingSignalsBlocked blocked;
        if (std::rename(partPath.c_str(), target.c_str()) == 0) {
            releaseName(heldSlot);
            heldSlot = -1;
            partPath.clear();
            return true;
        }
        renameError = errno;
    }
    noteFailure(renameError);
    discard();
    return false;
}

void PartFile::discard() {
    if (stream) {
        std::fclose(stream);
        stream = nullptr;
    }
    if (!partPath.empty()) {
        EndingSignalsBlocked blocked;
        unlink(partPath.c_str());
        releaseName(heldSlot);
        heldSlot = -1;
        partPath.clear();
    }
}
