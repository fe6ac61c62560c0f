#include "tests/OrdinaryUser.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_user {
namespace {

// How the child ends; what went wrong is written to the pipe to the parent.
constexpr int kChecksPassed = 0;
constexpr int kChecksFailed = 1;
constexpr int kRootKept = 2;
constexpr int kThrew = 3;

void writeAll(int descriptor, const std::string &text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += static_cast<size_t>(n);
    }
}

std::string systemReason(const char *call) {
    return std::string(call) + ": " + std::strerror(errno);
}

} // namespace

std::string giveUpRoot() {
    if (::geteuid() != 0)
        return std::string();
    // Groups first: once the user is not root, they can no longer be changed.
    if (::setgroups(0, nullptr) != 0)
        return systemReason("setgroups");
    if (::setgid(kOrdinaryGroupId) != 0)
        return systemReason("setgid");
    if (::setuid(kOrdinaryUserId) != 0)
        return systemReason("setuid");
    if (::setuid(0) == 0 || ::geteuid() != kOrdinaryUserId || ::getegid() != kOrdinaryGroupId)
        return "root could be taken back";
    return std::string();
}

namespace {

[[noreturn]] void runChild(int report, const std::function<void()> &checks) {
    int code = kChecksPassed;
    const std::string kept = giveUpRoot();
    if (!kept.empty()) {
        writeAll(report, "The child could not give up root (" + kept + ").\n");
        code = kRootKept;
    } else {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        const ::testing::TestResult *result = test ? test->result() : nullptr;
        const int before = result ? result->total_part_count() : 0;
        try {
            checks();
        } catch (const std::exception &error) {
            writeAll(report, std::string("The child threw: ") + error.what() + "\n");
            code = kThrew;
        } catch (...) {
            writeAll(report, "The child threw.\n");
            code = kThrew;
        }
        for (int i = before; result && i < result->total_part_count(); ++i) {
            const ::testing::TestPartResult &part = result->GetTestPartResult(i);
            if (!part.failed())
                continue;
            writeAll(report, std::string(part.file_name() ? part.file_name() : "?") + ":" +
                                 std::to_string(part.line_number()) + ": " + part.message() + "\n");
            if (code == kChecksPassed)
                code = kChecksFailed;
        }
    }
    // The child ends here. It never returns into the test, whose fixture would tear down what the
    // parent still uses, and _exit runs no exit handler: no leak check of what the test holds.
    std::fflush(nullptr);
    ::_exit(code);
}

} // namespace

::testing::AssertionResult runAsOrdinaryUser(const std::function<void()> &checks) {
    // What is buffered now would otherwise be written twice, by the parent and the child.
    std::fflush(nullptr);
    int ends[2];
    // Closed on exec: a program the child starts does not hold the pipe open.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return ::testing::AssertionFailure() << systemReason("pipe2");
    const pid_t child = ::fork();
    if (child < 0) {
        const std::string reason = systemReason("fork");
        ::close(ends[0]);
        ::close(ends[1]);
        return ::testing::AssertionFailure() << reason;
    }
    if (child == 0) {
        ::close(ends[0]);
        runChild(ends[1], checks);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        said.append(buffer, static_cast<size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    pid_t waited;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child)
        return ::testing::AssertionFailure() << systemReason("waitpid");
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure()
               << "The child ended on signal " << WTERMSIG(status) << ".\n"
               << said;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kChecksPassed)
        return ::testing::AssertionFailure()
               << "The child, run as user " << (::geteuid() == 0 ? kOrdinaryUserId : ::geteuid())
               << ", ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ":\n"
               << said;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult giveToOrdinaryUser(const std::string &folder) {
    if (::geteuid() != 0)
        return ::testing::AssertionSuccess();
    // The folders above it are not given away: each must let others through.
    const std::filesystem::path absolute = std::filesystem::absolute(folder);
    for (std::filesystem::path above = absolute.parent_path();; above = above.parent_path()) {
        struct stat info {};
        if (::stat(above.c_str(), &info) != 0)
            return ::testing::AssertionFailure() << above.string() << ": " << systemReason("stat");
        if ((info.st_mode & S_IXOTH) == 0)
            return ::testing::AssertionFailure()
                   << "An ordinary user cannot reach " << folder << ": " << above.string()
                   << " lets nobody but its owner and group through. Give the tests a "
                      "temporary folder that every user may enter (TMPDIR).";
        if (above == above.root_path())
            break;
    }
    // Links are given, not followed: nothing outside the folder changes hands.
    if (::lchown(folder.c_str(), kOrdinaryUserId, kOrdinaryGroupId) != 0)
        return ::testing::AssertionFailure() << folder << ": " << systemReason("lchown");
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end; entry.increment(error))
        if (::lchown(entry->path().c_str(), kOrdinaryUserId, kOrdinaryGroupId) != 0)
            return ::testing::AssertionFailure()
                   << entry->path().string() << ": " << systemReason("lchown");
    if (error)
        return ::testing::AssertionFailure() << folder << ": " << error.message();
    return ::testing::AssertionSuccess();
}

} // namespace test_user
