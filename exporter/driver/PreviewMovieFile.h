#pragma once
// The movie a preview plays: "RUV.swf" in a folder made for it alone (mode 0700, name starting
// "RUV") under the system's temporary folder ($TMPDIR, else /tmp), so no other user can read or
// replace it. The folder and all in it are removed by `remove` and when the object goes, and by a
// signal that ends pextor (removePartFilesOnSignals).

#include <string>

class PreviewMovieFile {
public:
    static constexpr const char *kPrefix = "RUV";

    // Makes the folder; `made` tells whether that worked, `failure` why not.
    PreviewMovieFile();
    ~PreviewMovieFile();
    PreviewMovieFile(const PreviewMovieFile &) = delete;
    PreviewMovieFile &operator=(const PreviewMovieFile &) = delete;

    bool made() const { return !folder.empty(); }
    // The message for the user when the folder could not be made.
    const std::string &failure() const { return failureText; }
    // The movie's path (empty when the folder could not be made).
    const std::string &path() const { return moviePath; }
    const std::string &folderPath() const { return folder; }

    // Removes the movie and the folder now; later calls do nothing.
    void remove();

private:
    std::string folder;
    std::string moviePath;
    std::string failureText;
    // Where the movie's and the folder's names are held for the signal handler.
    int movieSlot = -1;
    int folderSlot = -1;
};
