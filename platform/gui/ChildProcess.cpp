/*
 * Starts other programs with posix_spawn and follows their end by polling waitpid. The object
 * keeps the state, the exit code or signal, and the last failure's reason. start checks the path
 * before spawning, so a missing or non-executable file is reported by name, and it sets up the
 * child's standard files through spawn file actions. waitFor only ever moves a running child to an
 * ended state, and a child still running at destruction is reaped by a detached thread.
 * Separately, the process table under /proc is read to list and signal this process's children,
 * whoever made them.
 */
#include "platform/gui/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <thread>

extern char **environ;

namespace platform {

namespace {

// Polling interval of waitFor: short against an export's run time, long enough not to spin.
constexpr auto kPollInterval = std::chrono::milliseconds(10);

} // namespace

ChildProcess::~ChildProcess() {
    if (current != State::Running)
        return;
    // The child may run on (a preview window the user keeps open); only its end is collected.
    const pid_t child = pid;
    // The pid is copied because the thread outlives the object; waitpid is retried whenever a
    // signal interrupts it.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

bool ChildProcess::start(const std::vector<std::string> &arguments, const std::string &outputFile) {
    // The reason left by an earlier call does not survive a new start.
    reason.clear();
    if (current == State::Running) {
        reason = "a program is already running";
        return false;
    }
    if (arguments.empty() || arguments[0].empty()) {
        reason = "no program was named";
        return false;
    }
    const std::string &program = arguments[0];
    struct stat info {};
    // Only a regular file this user may execute passes, so a directory or a missing path gets a
    // message naming it.
    if (::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::access(program.c_str(), X_OK) != 0) {
        reason = program + " is not an executable file";
        return false;
    }
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    // posix_spawn takes non-const pointers but does not write through them. The strings outlive
    // the call, and the vector ends with the null that argv needs.
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        reason = "the start could not be prepared";
        return false;
    }
    // File actions run in the child in the order they were added: standard input first, then
    // standard output opened on the file, then standard error made a copy of it.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // The child inherits no file of ours beyond the three standard ones (the display's
    // connection, open designs, sockets).
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    pid_t child = -1;
    const int failed =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The actions are released whether or not the spawn worked.
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        // posix_spawn returns the error number itself rather than setting errno.
        reason = program + " could not be started: " + std::strerror(failed);
        return false;
    }
    pid = child;
    // The code of an earlier run is cleared for the new child.
    code = 0;
    current = State::Running;
    return true;
}

ChildProcess::State ChildProcess::waitFor(int32_t timeoutMs) {
    // A child not started or already ended is reported without waiting again.
    if (current != State::Running)
        return current;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        int status = 0;
        // WNOHANG makes waitpid answer 0 while the child runs, so the loop polls instead of
        // blocking.
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            if (WIFEXITED(status)) {
                current = State::Exited;
                code = WEXITSTATUS(status);
            } else if (WIFSIGNALED(status)) {
                current = State::Signalled;
                code = WTERMSIG(status);
            }
            // A stopped child (WIFSTOPPED) is not reported without WUNTRACED; keep waiting.
            if (current != State::Running)
                return current;
        } else if (ended < 0 && errno != EINTR) {
            // The child is not ours to wait for any more (reaped elsewhere): its end is unknown.
            current = State::Signalled;
            // No code is known for this end.
            code = 0;
            return current;
        }
        // The deadline is checked only after a look, so a timeout of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline)
            return current;
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::vector<StartedProgram> startedPrograms() {
    std::vector<StartedProgram> found;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string number = entry.path().filename().string();
        // Only entries named by digits alone are processes; everything else under /proc is
        // skipped.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (name) state ppid ...: the name may hold blanks and parentheses.
        const size_t open = line.find('('), close = line.rfind(')');
        // The name lies between the first '(' and the last ')' because the name may itself contain
        // ')'. For "12 (a) b) S 7" the name is "a) b" and the fields after it are "S 7".
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        std::istringstream fields(line.substr(close + 1));
        std::string state;
        int parent = 0;
        // Only processes whose parent field equals this process's id are kept.
        if (!(fields >> state >> parent) || parent != ::getpid())
            continue;
        // State "Z" marks a child that has ended but has not been collected.
        found.push_back({std::stoi(number), line.substr(open + 1, close - open - 1), state == "Z"});
    }
    return found;
}

int signalStartedPrograms(int signal) {
    int signalled = 0;
    // Ended children are skipped, and only signals the system accepted are counted.
    for (const StartedProgram &program : startedPrograms())
        if (!program.ended && ::kill(program.processId, signal) == 0)
            ++signalled;
    return signalled;
}

} // namespace platform
