#include "studio/PageFile.h"

#include "util/PartFile.h"

#include <cstdio>

bool writePageFile(const std::string &path, const std::string &text) {
    // Through a new file of its own: a file of the user's named like a temporary one is never
    // touched. The page keeps the permissions an earlier page had.
    PartFile part(path, true);
    if (!part.file())
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), part.file()) == text.size() &&
                         std::fflush(part.file()) == 0;
    return written && part.commit();
}

std::string escapeHtml(const std::string &text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&#39;";
            break;
        default:
            result += c;
        }
    }
    return result;
}
