#include "exporter/driver/PextorStartup.h"

#include "document/production/Production.h"
#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"
#include "util/PartFile.h"
#include "util/Paths.h"

#include <cctype>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

const char *const kUsageText =
    "Incorrect number of parameters:\n"
    "no arguments - launch GUI - but not useful for anything!\n"
    "export command + 3 args - -e designDir sourceFile destFile\n"
    "where sourceFile should be a .kvd file and destFile should have a .swf extension.\n"
    "NOTE: Enclose paths with spaces in them in double quotes.";

const char *const kPreviewerTitle = "Kivo Flash Previewer";

const char *const kExportFailedText =
    "An unexpected error occured while exporting to .swf format.\n"
    "Please e-mail the design file and a short description of what you did to "
    "support@kivo-studio.example so that we can put it right.\n"
    "If you have used a .wav sound file in your design make sure its format is PCM, 8 or 16 bit, "
    "5.5,11,22 or 44Khz, Mono or Stereo. You can use\n"
    "Microsoft Sound Recorder to save your .wav to a compliant format.";

namespace {

const char *const kExportSwitch = "-e";

const char *const kNothingDone = "Nothing was exported and no file was changed.";

void showUsage() { platform::showMessage(kUsageText, kUsageCaption); }

// Why the export must not write the movie file (both paths as the system takes them), or empty
// when it may: the movie must be neither the design, nor the export's warnings file, nor anything
// that writing it would destroy.
std::string movieRefusal(const std::string &movie, const std::string &design) {
    const std::vector<std::string> designFiles = ProductionManager::designFilesFor(design);
    switch (outputPathProblem(movie, designFiles)) {
    case OutputPathProblem::None:
        break;
    case OutputPathProblem::NoName:
        return std::string("No movie file was named, so there is nowhere to write the movie.\n") +
               kNothingDone + " Name the movie file after the design file.\n";
    case OutputPathProblem::Source:
        return "The movie file " + movie +
               " is the design file itself (by another name or through a link), so writing the "
               "movie would replace the design.\n" +
               kNothingDone + " Name a file of its own for the movie.\n";
    case OutputPathProblem::SourceName:
        return "The movie file " + movie +
               " is the name the design was given, and the design is saved as " +
               designFiles.back() + ", so the movie would take the design's name.\n" +
               kNothingDone + " Name a file of its own for the movie.\n";
    case OutputPathProblem::Folder:
        return "The movie file " + movie + " is a folder, so no movie can be written there.\n" +
               kNothingDone + " Name a file for the movie, for example one inside that folder.\n";
    case OutputPathProblem::NotRegularFile:
        return "The movie file " + movie +
               " is not a regular file (it is a device, a pipe or a socket), so no movie can be "
               "written there.\n" +
               kNothingDone + " Name a regular file for the movie.\n";
    }
    if (sameFile(movie, warningsFilePath(design)))
        return "The movie file " + movie +
               " is the file the export writes its warnings to, so the one would replace the "
               "other.\n" +
               kNothingDone + " Name a file of its own for the movie.\n";
    return std::string();
}

// The regular file that stands at a path (not followed when it is a link), told by its device
// and inode, and by its status change time: a file made after another was removed may get the
// same inode number at once, but not the same time to the nanosecond.
struct FileIdentity {
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};

