/*
 * Turns paths written with either slash into system form and resolves them: systemPath makes a
 * path absolute and resolves only its folder part. sameFile and outputPathProblem build on
 * systemPath, first by comparing resolved strings and then by device and inode. Directory
 * creation, readability and lock checks, percent escaping and hex decoding are standalone helpers
 * that pass every path through toSystemPath before the system sees it.
 */
#include "util/Paths.h"

#include "platform/FileAccess.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The system's resolution of an existing path, or empty.
std::string realPath(const std::string &path) {
    // With a null buffer, realpath allocates the result with malloc, so it is copied into a string
    // and freed here; a missing path gives null and thus an empty string.
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string result(resolved);
    std::free(resolved);
    return result;
}

// Device and inode together identify a file, so two hard links to one file compare equal.
bool sameIdentity(const struct stat &first, const struct stat &second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

std::string toSystemPath(const std::string &path) {
    std::string result = path;
    normalizeSlashes(result, true);
    return result;
}

std::string systemPath(const std::string &path) {
    if (path.empty())
        return path;
    std::string absolute = toSystemPath(path);
    // When getcwd fails, the relative path is kept as it is rather than guessed at.
    if (absolute[0] != '/') {
        char current[PATH_MAX];
        if (getcwd(current, sizeof current))
            absolute = std::string(current) + "/" + absolute;
    }
    const size_t slash = absolute.find_last_of('/');
    const std::string name = absolute.substr(slash + 1);
    // A path that ends in a folder step is a folder: resolved whole, when it exists.
    if (name.empty() || name == "." || name == "..") {
        const std::string resolved = realPath(absolute);
        return resolved.empty() ? absolute : resolved;
    }
    // "/usr/../tmp/x" splits at the last slash: "/usr/../tmp" resolves to "/tmp", giving "/tmp/x".
    // For "/x" the slash is at index 0, so the folder resolved is "/" and the result stays "/x"
    // without a doubled slash.
    const std::string folder = realPath(slash == 0 ? std::string("/") : absolute.substr(0, slash));
    if (folder.empty())
        return absolute;
    return (folder == "/" ? folder : folder + "/") + name;
}

bool sameFile(const std::string &first, const std::string &second) {
    if (first.empty() || second.empty())
        return false;
    const std::string firstPath = systemPath(first);
    const std::string secondPath = systemPath(second);
    // When the strings differ, both are stat-ed with links followed. A path that does not exist
    // fails its stat, so different spellings of a missing file never match.
    if (firstPath == secondPath)
        return true;
    struct stat firstInfo {};
    struct stat secondInfo {};
    return stat(firstPath.c_str(), &firstInfo) == 0 && stat(secondPath.c_str(), &secondInfo) == 0 &&
           sameIdentity(firstInfo, secondInfo);
}

bool directoryExists(const std::string &path) {
    if (path.empty())
        return false;
    std::error_code error;
    return fs::is_directory(fs::path(toSystemPath(path)), error);
}

bool createDirectoryPath(const std::string &path) {
    if (path.empty())
        return false;
    // A network share or a drive letter names nothing that can be made here.
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]))
        return false;
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
        return false;

    fs::path target(toSystemPath(path));
    fs::path level = target.root_path();
    std::error_code error;
    // A trailing slash yields an empty last component, and "." components add nothing; both are
    // skipped.
    for (const fs::path &part : target.relative_path()) {
        if (part.empty() || part == ".")
            continue;
        level /= part;
        if (fs::is_directory(level, error))
            continue;
        if (fs::exists(level, error))
            return false; // a file blocks the way
        fs::create_directory(level, error);
        // create_directory may fail because another process made the level meanwhile; the level
        // still counts when it is a directory afterwards.
        if (error && !fs::is_directory(level, error))
            return false;
    }
    return fs::is_directory(target, error);
}

void normalizeSlashes(char *path, bool forward) {
    if (!path)
        return;
    char separator = forward ? '/' : '\\';
    for (char *c = path; *c; ++c)
        if (isSeparator(*c))
            *c = separator;
}

void normalizeSlashes(std::string &path, bool forward) {
    char separator = forward ? '/' : '\\';
    for (char &c : path)
        if (isSeparator(c))
            c = separator;
}

bool isFileReadable(const std::string &path) {
    return !path.empty() && platform::canOpenForReading(toSystemPath(path));
}

int checkFileWritable(const std::string &path) {
    if (!isFileReadable(path))
        return -1;
    // Reached only for readable files, so -2 always means readable but not openable exclusively.
    if (!platform::canOpenExclusively(toSystemPath(path)))
        return -2;
    return 0;
}

bool isRelativePath(const std::string &path) {
    if (path.empty())
        return true;
    if (isSeparator(path[0]))
        return false;
    // Any second character ':' counts as a drive, so "a:b" is absolute too.
    return !(path.size() >= 2 && path[1] == ':');
}

std::string percentEscaped(const std::string &text, bool (*escape)(unsigned char)) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (escape(byte)) {
            escaped += '%';
            // For byte 0x2F, 0x2F >> 4 = 2 and 0x2F & 0x0F = 15, which writes "%2F".
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

OutputPathProblem outputPathProblem(const std::string &output,
                                    const std::vector<std::string> &sources) {
    if (output.empty())
        return OutputPathProblem::NoName;
    const std::string target = systemPath(output);
    // Links are followed: a link to a folder is a folder.
    struct stat info {};
    // Existence is read before the source check so that a match can tell an existing source
    // (Source) from a name only (SourceName).
    const bool exists = stat(target.c_str(), &info) == 0;
    // A target that does not exist can match only by equal resolved path, since sameFile's stat
    // then fails.
    for (const std::string &source : sources)
        if (sameFile(target, source))
            return exists ? OutputPathProblem::Source : OutputPathProblem::SourceName;
    if (!exists)
        return OutputPathProblem::None;
    if (S_ISDIR(info.st_mode))
        return OutputPathProblem::Folder;
    if (!S_ISREG(info.st_mode))
        return OutputPathProblem::NotRegularFile;
    return OutputPathProblem::None;
}
