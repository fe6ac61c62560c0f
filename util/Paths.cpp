#include "util/Paths.h"

#include "platform/FileAccess.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The path made absolute from the current folder, "." and ".." steps and doubled separators
// resolved as text (links are not followed).
fs::path normalAbsolute(const std::string &path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(toSystemPath(path)), error);
    return (error ? fs::path(toSystemPath(path)) : absolute).lexically_normal();
}

} // namespace

std::string toSystemPath(const std::string &path) {
    std::string result = path;
    normalizeSlashes(result, true);
    return result;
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
    for (const fs::path &part : target.relative_path()) {
        if (part.empty() || part == ".")
            continue;
        level /= part;
        if (fs::is_directory(level, error))
            continue;
        if (fs::exists(level, error))
            return false; // a file blocks the way
        fs::create_directory(level, error);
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
    if (!platform::canOpenExclusively(toSystemPath(path)))
        return -2;
    return 0;
}

bool isRelativePath(const std::string &path) {
    if (path.empty())
        return true;
    if (isSeparator(path[0]))
        return false;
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
    const fs::path target = normalAbsolute(output);
    std::error_code error;
    // Links are followed: a link to a folder is a folder.
    const fs::file_status status = fs::status(target, error);
    const bool exists = fs::exists(status);
    for (const std::string &source : sources) {
        if (source.empty())
            continue;
        const fs::path file = normalAbsolute(source);
        if (file == target)
            return OutputPathProblem::Source;
        std::error_code unknown;
        if (exists && fs::equivalent(file, target, unknown))
            return OutputPathProblem::Source;
    }
    if (!exists)
        return OutputPathProblem::None;
    if (fs::is_directory(status))
        return OutputPathProblem::Folder;
    if (!fs::is_regular_file(status))
        return OutputPathProblem::NotRegularFile;
    return OutputPathProblem::None;
}
