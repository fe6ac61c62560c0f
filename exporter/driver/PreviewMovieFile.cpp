/*
 * Makes a private temporary folder in the constructor, records the movie path inside it and hands
 * both names to the signal-removal table; remove, also run by the destructor, releases them and
 * deletes the folder tree once.
 */
#include "exporter/driver/PreviewMovieFile.h"

#include "util/PartFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

PreviewMovieFile::PreviewMovieFile() {
    const char *base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    const std::string parent = base && *base ? base : "/tmp";
    // mkdtemp rewrites the six X's in place, so pattern becomes the folder's real name.
    std::string pattern = parent + "/" + kPrefix + "XXXXXX";
    // mkdtemp makes the folder with mode 0700.
    if (!mkdtemp(pattern.data())) {
        failureText = "No temporary file for the preview could be made in " + parent + ": " +
                      std::strerror(errno) +
                      ".\nSet TMPDIR to a folder you can write to, or free some space, and "
                      "preview again.";
        return;
    }
    folder = pattern;
    moviePath = folder + "/" + kPrefix + ".swf";
    // A preview ended by a signal leaves nothing behind either.
    folderSlot = holdForRemovalOnSignal(folder, true);
    movieSlot = holdForRemovalOnSignal(moviePath, false);
}

PreviewMovieFile::~PreviewMovieFile() { remove(); }

void PreviewMovieFile::remove() {
    if (folder.empty())
        return;
    releaseRemovalOnSignal(movieSlot);
    releaseRemovalOnSignal(folderSlot);
    movieSlot = folderSlot = -1;
    // Errors from removing the folder are dropped, so remove never throws and a failed removal
    // stays silent.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
}
