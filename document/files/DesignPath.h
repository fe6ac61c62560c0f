#pragma once
// A design path split into drive, directory, name and extension. The drive is a letter and a
// colon, or empty; the directory runs up to and including the last separator ("/" or "\");
// the extension runs from the last dot of the file name on, dot included. The design folder is
// drive + directory, the base path the folder + name.

#include <string>

struct DesignPath {
    std::string drive;
    std::string directory;
    std::string name;
    std::string extension;

    static DesignPath split(const std::string &path);

    std::string folder() const { return drive + directory; }
    std::string basePath() const { return folder() + name; }
    // Whether the extension is "." + ext, compared without regard to ASCII case.
    bool hasExtension(const std::string &ext) const;
};
