// Movie paths that pextor must not write: the design itself (by any spelling or link), a folder,
// anything but a regular file. The export is refused before any file is touched, the refusal is
// listed as the one warning with the failure flags, and every file stays as it was. Checked in
// this process and through the built program without a display.

#include "DriverTestSupport.h"

#include "document/elements/Layer.h"
#include "document/media/ImageActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace driver_test {
namespace {

namespace fs = std::filesystem;

const char *const kDesignName = "page.kvd";
const char *const kOlderWarnings = "from an earlier export\r\n\r\n";

// What stands at each path under a folder: its type, a link's target, a file's size, link count
// and a digest of its bytes. Links are not followed, so a link that an export replaced by a file
// shows.
std::map<std::string, std::string> snapshot(const std::string &folder) {
    std::map<std::string, std::string> found;
    for (auto it = fs::recursive_directory_iterator(folder);
         it != fs::recursive_directory_iterator(); ++it) {
        const fs::path &path = it->path();
        const std::string name = path.lexically_relative(folder).string();
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) {
            found[name] = "gone while listed";
            continue;
        }
        std::string seen;
        if (S_ISLNK(info.st_mode))
            seen = "link to " + fs::read_symlink(path).string();
        else if (S_ISDIR(info.st_mode))
            seen = "folder";
        else if (S_ISFIFO(info.st_mode))
            seen = "fifo";
        else if (S_ISSOCK(info.st_mode))
            seen = "socket";
        else if (S_ISREG(info.st_mode))
            seen = "file of " + std::to_string(info.st_size) + " bytes, " +
                   std::to_string(info.st_nlink) + " names, contents " +
                   std::to_string(std::hash<std::string>()(readText(path.string())));
        else
            seen = "other";
        found[name] = seen;
    }
    return found;
}

// The design: clean, or with an image the export cannot find (a warning).
void saveRowDesign(const std::string &path, bool withWarning) {
    saveDesign(path, [withWarning](Production &production) {
        fillWithShapes(production);
        if (withWarning)
            production.sceneAt(0)->getMainLayer()->appendChild(
                new ImageActor("images\\missing.gif", false, 10, 10, 50, 50));
    });
}

enum class Reason { Design, Folder, NotRegularFile, NoName };

struct MovieCase {
    const char *name;
    // The movie path given to pextor: relative to the design's folder, which is the current one;
    // "{folder}" stands for that folder's absolute path.
    std::string movie;
    Reason reason;
    // Makes what stands at the movie path, in the design's folder (the design is there).
    void (*make)(const std::string &folder);
    // The design path given to pextor. Whatever its extension, the design file read is
    // "page.kvd".
    const char *design = kDesignName;
};

void nothing(const std::string &) {}

// A socket file bound and left behind (its server gone). Bound by its name in the folder, which
// is made current meanwhile: an address holds little more than 100 bytes.
void makeSocket(const std::string &folder, const char *name) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
    const bool bound = descriptor >= 0 && ::bind(descriptor, reinterpret_cast<sockaddr *>(&address),
                                                 sizeof address) == 0;
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    fs::current_path(previous);
    EXPECT_TRUE(bound) << std::strerror(error);
}

const MovieCase kMovieCases[] = {
    {"the design itself", kDesignName, Reason::Design, nothing},
    {"the design by another spelling", "./sub/../page.kvd", Reason::Design,
     [](const std::string &folder) { fs::create_directory(folder + "/sub"); }},
    {"the design by its absolute path with doubled slashes", "{folder}//page.kvd", Reason::Design,
     nothing},
    {"the design file read for a design path named like a movie", kDesignName, Reason::Design,
     nothing, "page.swf"},
    {"a design path named like its movie", "page.swf", Reason::Design, nothing, "page.swf"},
    {"a symbolic link to the design", "link.swf", Reason::Design,
     [](const std::string &folder) { fs::create_symlink(kDesignName, folder + "/link.swf"); }},
    {"a hard link to the design", "hard.swf", Reason::Design,
     [](const std::string &folder) {
         fs::create_hard_link(folder + "/" + kDesignName, folder + "/hard.swf");
     }},
    {"an empty folder", "page.swf", Reason::Folder,
     [](const std::string &folder) { fs::create_directory(folder + "/page.swf"); }},
    {"a folder with files", "page.swf", Reason::Folder,
     [](const std::string &folder) {
         fs::create_directory(folder + "/page.swf");
         std::ofstream(folder + "/page.swf/notes.txt") << "kept";
     }},
    {"a link to a folder", "to-folder.swf", Reason::Folder,
     [](const std::string &folder) {
         fs::create_directory(folder + "/movies");
         fs::create_directory_symlink("movies", folder + "/to-folder.swf");
     }},
    // The device through a link in the folder: a fault would replace the link, not the device.
    {"a link to the null device", "null.swf", Reason::NotRegularFile,
     [](const std::string &folder) { fs::create_symlink("/dev/null", folder + "/null.swf"); }},
    {"a fifo", "pipe.swf", Reason::NotRegularFile,
     [](const std::string &folder) {
         ASSERT_EQ(::mkfifo((folder + "/pipe.swf").c_str(), 0600), 0) << std::strerror(errno);
     }},
    {"a socket", "socket.swf", Reason::NotRegularFile,
     [](const std::string &folder) { makeSocket(folder, "socket.swf"); }},
    {"no movie file named", "", Reason::NoName, nothing},
};

