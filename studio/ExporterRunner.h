#pragma once
// How the studio runs the exporter program: an argument vector (the program's path first) goes
// to a separate process, and the studio learns how it ended, or that it is ready for the user,
// within the time it waits. The window layer runs real processes; tests script the outcomes.

#include <cstdint>
#include <string>
#include <vector>

struct ExporterRun {
    enum class Ended {
        NotStarted,  // the program could not be started (missing, not executable)
        Exited,      // ended by itself with `code`
        Signalled,   // killed by signal `code`
        ShowsWindow, // running, and showing a window of its own (its preview, its list of
                     // warnings): the user has it in hand
        StillRunning // still at work, without a window, when the wait was over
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
    // Starts the program and waits until it ends or is ready for input (shows a window of its
    // own), waitMs milliseconds at most. A program still running then is left to run: its end
    // is collected whenever it comes, and its windows stay up for as long as their user wants.
    virtual ExporterRun run(const std::vector<std::string> &arguments, int32_t waitMs) = 0;
};
