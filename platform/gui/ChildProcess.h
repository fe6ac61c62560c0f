#pragma once
// Another program started by this one: its argument vector goes to the system as it is (no
// shell, no search of the PATH), its standard input is /dev/null, what it writes to its
// standard output and error goes to a file the caller names, and it inherits no other open file.
// The caller waits for its end for as long as it wants; a child still running when the object goes
// is left to run, and its end is reaped so that it leaves no zombie.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ChildProcess {
public:
    enum class State { NotStarted, Running, Exited, Signalled };

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Starts arguments[0], a path to an executable file, with the whole vector as its argv.
    // The output file (when not empty) is created anew, readable by this user only. False, with
    // failure() saying why, when the program could not be started.
    bool start(const std::vector<std::string> &arguments, const std::string &outputFile);
    // Waits at most timeoutMs milliseconds for the child to end (0: only looks) and returns the
    // state afterwards.
    State waitFor(int32_t timeoutMs);
    State state() const { return current; }
    // The exit code once Exited, the signal's number once Signalled.
    int exitCode() const { return code; }
    const std::string &failure() const { return reason; }
    // The system's number of the child while it runs (and after), -1 before a start.
    int processId() const { return pid; }

private:
    State current = State::NotStarted;
    int pid = -1;
    int code = 0;
    std::string reason;
};

// A program this one has started (a child process), as the system lists it.
struct StartedProgram {
    int processId = 0;
    // The system's short name of the program (its file name, cut to 15 characters).
    std::string name;
    // Ended, and its end not yet collected (a zombie).
    bool ended = false;
};

// Every program this one has started that the system still lists, whoever started it.
std::vector<StartedProgram> startedPrograms();
// Sends the signal to every program this one has started that has not ended (its child
// processes, whoever started them: the exporter, a web view's helpers, a desktop opener), and
// returns how many there were. For checks that give up: what they started must not outlive them.
int signalStartedPrograms(int signal);

} // namespace platform
