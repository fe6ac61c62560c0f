#pragma once
// How the studio runs the exporter program: an argument vector (the program's path first) goes
// to a separate process, and the studio learns how it ended within the time it waits. The window
// layer runs real processes; tests script the outcomes.

#include <cstdint>
#include <string>
#include <vector>

struct ExporterRun {
    enum class Ended {
        NotStarted,  // the program could not be started (missing, not executable)
        Exited,      // ended by itself with `code`
        Signalled,   // killed by signal `code`
        StillRunning // still at work (or showing its window) when the wait was over
    };
    Ended ended = Ended::NotStarted;
    int code = 0;
    // What the program wrote to its standard output and error (its last part), or why it could
    // not be started.
    std::string output;
};

class ExporterRunner {
public:
    virtual ~ExporterRunner() = default;
    // Starts the program and waits at most waitMs milliseconds for its end.
    virtual ExporterRun run(const std::vector<std::string> &arguments, int32_t waitMs) = 0;
};
