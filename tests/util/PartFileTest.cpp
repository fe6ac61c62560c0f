// Part files and the signals that end a process: with removePartFilesOnSignals, SIGINT, SIGTERM
// and SIGHUP remove the part files open at that moment and then end the process by the signal;
// a committed file stays, and a signal the process ignored stays ignored. Each case runs in a
// child process, which the signal ends.

#include "util/PartFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PartFileSignalTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "part-file-test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string file(const std::string &name) const { return folder + "/" + name; }

    // The names in the folder.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto &entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    }

    std::string read(const std::string &name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void write(const std::string &name, const std::string &text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }

    // Runs the steps in a child process; its wait status.
    template <class Steps> int inChild(Steps steps) {
        const pid_t child = ::fork();
        if (child == 0) {
            steps();
            ::_exit(0);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
            return -1;
        return status;
    }

    std::string folder;
};

// Two part files are open and a third one committed when the signal comes: the two go, the
// committed file and the older targets of the others stay as they were.
TEST_F(PartFileSignalTest, AnEndingSignalRemovesTheOpenPartFilesAndEndsTheProcess) {
    const struct {
        const char *name;
        int number;
    } rows[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder);
        fs::create_directory(folder);
        write("movie.swf", "older movie");
        write("notes.txt", "older notes");
        const int status = inChild([&] {
            removePartFilesOnSignals();
            PartFile movie(file("movie.swf"));
            PartFile notes(file("notes.txt"));
            PartFile done(file("done.txt"));
            if (!movie.file() || !notes.file() || !done.file())
                ::_exit(3);
            std::fputs("half a movie", movie.file());
            std::fputs("half the notes", notes.file());
            std::fflush(movie.file());
            std::fflush(notes.file());
            std::fputs("complete", done.file());
            if (!done.commit())
                ::_exit(4);
            std::raise(row.number);
            ::_exit(5); // not reached: the signal ends the process
        });

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.number) << status;
        EXPECT_EQ(names(), (std::set<std::string>{"done.txt", "movie.swf", "notes.txt"}));
        EXPECT_EQ(read("movie.swf"), "older movie");
        EXPECT_EQ(read("notes.txt"), "older notes");
        EXPECT_EQ(read("done.txt"), "complete");
    }
}

// A temporary folder held with the file written in it, as a preview's movie is: the signal takes
// the file, the part file beside it and then the folder; a file no longer held stays.
TEST_F(PartFileSignalTest, AHeldFolderGoesWithItsFilesAndAReleasedFileStays) {
    const std::string temporary = file("RUVtest");
    const int status = inChild([&] {
        removePartFilesOnSignals();
        if (!fs::create_directory(temporary))
            ::_exit(3);
        const int folderSlot = holdForRemovalOnSignal(temporary, true);
        const int movieSlot = holdForRemovalOnSignal(temporary + "/RUV.swf", false);
        const int keptSlot = holdForRemovalOnSignal(file("kept.txt"), false);
        if (folderSlot < 0 || movieSlot < 0 || keptSlot < 0)
            ::_exit(4);
        std::ofstream(temporary + "/RUV.swf") << "the previewed movie";
        std::ofstream(file("kept.txt")) << "kept";
        releaseRemovalOnSignal(keptSlot);
        PartFile next(temporary + "/RUV.swf");
        if (!next.file())
            ::_exit(5);
        std::raise(SIGTERM);
        ::_exit(6); // not reached: the signal ends the process
    });

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(names(), std::set<std::string>{"kept.txt"});
}

// A process started with a signal ignored (nohup, a background job) keeps ignoring it, and its
// files are written as if nothing had come.
TEST_F(PartFileSignalTest, AnIgnoredSignalStaysIgnored) {
    const int status = inChild([&] {
        std::signal(SIGHUP, SIG_IGN);
        removePartFilesOnSignals();
        PartFile movie(file("movie.swf"));
        if (!movie.file())
            ::_exit(3);
        std::fputs("the whole movie", movie.file());
        std::raise(SIGHUP);
        ::_exit(movie.commit() ? 0 : 4);
    });

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(names(), std::set<std::string>{"movie.swf"});
    EXPECT_EQ(read("movie.swf"), "the whole movie");
}

} // namespace
