#include "util/PartFile.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

std::string makeFileBeside(const std::string &target, const std::string &suffix) {
    std::string pattern = target + ".XXXXXX" + suffix;
    const int descriptor = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0)
        return std::string();
    close(descriptor);
    return pattern;
}

unsigned newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

PartFile::PartFile(std::string target) : target(std::move(target)) {
    partPath = makeFileBeside(this->target, ".part");
    if (partPath.empty())
        return;
    // As a file made in the target's place would have been.
    chmod(partPath.c_str(), newFileMode());
    stream = std::fopen(partPath.c_str(), "wbe"); // "e": closed on exec
    if (!stream)
        discard();
}

PartFile::~PartFile() { discard(); }

bool PartFile::commit() {
    if (!stream)
        return false;
    const bool closed = std::fclose(stream) == 0;
    stream = nullptr;
    if (!closed || std::rename(partPath.c_str(), target.c_str()) != 0) {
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
