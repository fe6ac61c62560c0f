#include "studio/RecentFileList.h"

#include "platform/Charset.h"
#include "studio/StudioSettings.h"
#include "util/Paths.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool samePath(const std::string &a, const std::string &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string keyFor(int32_t n) { return "MRU" + std::to_string(n); }

// A path is the file system's bytes, while the settings file holds text (UTF-8). A path that is
// not UTF-8, or that begins like the escaped form, is stored as a file URI: "file://", then the
// path with every byte from 0x80 up, every control character and '%' written as %XX. Every other
// path, as every path of older settings files, is stored as it is.
constexpr const char *kEscapedPrefix = "file://";

bool startsEscaped(const std::string &text) { return text.rfind(kEscapedPrefix, 0) == 0; }

std::string storedForm(const std::string &path) {
    if (platform::isUtf8(path) && !startsEscaped(path))
        return path;
    return kEscapedPrefix + percentEscaped(path, [](unsigned char byte) {
               return byte >= 0x80 || byte < 0x20 || byte == 0x7F || byte == '%';
           });
}

// The path of a stored value. A '%' not followed by two hexadecimal digits (a hand-edited file)
// stays as it is.
std::string pathOf(const std::string &stored) {
    if (!startsEscaped(stored))
        return stored;
    std::string path;
    const size_t start = std::char_traits<char>::length(kEscapedPrefix);
    for (size_t i = start; i < stored.size(); ++i) {
        const int high =
            stored[i] == '%' && i + 2 < stored.size() ? hexDigitValue(stored[i + 1]) : -1;
        const int low = high >= 0 ? hexDigitValue(stored[i + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += stored[i];
        }
    }
    return path;
}

} // namespace

std::string RecentFileList::entry(int32_t n) const {
    if (n < 0 || n >= static_cast<int32_t>(paths.size()))
        return std::string();
    return paths[static_cast<size_t>(n)];
}

void RecentFileList::add(const std::string &path) {
    if (path.empty())
        return;
    remove(path);
    paths.insert(paths.begin(), path);
    if (paths.size() > static_cast<size_t>(kMaxEntries))
        paths.resize(kMaxEntries);
}

void RecentFileList::remove(const std::string &path) {
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&](const std::string &p) { return samePath(p, path); }),
                paths.end());
}

void RecentFileList::load(StudioSettings &settings) {
    paths.clear();
    for (int32_t n = 0; n < kMaxEntries; ++n) {
        const std::string path = pathOf(settings.read(kSection, keyFor(n), std::string()));
        if (!path.empty() && paths.size() < static_cast<size_t>(kMaxEntries))
            paths.push_back(path);
    }
}

void RecentFileList::save(StudioSettings &settings) const {
    settings.write(kSection, "Count", std::to_string(kMaxEntries));
    for (int32_t n = 0; n < kMaxEntries; ++n) {
        if (n < static_cast<int32_t>(paths.size()))
            settings.write(kSection, keyFor(n), storedForm(paths[static_cast<size_t>(n)]));
        else
            settings.remove(kSection, keyFor(n));
    }
}
