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
        StillRunning // still at work when the wait was over, or (UntilIdle) showing its window
    };
    Ended ended = Ended::NotStarted;
    int code = 0;
    // What the program wrote to its standard output and error (its last part), or why it could
    // not be started.
    std::string output;
};

class ExporterRunner {
public:
    enum class Wait {
        // Until the program ends. While it shows no window of its own, at most the time given:
        // a program still at work then is left to run. Once it shows a window (its list of
        // warnings, a message) the user has it in hand: the wait lasts until the program ends,
        // however long that window stays open.
        ForEnd,
        // Until the program is ready for input (it shows a window of its own) or has ended, at
        // most the time given.
        UntilIdle
    };

    virtual ~ExporterRunner() = default;
    // Starts the program and waits as `wait` says, waitMs milliseconds at most while the program
    // shows no window.
    virtual ExporterRun run(const std::vector<std::string> &arguments, Wait wait,
                            int32_t waitMs) = 0;
};
