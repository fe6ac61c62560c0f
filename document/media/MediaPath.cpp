/*
 * Maps a stored media name to a path under the design's folder and, when asked, looks that file up
 * on disk. Every entry point first passes the name through isSafeMediaName, which calls
 * Production::isSafeMediaFolder, so an unsafe name yields an empty string and nothing is joined.
 * findMediaFile tries the exact joined path first. Only when that is not a regular file does it
 * walk the name one component at a time, matching each component against the directory entries
 * without regard to case.
 */
#include "document/media/MediaPath.h"

#include "document/production/Production.h"
#include "util/Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Sizes are compared first, then byte by byte; the unsigned char parameters keep std::tolower away
// from negative values.
bool equalIgnoringCase(const std::string &a, const std::string &b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string joinFolder(const std::string &designFolder, const std::string &relative) {
    std::string folder = toSystemPath(designFolder);
    // The separator is added only when it is missing, and an empty folder leaves the name
    // relative: "img" with "a.png" gives "img/a.png", while "" gives "a.png".
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + relative;
}

} // namespace

bool isSafeMediaName(const std::string &storedName) {
    return !storedName.empty() && Production::isSafeMediaFolder(storedName);
}

std::string resolveMediaPath(const std::string &designFolder, const std::string &storedName) {
    if (!isSafeMediaName(storedName))
        return {};
    return joinFolder(designFolder, toSystemPath(storedName));
}

std::string findMediaFile(const std::string &designFolder, const std::string &storedName) {
    const std::string exact = resolveMediaPath(designFolder, storedName);
    if (exact.empty())
        return {};
    std::error_code error;
    // With the error_code overloads, a missing or unreadable path reads as false instead of
    // throwing.
    if (fs::is_regular_file(fs::path(exact), error))
        return exact;

    // An empty design folder is searched as ".", so that directory_iterator is given a directory.
    fs::path level(designFolder.empty() ? std::string(".") : toSystemPath(designFolder));
    for (const fs::path &part : fs::path(toSystemPath(storedName))) {
        const std::string wanted = part.string();
        if (wanted.empty() || wanted == ".")
            continue;
        // A component that exists under its own spelling is followed without scanning the
        // directory.
        if (fs::exists(level / part, error)) {
            level /= part;
            continue;
        }
        bool found = false;
        // The first entry that matches ignoring case is taken; an iteration error ends the scan
        // with nothing found.
        fs::directory_iterator it(level, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            if (equalIgnoringCase(it->path().filename().string(), wanted)) {
                level = it->path();
                found = true;
                break;
            }
        }
        if (!found)
            return {};
    }
    if (!fs::is_regular_file(level, error))
        return {};
    // Strips the "./" that the "." start adds, so "./img/a.png" is returned as "img/a.png".
    return designFolder.empty() && level.string().rfind("./", 0) == 0 ? level.string().substr(2)
                                                                      : level.string();
}
