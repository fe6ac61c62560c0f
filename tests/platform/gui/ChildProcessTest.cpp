// Programs started from an argument vector: each argument arrives whole, the output lands in the
// named file, and every way of ending (exit code, signal, still running) is told apart.

#include "platform/gui/ChildProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using platform::ChildProcess;

// Gives each test its own temporary folder, made by mkdtemp and removed with everything in it
// afterwards; scripts and the output file live there.
class ChildProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/kivo-child-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string script(const std::string &name, const std::string &body) {
        const std::string path = folder + "/" + name;
        // The temporary ofstream is flushed and closed at the end of this statement, before chmod
        // makes the script executable for its owner.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.c_str(), 0700);
        return path;
    }
    std::string output() {
        // Reads the whole output file; a file that was never written gives an empty string.
        std::ifstream in(folder + "/out.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
};

TEST_F(ChildProcessTest, EachWayOfEndingIsToldApart) {
    struct Row {
        const char *name;
        const char *body;
        ChildProcess::State state;
        int code;
        const char *output;
    } rows[] = {
        {"success", "echo written; exit 0", ChildProcess::State::Exited, 0, "written\n"},
        {"error output too", "echo bad >&2; exit 10", ChildProcess::State::Exited, 10, "bad\n"},
        {"killed", "kill -9 $$", ChildProcess::State::Signalled, 9, ""},
    };
    // Error output lands in the same file as standard output, and a killed child reports Signalled
    // with the signal number, here 9, as its exit code.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh ChildProcess because the same script name is rewritten for every
        // row.
        ChildProcess child;
        ASSERT_TRUE(child.start({script("end.sh", row.body)}, folder + "/out.txt"))
            << child.failure();
        EXPECT_EQ(child.waitFor(60000), row.state);
        EXPECT_EQ(child.exitCode(), row.code);
        EXPECT_EQ(output(), row.output);
    }
}

TEST_F(ChildProcessTest, ArgumentsArriveWholeWithBlanksAndQuotes) {
    ChildProcess child;
    const std::string odd = "my designs/say \"hi\" 'x' $HOME; rm -rf /";
    // The script prints the argument count and then each argument followed by a bar. An
    // option-like "-e" and an empty last argument must both arrive unchanged, so three arguments
    // give "3|-e|...||".
    ASSERT_TRUE(child.start({script("args.sh", "printf '%s|' \"$#\" \"$@\""), "-e", odd, ""},
                            folder + "/out.txt"));
    ASSERT_EQ(child.waitFor(60000), ChildProcess::State::Exited);
    EXPECT_EQ(output(), "3|-e|" + odd + "||");
}

TEST_F(ChildProcessTest, TheChildInheritsNoOpenFileButTheStandardOnes) {
    // Opened without close-on-exec, as a library might leave a file.
    const int ours = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A descriptor of 3 or more is none of the three standard ones, which the child is expected to
    // keep.
    ASSERT_GE(ours, 3);
    ChildProcess child;
    const std::string fd = std::to_string(ours);
    ASSERT_TRUE(child.start({script("fds.sh", "if [ -e /proc/$$/fd/" + fd +
                                                  " ]; then echo inherited; else echo closed; "
                                                  "fi; [ -e /proc/$$/fd/2 ] && echo stderr")},
                            folder + "/out.txt"));
    // The script looks in /proc at its own descriptors: the folder's must be gone and standard
    // error still there.
    EXPECT_EQ(child.waitFor(60000), ChildProcess::State::Exited);
    ::close(ours);
    EXPECT_EQ(output(), "closed\nstderr\n");
}

TEST_F(ChildProcessTest, AProgramStillAtWorkIsReportedRunningAndLeftToFinish) {
    ChildProcess child;
    ASSERT_TRUE(
        child.start({script("slow.sh", "read line; sleep 2; echo late")}, folder + "/out.txt"));
    // Standard input is /dev/null: the read ends at once, the sleep keeps it running.
    EXPECT_EQ(child.waitFor(0), ChildProcess::State::Running);
    EXPECT_EQ(child.state(), ChildProcess::State::Running);
}

TEST_F(ChildProcessTest, AMissingOrNonExecutableProgramIsNotStarted) {
    std::ofstream(folder + "/plain.txt") << "not a program";
    struct Row {
        const char *name;
        std::vector<std::string> arguments;
    } rows[] = {
        {"missing", {folder + "/pextor"}},
        {"not executable", {folder + "/plain.txt"}},
        {"a folder", {folder}},
        {"nothing named", {}},
        {"found only on the PATH", {"sh"}},
    };
    // Every row fails before any process runs: a nonexistent path, a non-executable file, a
    // directory, no arguments at all, and a bare name, which is not looked up on the PATH.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ChildProcess child;
        EXPECT_FALSE(child.start(row.arguments, folder + "/out.txt"));
        // A refused start leaves a reason and keeps the state NotStarted, which waitFor also
        // returns.
        EXPECT_FALSE(child.failure().empty());
        EXPECT_EQ(child.state(), ChildProcess::State::NotStarted);
        EXPECT_EQ(child.waitFor(0), ChildProcess::State::NotStarted);
    }
}

} // namespace
