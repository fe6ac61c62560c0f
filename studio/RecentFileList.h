#pragma once
// The recent-file list: at most kMaxEntries design paths, the most recent first. Opening or
// saving a file moves it to the top; paths compare without regard to letter case. Stored in the
// settings file's "MRU" section: "Count" holds the maximum, "MRU0" to "MRU9" the paths, each
// byte for byte (a path that is not UTF-8 as an escaped file URI, see the .cpp).

#include <cstdint>
#include <string>
#include <vector>

class StudioSettings;

class RecentFileList {
public:
    static constexpr int32_t kMaxEntries = 10;
    static constexpr const char *kSection = "MRU";

    const std::vector<std::string> &entries() const { return paths; }
    // Entry n, or empty.
    std::string entry(int32_t n) const;
    // Puts the path at the top, removing an earlier entry of the same path; an empty path is
    // not entered.
    void add(const std::string &path);
    // Takes the path out of the list (a file that could not be opened).
    void remove(const std::string &path);

    // Reads the entries from the settings ("MRU0" to "MRU<Count-1>", empty ones skipped).
    void load(StudioSettings &settings);
    // Writes "Count" and every entry key, clearing the keys of entries no longer held.
    void save(StudioSettings &settings) const;

private:
    std::vector<std::string> paths;
};
