#pragma once
// The open-file dialog as the media import sees it: the studio shows the platform's dialog,
// tests answer with a path of their own.

#include <string>

class MediaFileChooser {
public:
    virtual ~MediaFileChooser() = default;
    // Lets the user choose an existing file, starting at `path` (a full path, maybe of a file
    // that is gone), showing the files of `filter` ("Text|*.a; *.b|", pairs of a description
    // and patterns). True, with `path` the chosen file's full path, on OK; false, with `path`
    // unchanged, on Cancel.
    virtual bool chooseFileToOpen(const std::string &filter, std::string &path) = 0;
};