enum class Runner { InProcess, Program };

struct RefusalCase {
    MovieCase movie;
    bool withWarning;
    Runner runner;
    std::string name;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

std::vector<RefusalCase> refusalCases() {
    std::vector<RefusalCase> cases;
    for (const MovieCase &movie : kMovieCases)
        for (bool withWarning : {false, true})
            for (Runner runner : {Runner::InProcess, Runner::Program}) {
#ifndef KIVO_PEXTOR_PATH
                if (runner == Runner::Program)
                    continue;
#endif
                cases.push_back({movie, withWarning, runner,
                                 std::string(movie.name) +
                                     (withWarning ? " design with a warning" : " clean design") +
                                     (runner == Runner::Program ? " program" : " in process")});
            }
    return cases;
}

#ifdef KIVO_PEXTOR_PATH
// Runs the built pextor in the folder without a display (and so without its window); returns
// its exit code (-1 when it did not exit) and what it wrote to standard output and error.
int runProgram(const std::string &folder, const std::vector<std::string> &arguments,
               std::string &output) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        std::vector<char *> words;
        words.push_back(const_cast<char *>(KIVO_PEXTOR_PATH));
        for (const std::string &argument : arguments)
            words.push_back(const_cast<char *>(argument.c_str()));
        words.push_back(nullptr);
        ::execv(KIVO_PEXTOR_PATH, words.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

class RefusedMoviePathTest : public PextorRunFixture,
                             public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedMoviePathTest, LeavesEveryFileAsItWasAndFails) {
    const RefusalCase &c = GetParam();
    const std::string design = folder.file(kDesignName);
    SwfProductionManager manager;
    saveRowDesign(design, c.withWarning);
    {
        std::ofstream older(folder.file(kWarningsFileName), std::ios::binary);
        older << kOlderWarnings;
    }
    c.movie.make(folder.folder());
    std::string movie = c.movie.movie;
    const size_t placeholder = movie.find("{folder}");
    if (placeholder != std::string::npos)
        movie.replace(placeholder, 8, folder.folder());
    const auto before = snapshot(folder.folder());

    fs::current_path(folder.folder());
    int code = -1;
    std::string said;
    if (c.runner == Runner::InProcess) {
        code = runFromArguments({"-e", c.movie.design, movie});
        said = listing.str();
        EXPECT_TRUE(messages->shown().empty()) << messages->shown().front().text;
    } else {
#ifdef KIVO_PEXTOR_PATH
        code = runProgram(folder.folder(), {"-e", c.movie.design, movie}, said);
#endif
    }

    EXPECT_EQ(code, int(kExportFailed | kExportWarnings)) << said;
    EXPECT_EQ(snapshot(folder.folder()), before);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // The refusal is the one warning, naming the path and why; the list goes to stderr.
    const std::string named =
        "The movie file " +
        (movie.empty() ? movie : fs::absolute(movie).lexically_normal().string());
    const std::string opening =
        c.movie.reason == Reason::Design           ? named + " is the design file itself"
        : c.movie.reason == Reason::Folder         ? named + " is a folder"
        : c.movie.reason == Reason::NotRegularFile ? named + " is not a regular file"
                                                   : std::string("No movie file was named");
    EXPECT_NE(said.find("Error #1\n" + opening), std::string::npos) << said;
    EXPECT_NE(said.find("Nothing was exported and no file was changed."), std::string::npos)
        << said;
    EXPECT_EQ(said.find("Error #2"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(MoviePaths, RefusedMoviePathTest, ::testing::ValuesIn(refusalCases()),
                         test_names::ByName());

class MoviePathTest : public PextorRunFixture {};

// When warnings keep the movie back, only the movie this run wrote is removed: an older movie
// stays when the export wrote none (the design could not be opened), and goes when the export
// replaced it.
TEST_F(MoviePathTest, AnOlderMovieGoesOnlyWhenThisExportReplacedIt) {
    const struct {
        const char *name;
        const char *design;
        int code;
        bool olderMovieKept;
    } rows[] = {
        {"design missing", "missing.kvd", int(kExportFailed | kExportWarnings), true},
        {"design with a warning", kDesignName, int(kExportWarnings), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SwfProductionManager manager;
        saveRowDesign(folder.file(kDesignName), true);
        const std::string movie = folder.file("page.swf");
        { std::ofstream(movie, std::ios::binary) << "an older movie"; }
        pextorState() = PextorState();
        EXPECT_EQ(runFromArguments({"-e", folder.file(row.design), movie}), row.code);
        EXPECT_EQ(fs::exists(movie), row.olderMovieKept);
        if (row.olderMovieKept) {
            EXPECT_EQ(readText(movie), "an older movie");
        }
    }
}

// Files named like pextor's temporary files are the user's: the movie and the warnings file are
// written through new files of their own, whether the export keeps them or not, and nothing is
// left behind.
TEST_F(MoviePathTest, FilesNamedLikeThePartFilesAreNeverTouched) {
    SwfProductionManager manager;
    const std::string design = folder.file(kDesignName);
    saveRowDesign(design, true);
    const std::string movie = folder.file("page.swf");
    const std::string warnings = folder.file(kWarningsFileName);
    { std::ofstream(movie + ".part", std::ios::binary) << "the user's movie part"; }
    { std::ofstream(warnings + ".part", std::ios::binary) << "the user's warnings part"; }
    auto expected = snapshot(folder.folder());

    EXPECT_EQ(runFromArguments({"-e", design, movie}), int(kExportWarnings));

    // The movie is written and, having warnings, removed; the warnings file is new.
    auto after = snapshot(folder.folder());
    ASSERT_EQ(after.count(kWarningsFileName), 1u);
    after.erase(kWarningsFileName);
    EXPECT_EQ(after, expected);
    EXPECT_EQ(readText(warnings + ".part"), "the user's warnings part");
}

// Writing the warnings file: the file is replaced whole, through a new file that nothing of the
// user's is named like; when the rename fails (a folder holds the name) only that new file goes.
TEST_F(MoviePathTest, TheWarningsFileIsWrittenThroughANewFileOfItsOwn) {
    const std::string path = folder.file(kWarningsFileName);
    { std::ofstream(path + ".part", std::ios::binary) << "kept"; }
    {
        SCOPED_TRACE("written");
        { std::ofstream(path, std::ios::binary) << "older"; }
        auto expected = snapshot(folder.folder());
        expected.erase(kWarningsFileName);
        ASSERT_TRUE(writeWarningsFile(path, {"one", "two"}));
        EXPECT_EQ(readText(path), "one\r\n\r\ntwo\r\n\r\n");
        auto after = snapshot(folder.folder());
        after.erase(kWarningsFileName);
        EXPECT_EQ(after, expected);
    }
    {
        SCOPED_TRACE("a folder holds the name");
        fs::remove(path);
        fs::create_directory(path);
        const auto expected = snapshot(folder.folder());
        EXPECT_FALSE(writeWarningsFile(path, {"one"}));
        EXPECT_EQ(snapshot(folder.folder()), expected);
    }
}

// An export removes an older warnings file as it starts, but never a folder of that name.
TEST_F(MoviePathTest, AFolderNamedLikeTheWarningsFileIsNotRemoved) {
    SwfProductionManager manager;
    const std::string design = folder.file(kDesignName);
    saveRowDesign(design, false);
    fs::create_directory(folder.file(kWarningsFileName));
    EXPECT_EQ(runFromArguments({"-e", design, folder.file("page.swf")}), 0);
    EXPECT_TRUE(fs::is_directory(folder.file(kWarningsFileName)));
    EXPECT_TRUE(fileExists(folder.file("page.swf")));
}

} // namespace
} // namespace driver_test
