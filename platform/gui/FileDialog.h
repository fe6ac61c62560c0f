#pragma once
// The desktop's open-file dialog.

#include <string>

namespace platform {

class Control;

class FileDialog {
public:
    // The dialog's title.
    static constexpr const char *kOpenTitle = "Select a file";

    // Lets the user choose an existing file, modal on `parent` (may be null). The dialog starts
    // in the folder of `path` with its name filled in. `filter` lists pairs of a description
    // and patterns, all ending in "|" ("Images (*.gif)|*.gif; *.jpg|"); an empty one shows
    // every file. True, with `path` the chosen file's full path, on OK; false, with `path`
    // unchanged, on Cancel.
    static bool chooseFileToOpen(Control *parent, const std::string &filter, std::string &path);

    // The filter as the toolkit takes it: no "|" at the end, no blanks around the patterns.
    static std::string wildcardOf(const std::string &filter);
};

} // namespace platform
