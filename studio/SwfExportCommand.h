#pragma once
// The Flash commands: export the saved design to a movie beside it, preview it in the exporter's
// own window, or export it and show its page in the browser. The exporter `pextor` runs as a
// separate process on an argument vector. The studio waits until the exporter ends or shows a
// window of its own (its preview or its list of warnings), and goes on with the user's work then;
// only an exporter that has ended is judged, by its exit status and the movie it wrote.

#include "studio/ExportCommand.h"
#include "studio/ExporterRunner.h"

#include <string>
#include <vector>

class Production;

class SwfExportCommand : public ExportCommand {
public:
    // The exporter's target that asks for its preview window instead of a movie file.
    static constexpr const char *kPreviewTarget = "__preview__";
    // How long the studio waits for the exporter to end or to show its window (ms). Still at
    // work then, it is left to run.
    static constexpr int32_t kExportWaitMs = 60000;

    SwfExportCommand(kivoApp *application, int32_t mode) : ExportCommand(application, mode) {}

    void perform() override;
    std::string verb() const override;
    // Writes the movie's block into the Flash page beside the design.
    virtual void writeFlashPage(Production *production, const std::string &designPath);

    // The movie a design exports to: its folder and name with the extension "swf".
    static std::string moviePathFor(const std::string &designPath);
    // The exporter's argument vector: its path, "-e", the design, and the movie or the preview
    // target; each one word however many blanks or quotes it holds.
    static std::vector<std::string> exporterArguments(const std::string &exporterPath,
                                                      const std::string &designPath, int32_t mode);
    // True when the file exists and starts like a movie ("FWS" or compressed "CWS").
    static bool isMovieFile(const std::string &path);

private:
    // Why the files this command writes beside the design must not be written, or empty when
    // they may: the movie (export and browser preview) must be neither the design file nor a
    // folder or anything but a regular file; the Flash page (every mode) neither the design file
    // nor anything but a regular file or a folder (which the page's writer reports itself).
    std::string targetRefusal(const std::string &designPath) const;
    // After the exporter ran: what the user is told or shown.
    void exportEnded(const ExporterRun &result, const std::string &designPath, int64_t elapsedMs);
    void previewEnded(const ExporterRun &result, const std::string &designPath);
    // A run that ended badly and that the exporter did not report itself.
    void reportFailure(const ExporterRun &result, const std::string &designPath);
};
