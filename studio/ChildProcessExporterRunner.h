#pragma once
// The exporter run as a real process: started from its argument vector under the wait cursor,
// its output kept in a file of the studio's private folder and read back once the wait is over.

#include "studio/ExporterRunner.h"

class ChildProcessExporterRunner : public ExporterRunner {
public:
    // The file, in the private folder, that receives the exporter's output.
    static constexpr const char *kOutputFileName = "pextor-output.txt";

    ExporterRun run(const std::vector<std::string> &arguments, int32_t waitMs) override;
};
