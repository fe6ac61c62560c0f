#include "util/PartFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <utility>

namespace {

// Names tried before giving up: each is taken only when another file holds it already.
constexpr int kAttempts = 100;
constexpr size_t kUniqueLength = 6;
const char kNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string uniquePart() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kNameCharacters - 2);
    std::string text(kUniqueLength, ' ');
    for (char &c : text)
        c = kNameCharacters[pick(generator)];
    return text;
}

} // namespace

PartFile::PartFile(std::string target) : target(std::move(target)) {
    failure = EEXIST;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string candidate = this->target + "." + uniquePart() + ".part";
        // O_EXCL: a name that anything stands under (a file, a link, a folder) is not taken.
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            failure = errno;
            if (failure == EEXIST)
                continue;
            return;
        }
        stream = ::fdopen(descriptor, "wb");
        if (!stream) {
            failure = errno;
            ::close(descriptor);
            ::unlink(candidate.c_str());
            return;
        }
        partPath = candidate;
        failure = 0;
        return;
    }
}

PartFile::~PartFile() { discard(); }

bool PartFile::commit() {
    if (!stream)
        return false;
    const bool closed = std::fclose(stream) == 0;
    stream = nullptr;
    if (!closed || std::rename(partPath.c_str(), target.c_str()) != 0) {
        failure = errno;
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
        ::unlink(partPath.c_str());
        partPath.clear();
    }
}
