/*
 * Splits by peeling parts off the path in turn: drive from the front, then directory up to the
 * last separator, then extension from the back, leaving the name.
 */
#include "document/files/DesignPath.h"

#include <cctype>

DesignPath DesignPath::split(const std::string &path) {
    DesignPath parts;
    std::string rest = path;
    // Only a letter and a colon count as a drive: "C:x.kvd" gives drive "C:" and leaves "x.kvd",
    // while "1:x" keeps everything.
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        parts.drive = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    const size_t slash = rest.find_last_of("/\\");
    if (slash != std::string::npos) {
        parts.directory = rest.substr(0, slash + 1);
        rest.erase(0, slash + 1);
    }
    // Searched only after the directory is cut, so a dot in a folder name never starts an
    // extension; "a.b/c" gives name "c" and no extension.
    const size_t dot = rest.find_last_of('.');
    if (dot != std::string::npos) {
        parts.extension = rest.substr(dot);
        rest.erase(dot);
    }
    parts.name = rest;
    return parts;
}

bool DesignPath::hasExtension(const std::string &ext) const {
    // The size test also rules out an empty extension before extension[0] is read.
    if (extension.size() != ext.size() + 1 || extension[0] != '.')
        return false;
    for (size_t i = 0; i < ext.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(extension[i + 1])) !=
            std::tolower(static_cast<unsigned char>(ext[i])))
            return false;
    }
    return true;
}
