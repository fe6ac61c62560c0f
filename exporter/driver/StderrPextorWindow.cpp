/*
 * Serves runs without a display: a preview is refused through the message service, while a
 * warnings run prints each warning, numbered from 1, to the stream and deletes a movie this export
 * wrote.
 */
#include "exporter/driver/StderrPextorWindow.h"

#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include <filesystem>
#include <iostream>

StderrPextorWindow::StderrPextorWindow() : out(std::cerr) {}

int StderrPextorWindow::run(PextorState &state) {
    if (state.previewMode) {
        platform::showMessage(kPreviewUnavailableText, kPreviewerTitle,
                              platform::MessageIcon::Warning);
        return kExitPreviewUnavailable;
    }
    // Without the warnings flag nothing is printed and the file stays, yet 0 is still returned.
    if (state.exportResult & kExportWarnings) {
        out << kPreviewerTitle << ": Errors\n";
        // When no SwfProductionManager is registered, only the heading is printed.
        if (SwfProductionManager *manager = getSwfProductionManager()) {
            const auto &warnings = manager->getWarnings();
            for (size_t i = 0; i < warnings.size(); ++i)
                out << "Error #" << (i + 1) << "\n" << warnings[i] << "\n";
        }
        out.flush();
        // A movie whose export recorded warnings is not delivered; only a movie this export
        // wrote is removed.
        if (state.movieWritten) {
            std::error_code ignored;
            std::filesystem::remove(state.commandWords[2], ignored);
        }
    }
    return 0;
}
