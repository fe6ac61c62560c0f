#pragma once
// pextor's outside: the command line, the exit code and the warnings file
// "swf_export_warnings.txt" in the design's folder.
//
//   pextor -e <design file> <movie file>      export
//   pextor -e <design file> __preview__       preview in the window; a run without a display
//                                             (or a build without the window) says so and
//                                             exits with 4
//
// Anything else shows the usage message and exits with 1; an empty command line exits with 1
// without it. Otherwise the exit code is the export's result flags: 0 only when the movie was
// written and no warning was recorded, 2 when warnings were recorded (the window lists them and
// the movie is deleted), 2 | 8 when the export failed. With the window, the code is given once
// it is closed. A run ended by SIGINT, SIGTERM or SIGHUP ends by that signal, and leaves neither
// a half-written movie nor a half-written warnings file: a file it was writing keeps its older
// contents.
//
// A movie written over an older file keeps that file's permissions; a new one gets 0666 under
// the umask.
//
// The movie file must be neither the design file (by any spelling, or a symbolic or hard link to
// it), nor the warnings file, nor a folder or anything else that is not a regular file, nor any
// file the export reads (an image, a sound): such an export is refused, the refusal listed as its
// one warning with the code 2 | 8, and no file is written, removed or changed (the older warnings
// file stays too). Paths mean what the system takes them to mean (see systemPath).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Result flags of exportDesignToSwf.
constexpr uint32_t kExportWarnings = 2; // warnings were recorded
constexpr uint32_t kExportFailed = 8;   // the export ended with an exception (always with 2)

constexpr int kExitUsage = 1;
constexpr const char *kPreviewTarget = "__preview__";
constexpr const char *kWarningsFileName = "swf_export_warnings.txt";
constexpr const char *kUsageCaption = "Incorrect parameters";
extern const char *const kUsageText;
extern const char *const kPreviewerTitle;
// Recorded, last, when an export ends with an exception, or when the design could not be opened
// and the open said nothing about it (otherwise its own messages are the warnings).
extern const char *const kExportFailedText;

// The process-wide state that the export and the window share.
struct PextorState {
    static constexpr size_t kWordCount = 3;
    // Word 0 the switch, word 1 the design path, word 2 the movie path (made absolute before the
    // export, which changes the current folder).
    std::array<std::string, kWordCount> commandWords;
    bool previewMode = false;
    uint32_t exportResult = 0;
    // The export wrote the movie file at word 2. A window removes that file when warnings keep
    // the movie back, and only then: whatever else stands at the path is not pextor's.
    bool movieWritten = false;
    // The size of the exported movie in pixels, read from the production after the export.
    int16_t movieWidth = 100;
    int16_t movieHeight = 100;
};

PextorState &pextorState();

// Splits a command-line text into commandWords: words are separated by white space; double
// quotes, anywhere in a word, keep blanks in it and are not stored; there is no escape. Returns
// the number of words, with 4 standing for "more than three".
int splitCommandLine(const std::string &text);
// The run for a command-line text (the text after the program name); returns the exit code.
int runFromCommandLine(const std::string &text);
// The same for words the system has split already (argv without the program name).
int runFromArguments(const std::vector<std::string> &arguments);
// Exports the design file to the movie file with the process's SwfProductionManager; returns the
// result flags and stores them in exportResult. A movie path that must not be written (see
// above) is refused before anything else, or, when it is one of the files the export read, before
// the movie is written. Warnings, when any were recorded, are written to the warnings file in the
// design's folder, replacing an older one whole. Otherwise (or when that write failed) an older
// regular file of that name is removed once the export has run, when it is still the file
// (device, inode and status change time) that stood there as the export started.
uint32_t exportDesignToSwf(const std::string &designPath, const std::string &moviePath);
// Why the movie must not be written when it is one of the files the export read (the inputs), or
// empty when it is none of them.
std::string movieInputRefusal(const std::string &movie, const std::vector<std::string> &inputs);
// The warnings file of a design: "swf_export_warnings.txt" in the folder of its system path.
std::string warningsFilePath(const std::string &designPath);
// Writes every warning followed by a blank line (CR LF CR LF) to the file, through a new file of
// its own in the same folder that is renamed over it. False when it could not be written; the
// system's reason then goes to `failure` when one is given.
bool writeWarningsFile(const std::string &path, const std::vector<std::string> &warnings,
                       std::string *failure = nullptr);
