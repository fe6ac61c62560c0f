/*
 * Runs the external SWF exporter on the current design to export a movie, preview it in the
 * exporter's own window, or preview it in a browser. perform first refuses an exporter it cannot
 * locate and any target path that would overwrite the design or is not a regular file. It then
 * starts the exporter through the application's runner with a wait limit. The outcome goes to
 * previewEnded or exportEnded, which write the design's web page on success and stay silent where
 * the exporter reported to the user itself. In every other case they show an error that ends with
 * the exporter's trimmed output.
 */
#include "studio/SwfExportCommand.h"

#include "document/files/DesignPath.h"
#include "document/production/Production.h"
#include "platform/MessageService.h"
#include "studio/FlashPage.h"
#include "studio/StudioProductionManager.h"
#include "studio/kivoApp.h"
#include "util/Paths.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace {

const char *const kExportSwitch = "-e";
const char *const kNotLocatedText = "SWF exporter utility could not be located";
const char *const kNotLocatedCaption = "Installation error";
const char *const kFailedCaption = "Export failed";

// Exit-status flags of the exporter: 2 warnings were recorded (it lists them in its window and
// does not deliver the movie), 8 the export failed (always with 2). Either way the exporter has
// told the user itself.
constexpr int kExporterWarnings = 2;
constexpr int kExporterFailed = 8;

// Exporter output longer than this is cut to its end for a message box.
constexpr size_t kOutputShown = 1500;

// False for a missing path as well as for a folder, device, pipe or socket.
bool isFile(const std::string &path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Text longer than the 128-byte buffer is cut, since snprintf stops at the buffer's size.
std::string formatted(const char *format, long long value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The exporter's own words, when it said anything, to follow a message.
std::string outputPart(const std::string &output) {
    // Leading blanks and line ends are dropped, and trailing line ends and spaces too; output that
    // is only whitespace gives no part at all. Of 2000 characters left, the last 1500 are kept
    // behind "...".
    size_t begin = output.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return std::string();
    std::string text = output.substr(begin);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (text.size() > kOutputShown)
        text = "..." + text.substr(text.size() - kOutputShown);
    return "\n\nThe exporter said:\n" + text;
}

// Left running after the wait: showing its window, or still at work without one.
bool stillRunning(const ExporterRun &result) {
    return result.ended == ExporterRun::Ended::ShowsWindow ||
           result.ended == ExporterRun::Ended::StillRunning;
}

// True only for an exit whose code has 2 or 8 set and nothing else: 2, 8 and 10 qualify, while 0
// and 3 do not.
bool reportedByExporter(const ExporterRun &result) {
    return result.ended == ExporterRun::Ended::Exited &&
           (result.code & (kExporterWarnings | kExporterFailed)) != 0 &&
           (result.code & ~(kExporterWarnings | kExporterFailed)) == 0;
}

} // namespace

std::string SwfExportCommand::verb() const {
    // The phrase completes "could not ..." in reportFailure's message.
    switch (mode) {
    case kModeExport:
        return "export to Macromedia Flash format (.SWF)";
    case kModePreview:
        return "preview using built in Flash previewer";
    case kModeBrowserPreview:
        return "preview in browser";
    default:
        return "???";
    }
}

std::string SwfExportCommand::moviePathFor(const std::string &designPath) {
    return DesignPath::split(designPath).basePath() + ".swf";
}

std::vector<std::string> SwfExportCommand::exporterArguments(const std::string &exporterPath,
                                                             const std::string &designPath,
                                                             int32_t mode) {
    // The command line is exporter, switch, design and target; the built-in preview writes to
    // kPreviewTarget rather than to the movie beside the design.
    return {exporterPath, kExportSwitch, designPath,
            mode == kModePreview ? std::string(kPreviewTarget) : moviePathFor(designPath)};
}

bool SwfExportCommand::isMovieFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    char head[3] = {};
    // A file shorter than three bytes is no movie; otherwise the head must be the SWF signature
    // FWS (plain) or CWS (compressed).
    if (!file.read(head, sizeof head))
        return false;
    return (head[0] == 'F' || head[0] == 'C') && head[1] == 'W' && head[2] == 'S';
}

void SwfExportCommand::writeFlashPage(Production *production, const std::string &designPath) {
    // The page tells the user itself of a page it could not write.
    if (production)
        FlashPage::write(*production, designPath);
}

std::string SwfExportCommand::targetRefusal(const std::string &designPath) const {
    const std::vector<std::string> designFiles = ProductionManager::designFilesFor(designPath);
    const char *const nothingDone = "\n\nThe exporter was not started and no file was changed. ";
    const char *const saveAs =
        "save the design under another name, with the extension .kvd, and try again.";
    // The movie path is checked only when a movie is written beside the design; every mode writes
    // the page, so the page is checked in all of them.
    if (mode != kModePreview) {
        const std::string movie = moviePathFor(designPath);
        const std::string start = "The movie of this design would be written to " + movie;
        switch (outputPathProblem(movie, designFiles)) {
        case OutputPathProblem::Source:
            return start +
                   ", which is the design file itself: exporting would replace the design with its "
                   "movie." +
                   nothingDone +
                   "Save the design under another name, with the extension .kvd, "
                   "and try again.";
        case OutputPathProblem::SourceName:
            return "The design is named " + designPath + " and is saved as " + designFiles.back() +
                   ", and its movie would take the design's name, " + movie + "." + nothingDone +
                   "Save the design under another name, with the extension .kvd, and try again.";
        case OutputPathProblem::Folder:
            return start + ", but that is a folder." + nothingDone +
                   "Move or rename the folder, or " + saveAs;
        case OutputPathProblem::NotRegularFile:
            return start +
                   ", but that is not a regular file (it is a device, a pipe or a socket)." +
                   nothingDone + "Remove it, or " + saveAs;
        default:
            break;
        }
    }
    // The page's block is rewritten in place: through a link to the design it would change the
    // design, and a pipe would hold the studio up.
    const std::string page = FlashPage::pagePath(designPath);
    const std::string start = "The web page of this design's movie would be written to " + page;
    // For the page, only a path that reaches the design file or is not a regular file is refused;
    // every other result gives an empty text, meaning go ahead.
    switch (outputPathProblem(page, designFiles)) {
    case OutputPathProblem::Source:
        return start + ", which is the design file itself (through a link)." + nothingDone +
               "Remove that link, or " + saveAs;
    case OutputPathProblem::NotRegularFile:
        return start + ", but that is not a regular file (it is a device, a pipe or a socket)." +
               nothingDone + "Remove it, or " + saveAs;
    default:
        return std::string();
    }
}

