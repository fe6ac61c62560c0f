#include "studio/RecentFileList.h"

#include "studio/StudioSettings.h"

#include <algorithm>
#include <cctype>

namespace {

bool samePath(const std::string &a, const std::string &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string keyFor(int32_t n) { return "MRU" + std::to_string(n); }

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
        const std::string path = settings.read(kSection, keyFor(n), std::string());
        if (!path.empty() && paths.size() < static_cast<size_t>(kMaxEntries))
            paths.push_back(path);
    }
}

void RecentFileList::save(StudioSettings &settings) const {
    settings.write(kSection, "Count", std::to_string(kMaxEntries));
    for (int32_t n = 0; n < kMaxEntries; ++n) {
        if (n < static_cast<int32_t>(paths.size()))
            settings.write(kSection, keyFor(n), paths[static_cast<size_t>(n)]);
        else
            settings.remove(kSection, keyFor(n));
    }
}
