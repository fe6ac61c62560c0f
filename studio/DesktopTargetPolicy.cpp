/*
 * Decides which texts may be handed to the desktop. targetFor sorts a text by its scheme: http and
 * https need a host after the two slashes, mailto needs something after the colon, "file:"
 * addresses are decoded to a path, and text without a scheme is taken as a path. fileTarget
 * resolves links and "..", then accepts the exact path of a file registered by allowFile, or a
 * file inside an allowed folder or the design folder. That state is set through setDesignFolder,
 * allowFolder and allowFile and only read by targetFor.
 */
#include "studio/DesktopTargetPolicy.h"

#include "util/Paths.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Any byte below space, or DEL, refuses the whole text, including tabs and line breaks.
bool hasControlCharacter(const std::string &text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

// The scheme of an address ("http" of "http://..."), lower case; empty when the text has none.
std::string schemeOf(const std::string &text) {
    size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '+' || text[end] == '-' || text[end] == '.'))
        ++end;
    if (end < 2 || end >= text.size() || text[end] != ':' ||
        !std::isalpha(static_cast<unsigned char>(text[0])))
        return {};
    std::string scheme = text.substr(0, end);
    for (char &c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// The path of a "file:" address ("file:///a/b%20c" is /a/b c); nothing when it is malformed or
// names another host.
std::optional<std::string> filePathOf(const std::string &address) {
    // Only called for texts whose scheme is "file", so the first five characters are "file:" in
    // some letter case.
    std::string rest = address.substr(5);
    if (rest.rfind("//", 0) == 0) {
        rest = rest.substr(2);
        const size_t slash = rest.find('/');
        if (slash == std::string::npos)
            return std::nullopt;
        const std::string host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost")
            return std::nullopt;
        rest = rest.substr(slash);
    }
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // A '%' needs two more characters, so "%2" at the end is refused.
        if (i + 2 >= rest.size())
            return std::nullopt;
        const int high = hexDigitValue(rest[i + 1]), low = hexDigitValue(rest[i + 2]);
        // A negative digit value or "%00" refuses the address, so a decoded path never holds a NUL
        // byte; "%20" becomes the byte 2*16+0 = 32, a space.
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        path += char(high * 16 + low);
        i += 2;
    }
    return path;
}

bool isInside(const fs::path &file, const fs::path &folder) {
    // Whole components are compared, so "/dx/y" is not inside "/d". The final test needs at least
    // one component past the folder, so a folder is not inside itself.
    auto f = file.begin();
    for (auto part = folder.begin(); part != folder.end(); ++part, ++f) {
        if (part->empty())
            continue; // a trailing separator
        if (f == file.end() || *f != *part)
            return false;
    }
    return f != file.end();
}

} // namespace

DesktopTargetPolicy &DesktopTargetPolicy::studio() {
    // A function-local static: one policy for the process, made on first use.
    static DesktopTargetPolicy policy;
    return policy;
}

// Replaces the previous folder, so files of a design opened earlier lose this allowance.
void DesktopTargetPolicy::setDesignFolder(const std::string &folder) { design = folder; }

void DesktopTargetPolicy::allowFolder(const std::string &folder) {
    if (!folder.empty())
        folders.push_back(folder);
}

void DesktopTargetPolicy::allowFile(const std::string &file) {
    // Resolved now, while it is the file the studio wrote: a link put in its place later
    // resolves elsewhere and is refused.
    std::error_code error;
    // A file that cannot be resolved now, a missing one for instance, is not registered.
    const fs::path real = fs::canonical(file, error);
    if (error)
        return;
    // An exact match is skipped, so registering the same file on every export does not grow the
    // list.
    for (const std::string &known : files)
        if (known == real.string())
            return;
    files.push_back(real.string());
}

std::optional<std::string> DesktopTargetPolicy::targetFor(const std::string &text) const {
    if (text.empty() || hasControlCharacter(text))
        return std::nullopt;
    const std::string scheme = schemeOf(text);
    if (scheme == "http" || scheme == "https") {
        const size_t start = scheme.size() + 1;
        // A host must follow the two slashes.
        if (text.compare(start, 2, "//") != 0 || text.size() <= start + 2 || text[start + 2] == '/')
            return std::nullopt;
        return text;
    }
    if (scheme == "mailto")
        return text.size() > 7 ? std::optional<std::string>(text) : std::nullopt;
    if (scheme == "file") {
        // The anchor is split off before decoding. Every character after '#' must be a letter,
        // digit, '-' or '_': "#top-1" passes, "#a b" is refused, and a bare "#" passes but is
        // dropped further down.
        const size_t mark = text.find('#');
        const std::string anchor = mark == std::string::npos ? std::string() : text.substr(mark);
        for (size_t i = 1; i < anchor.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(anchor[i])) && anchor[i] != '-' &&
                anchor[i] != '_')
                return std::nullopt;
        const std::optional<std::string> path = filePathOf(text.substr(0, mark));
        // Only absolute paths are taken from an address; "file:a.htm" is refused, though the plain
        // text "a.htm" is looked up in the design folder.
        if (!path || path->empty() || (*path)[0] != '/')
            return std::nullopt;
        const std::optional<std::string> file = fileTarget(*path);
        // The target is the resolved path. With an anchor it is turned back into an address, since
        // a bare path cannot carry "#name".
        if (!file || anchor.size() < 2)
            return file;
        return fileAddress(*file) + anchor;
    }
    if (!scheme.empty())
        return std::nullopt;
    // Text without a scheme, relative or absolute, goes through the same file checks.
    return fileTarget(text);
}

std::optional<std::string> DesktopTargetPolicy::fileTarget(const std::string &path) const {
    std::error_code error;
    fs::path wanted(path);
    if (wanted.is_relative()) {
        // With no design folder set, relative names have nothing to be resolved against and are
        // refused.
        if (design.empty())
            return std::nullopt;
        wanted = fs::path(design) / wanted;
    }
    // Links and ".." are resolved before the folders are compared.
    const fs::path real = fs::canonical(wanted, error);
    // Folders and missing files fail here; only existing regular files go on.
    if (error || !fs::is_regular_file(real, error) || error)
        return std::nullopt;
    // Stored files were resolved when registered, so a link put in their place later resolves to
    // another path and fails to match.
    for (const std::string &file : files)
        if (real == fs::path(file))
            return real.string();
    // The design folder counts as one more allowed folder. Each folder is resolved again for every
    // call, and one that no longer resolves is skipped.
    std::vector<std::string> allowed = folders;
    if (!design.empty())
        allowed.push_back(design);
    for (const std::string &folder : allowed) {
        const fs::path realFolder = fs::canonical(folder, error);
        if (!error && isInside(real, realFolder))
            return real.string();
    }
    return std::nullopt;
}

std::string DesktopTargetPolicy::fileAddress(const std::string &path) {
    // Only letters, digits and "/-_.~" stay as they are: in "/a b" the space is escaped while the
    // slashes and letters are kept.
    return "file://" + percentEscaped(path, [](unsigned char c) {
               return !(std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' ||
                        c == '~');
           });
}