void SwfExportCommand::perform() {
    const std::string exporter = application->exporterPath();
    const std::string designPath = application->designPath();
    ExporterRunner *runner = application->exporterRunner();
    // An empty exporter path and a missing runner are both reported as an exporter that cannot be
    // located.
    if (exporter.empty() || !runner) {
        platform::showMessage(kNotLocatedText, kNotLocatedCaption, platform::MessageIcon::Warning);
        return;
    }
    const std::string refusal = targetRefusal(designPath);
    if (!refusal.empty()) {
        platform::showMessage(refusal, kFailedCaption, platform::MessageIcon::Error);
        return;
    }
    // Timed around the run only, so the reported milliseconds leave out the checks above.
    const auto started = std::chrono::steady_clock::now();
    const ExporterRun result =
        runner->run(exporterArguments(exporter, designPath, mode), kExportWaitMs);
    const int64_t elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - started)
                                  .count();
    // A run that never started puts the runner's explanation on standard error and shows the user
    // the same message as an exporter that cannot be located.
    if (result.ended == ExporterRun::Ended::NotStarted) {
        std::fprintf(stderr, "kivo: %s\n", result.output.c_str());
        platform::showMessage(kNotLocatedText, kNotLocatedCaption, platform::MessageIcon::Warning);
        return;
    }
    if (mode == kModePreview)
        previewEnded(result, designPath);
    else
        exportEnded(result, designPath, elapsedMs);
}

void SwfExportCommand::previewEnded(const ExporterRun &result, const std::string &designPath) {
    // Still running: the window shows the movie (or its warnings) for as long as the user wants.
    if (stillRunning(result) || (result.ended == ExporterRun::Ended::Exited && result.code == 0)) {
        writeFlashPage(application->productionManager().getProduction(), designPath);
        return;
    }
    // Warning or failure flags only: the exporter has told the user, so nothing more is shown.
    if (reportedByExporter(result))
        return;
    reportFailure(result, designPath);
}

void SwfExportCommand::exportEnded(const ExporterRun &result, const std::string &designPath,
                                   int64_t elapsedMs) {
    const std::string movie = moviePathFor(designPath);
    if (stillRunning(result)) {
        // The page is the design's whatever the movie becomes. A running exporter has not
        // delivered its movie: one showing its window lists warnings (and deletes the movie), and
        // tells the user itself; the studio claims nothing and goes on with the user's work.
        writeFlashPage(application->productionManager().getProduction(), designPath);
        // Only an exporter still at work without a window gets this note; one showing its window
        // speaks for itself.
        if (result.ended == ExporterRun::Ended::StillRunning)
            platform::showMessage(
                "The SWF exporter has not finished after " + std::to_string(kExportWaitMs / 1000) +
                    " seconds and goes on working on its own.\nThe movie " + movie +
                    " is complete only if the exporter ends without listing warnings.",
                "Export not finished", platform::MessageIcon::Information);
        return;
    }
    if (reportedByExporter(result))
        return;
    // What is left here, a signal or a nonzero code that is not just the exporter's flags, ends as
    // a failure.
    if (result.ended != ExporterRun::Ended::Exited || result.code != 0) {
        reportFailure(result, designPath);
        return;
    }
    // A clean exit is trusted only when the movie file exists and starts with the SWF signature.
    if (!isMovieFile(movie)) {
        platform::showMessage("The SWF exporter ended without an error, but there is no movie "
                              "at " +
                                  movie + "." + outputPart(result.output),
                              kFailedCaption, platform::MessageIcon::Error);
        return;
    }
    writeFlashPage(application->productionManager().getProduction(), designPath);
    // The plain export ends with the elapsed time; any other mode, such as the browser preview,
    // opens the page written above.
    if (mode == kModeExport) {
        platform::showMessage(
            formatted("Export completed in %lld ms.", static_cast<long long>(elapsedMs)),
            "Export succeeded", platform::MessageIcon::Warning);
        return;
    }
    // A page that could not be made has been reported by its writer.
    const std::string page = FlashPage::pagePath(designPath);
    // Checked as a regular file first, so a page that was not written is not opened.
    if (isFile(page))
        openPage(page);
}

void SwfExportCommand::reportFailure(const ExporterRun &result, const std::string &designPath) {
    std::string text;
    // For a signal, code holds the signal number, shown only when nonzero; any other end is
    // reported with its exit code and the mode's verb.
    if (result.ended == ExporterRun::Ended::Signalled)
        text =
            "The SWF exporter stopped unexpectedly" +
            (result.code != 0 ? " (signal " + std::to_string(result.code) + ")" : std::string()) +
            " while working on " + designPath + ".";
    else
        text = "The SWF exporter could not " + verb() + " for " + designPath + " (exit code " +
               std::to_string(result.code) + ").";
    platform::showMessage(text + outputPart(result.output), kFailedCaption,
                          platform::MessageIcon::Error);
}
