#pragma once
// The exporter run as a real process: started from its argument vector, its output kept in a file
// of the studio's private folder and read back once the wait is over. While the studio waits it
// keeps painting under the wait cursor, but its windows take no input, as under a modal dialog.

#include "studio/ExporterRunner.h"

class ChildProcessExporterRunner : public ExporterRunner {
public:
    // The file, in the private folder, that receives the exporter's output.
    static constexpr const char *kOutputFileName = "pextor-output.txt";
    // How often the wait asks whether the exporter has ended (ms), and every how many of those
    // times whether it shows a window (a walk over the display's windows).
    static constexpr int32_t kPollMs = 20;
    static constexpr int kPollsPerWindowLook = 5;

    ExporterRun run(const std::vector<std::string> &arguments, int32_t waitMs) override;
};