    static FileIdentity of(const std::string &path) {
        FileIdentity identity;
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            identity = {true, info.st_dev, info.st_ino, info.st_ctim};
        return identity;
    }
    bool sameAs(const FileIdentity &other) const {
        return regular && other.regular && device == other.device && inode == other.inode &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// An older warnings file goes once the export has run, and only when it is still the one that
// stood there as the export started: one written meanwhile by another export in the folder is
// that export's verdict. Anything else of that name (a folder, a link) is not pextor's to remove.
void removeOlderWarningsFile(const std::string &path, const FileIdentity &older) {
    if (older.sameAs(FileIdentity::of(path)))
        unlink(path.c_str());
}

// Steps after the command line has been checked: the export, then the window when there is
// something to show.
int runWithWords(PextorState &state) {
    state.previewMode = state.commandWords[2] == kPreviewTarget;
    if (!state.previewMode) {
        state.commandWords[1] = systemPath(state.commandWords[1]);
        state.commandWords[2] = systemPath(state.commandWords[2]);
        const uint32_t result = exportDesignToSwf(state.commandWords[1], state.commandWords[2]);
        if (!(result & kExportWarnings))
            return static_cast<int>(result);
    }
    // A caller that waits for the exit learns the result even when the window showed it.
    const int windowCode = pextorWindow().run(state);
    return windowCode != 0 ? windowCode : static_cast<int>(state.exportResult);
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

PextorState &pextorState() {
    static PextorState state;
    return state;
}

int splitCommandLine(const std::string &text) {
    auto &words = pextorState().commandWords;
    for (std::string &word : words)
        word.clear();
    int counter = -1;
    bool betweenWords = true;
    bool quoted = false;
    for (char c : text) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                words[counter].push_back(c);
            continue;
        }
        if (isBlank(c)) {
            betweenWords = true;
            continue;
        }
        if (betweenWords) {
            // A fourth word: the count says "too many" and the walk ends.
            if (counter + 1 == static_cast<int>(PextorState::kWordCount))
                return counter + 2;
            ++counter;
            betweenWords = false;
        }
        if (c == '"')
            quoted = true;
        else
            words[counter].push_back(c);
    }
    return counter + 1;
}

int runFromCommandLine(const std::string &text) {
    if (text.empty())
        return kExitUsage;
    PextorState &state = pextorState();
    if (splitCommandLine(text) != static_cast<int>(PextorState::kWordCount) ||
        state.commandWords[0] != kExportSwitch) {
        showUsage();
        return kExitUsage;
    }
    return runWithWords(state);
}

int runFromArguments(const std::vector<std::string> &arguments) {
    if (arguments.empty())
        return kExitUsage;
    PextorState &state = pextorState();
    if (arguments.size() != PextorState::kWordCount || arguments[0] != kExportSwitch) {
        showUsage();
        return kExitUsage;
    }
    for (size_t i = 0; i < PextorState::kWordCount; ++i)
        state.commandWords[i] = arguments[i];
    return runWithWords(state);
}

std::string movieInputRefusal(const std::string &movie, const std::vector<std::string> &inputs) {
    if (outputPathProblem(movie, inputs) != OutputPathProblem::Source)
        return std::string();
    return "The movie file " + movie +
           " is a file the design uses (by another name or through a link), so writing the movie "
           "would replace it.\n" +
           kNothingDone + " Name a file of its own for the movie.\n";
}

std::string warningsFilePath(const std::string &designPath) {
    const std::string design = systemPath(designPath);
    return design.substr(0, design.find_last_of('/') + 1) + kWarningsFileName;
}

bool writeWarningsFile(const std::string &path, const std::vector<std::string> &warnings,
                       std::string *failure) {
    PartFile part(path);
    bool written = part.file() != nullptr;
    for (const std::string &warning : warnings) {
        const std::string entry = warning + "\r\n\r\n";
        written =
            written && std::fwrite(entry.data(), 1, entry.size(), part.file()) == entry.size();
    }
    written = written && std::fflush(part.file()) == 0;
    if (!written && part.file())
        part.noteWriteFailure();
    written = written && part.commit();
    if (!written && failure)
        *failure = part.failure();
    return written;
}

uint32_t exportDesignToSwf(const std::string &designPath, const std::string &moviePath) {
    PextorState &state = pextorState();
    SwfProductionManager *manager = getSwfProductionManager();
    state.exportResult = 0;
    state.movieWritten = false;
    if (!manager) {
        // Only a program that forgot to make its manager gets here.
        platform::showMessage(kExportFailedText, kPreviewerTitle, platform::MessageIcon::Error);
        state.exportResult = kExportFailed | kExportWarnings;
        return state.exportResult;
    }
    // The system's resolution, for the checks and the writes alike.
    const std::string design = systemPath(designPath);
    const std::string movie = systemPath(moviePath);
    // Decided before any file is touched: a refused export leaves even the older warnings file.
    const std::string refusal = movieRefusal(movie, design);
    if (!refusal.empty()) {
        manager->clearWarnings();
        manager->addWarning(refusal);
        state.exportResult = kExportFailed | kExportWarnings;
        return state.exportResult;
    }
    const std::string warningsFile = warningsFilePath(design);
    const FileIdentity olderWarnings = FileIdentity::of(warningsFile);

    manager->setFilePath(design);
    bool failed = false;
    bool unexpected = false;
    try {
        manager->exportToSwf(movie);
        // A design that could not be opened leaves no production and no movie; the open's own
        // messages are the warnings then.
        if (Production *production = manager->getProduction())
            production->getPlayerSize(state.movieWidth, state.movieHeight);
        else
            failed = true;
    } catch (...) {
        failed = true;
        unexpected = true;
    }
    state.movieWritten = manager->wroteMovie();
    // A movie path found to be one of the files the export read: refused as above.
    if (manager->refusedMovie()) {
        state.exportResult = kExportFailed | kExportWarnings;
        return state.exportResult;
    }
    // Only a failure nothing has explained blames the program.
    if (unexpected || (failed && manager->warningCount() == 0))
        manager->addWarning(kExportFailedText);
    if (failed)
        state.exportResult = kExportFailed;
    // The caller judges the export by this file, so one left by an earlier export must not
    // outlive this one: the new file replaces it whole, else it goes. Until then it stays as it
    // was, also when a signal ends the export while the new one is written.
    bool warningsWritten = false;
    if (manager->warningCount() != 0) {
        state.exportResult |= kExportWarnings;
        std::string failure;
        warningsWritten = writeWarningsFile(warningsFile, manager->getWarnings(), &failure);
        if (!warningsWritten)
            platform::showMessage(
                "The warnings of the export could not be written to " + warningsFile +
                    (failure.empty() ? std::string() : " (" + failure + ")") + ".",
                kPreviewerTitle, platform::MessageIcon::Warning);
    }
    if (!warningsWritten)
        removeOlderWarningsFile(warningsFile, olderWarnings);
    return state.exportResult;
}
