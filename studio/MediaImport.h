#pragma once
// The studio's rule for media files: every image and sound of a design lies in the design's
// folder or below it, so that the published player finds it by a relative path on the web
// server. A file chosen elsewhere is offered for copying into the production's image or audio
// folder; the copy always lands inside the design's folder, whatever the stored folder name
// says.
//
// Every question and refusal goes through the message service; none of them ends the choice
// with a wrong name: a refused, declined or failed import leaves the name as it was.

#include <cstdint>
#include <string>

class MediaFileChooser;

// The results of importMediaFile: the file dialog's.
constexpr int32_t kMediaChosen = 1;
constexpr int32_t kMediaCancelled = 2;

// The messages of the import.
struct MediaImportText {
    static constexpr const char *kImportQuestion =
        "Image and audio files must be stored in either the same directory as your design or a "
        "directory relative to that one. This is necessary so that the files are accessible "
        "when the player is running over the internet.\n\nKivo can import this file into the "
        "appropriate relative directory for you.\n\nDo you want Kivo to import this file?";
    static constexpr const char *kImportCaption = "Import file to relative directory?";
    static constexpr const char *kOverwriteQuestion =
        "File already exists.\n\nDo you wish to over write it?";
    static constexpr const char *kOverwriteCaption = "File exists";
    static constexpr const char *kSpacesText =
        "The file you selected contains spaces which are illegal characters in a file name in "
        "Unix or Linux web servers.\n\nPlease resave the file to a name without spaces and try "
        "again.";
    static constexpr const char *kSpacesCaption = "Spaces not allowed in filename";
    // A name a design cannot store: its separators would be changed, or it holds characters
    // that no web server serves.
    static constexpr const char *kBadNameText =
        "The file you selected has a backslash or a control character in its name, which a "
        "design cannot store.\n\nPlease rename the file and try again.";
    static constexpr const char *kBadNameCaption = "Unsupported file name";
    // %s: the target path; then the system's reason.
    static constexpr const char *kCopyFailedText =
        "The file could not be copied to\n%s\n\n%s\n\nThe previous file name is kept.";
    static constexpr const char *kCopyFailedCaption = "Import failed";
    // The media folder leads outside the design's folder (a link to elsewhere).
    static constexpr const char *kOutsideText =
        "The production's media folder\n%s\nlies outside the design's folder, so Kivo cannot "
        "import the file there.\n\nPlease choose another folder in Edit|Production Properties.";
    static constexpr const char *kOutsideCaption = "Import file to relative directory?";
};

// Lets the user choose a media file and makes `name` its path relative to `designFolder`.
//
// The dialog starts at `name` (a relative name is taken from the design's folder) and shows
// the files of `filter`. Cancel leaves the name. A file in the design's folder or below it is
// taken as it is. A file elsewhere is offered for import into `subfolder` of the design's
// folder (a name that would leave the folder means the design's folder itself): Yes copies it
// there, after asking before replacing a file of that name, and takes the copy. A taken name
// with a blank, a backslash or a control character is refused with a message; a refused import
// copies nothing. With `forwardSlashes` the name's separators become "/" (after Cancel too).
//
// Answers kMediaChosen when the user chose a file (even when it was then refused, declined or
// not copied: the name then stays) and kMediaCancelled on Cancel.
int32_t importMediaFile(MediaFileChooser &chooser, const std::string &designFolder,
                        std::string &name, const std::string &filter, const std::string &subfolder,
                        bool forwardSlashes);

// The path of `file` relative to `folder` when the file lies in the folder or below it; empty
// when it does not. Both are paths of this system, as the file dialog gives them: a "\" is part
// of a name. Both are compared as full paths with "." and ".." resolved and the folders
// on the way followed through their links (the file's own name is kept as it is), case and all:
// "/d/designs2/a.gif" is not in "/d/designs".
std::string mediaPathInside(const std::string &folder, const std::string &file);
