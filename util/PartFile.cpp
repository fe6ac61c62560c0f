#include "util/PartFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

} // namespace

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
    partPath = makeFileBeside(this->target, ".part");
    if (partPath.empty()) {
        noteFailure(errno);
        return;
    }
    // As a file made in the target's place would have been.
    chmod(partPath.c_str(), keepMode ? replacingFileMode(this->target) : newFileMode());
    stream = std::fopen(partPath.c_str(), "wbe"); // "e": closed on exec
    if (!stream) {
        noteFailure(errno);
        discard();
    }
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
    if (std::rename(partPath.c_str(), target.c_str()) != 0) {
        noteFailure(errno);
        discard();
        return false;
    }
    partPath.clear();
    return true;
}

void PartFile::discard() {
    if (stream) {
        std::fclose(stream);
        stream = nullptr;
    }
    if (!partPath.empty()) {
        unlink(partPath.c_str());
        partPath.clear();
    }
}
