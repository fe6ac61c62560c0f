// Movie paths that pextor must not write: the design itself (by any spelling or link), a file the
// design uses, the warnings file, a folder, anything but a regular file. The export is refused,
// the refusal is listed as the one warning with the failure flags, and every file stays as it
// was. Paths mean what the system takes them to mean ("link/.." is the link target's folder), a
// movie is written under any name the system takes, and a write that fails says why. Checked in
// this process and through the built program without a display.

#include "DriverTestSupport.h"

#include "document/elements/Layer.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include "tests/OrdinaryUser.h"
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

// The design, with a picture and a sound it uses (copied from the media example): clean, or with
// an image the export cannot find (a warning).
void saveRowDesign(const std::string &path, bool withWarning) {
    const std::string folder = fs::path(path).parent_path().string();
    fs::create_directories(folder + "/images");
    fs::create_directories(folder + "/audio");
    fs::copy_file(KIVO_MEDIA_SAMPLE_FOLDER "/images/photo.jpg", folder + "/images/photo.jpg",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(KIVO_MEDIA_SAMPLE_FOLDER "/audio/chime.wav", folder + "/audio/chime.wav",
                  fs::copy_options::overwrite_existing);
    saveDesign(path, [withWarning](Production &production) {
        fillWithShapes(production);
        Layer *layer = production.sceneAt(0)->getMainLayer();
        layer->appendChild(new ImageActor("images\\photo.jpg", true, 300, 20, 80, 60));
        layer->appendChild(
            new MediaActor("audio\\chime.wav", "", 0, 0, false, 400, 200, 32, 32, true));
        if (withWarning)
            layer->appendChild(new ImageActor("images\\missing.gif", false, 10, 10, 50, 50));
    });
}

// In the design's folder: "w/L", a link to "../sub", so that to the system "w/L/.." is the
// design's folder, while as text it would be "w".
void makeLinkAndDots(const std::string &folder) {
    fs::create_directory(folder + "/sub");
    fs::create_directory(folder + "/w");
    fs::create_directory_symlink("../sub", folder + "/w/L");
}

enum class Reason { Design, DesignName, UsedFile, WarningsFile, Folder, NotRegularFile, NoName };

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
    // The file the refusal names, relative to the design's folder, when it is not the movie path
    // with "." and ".." taken as text.
    const char *named = nullptr;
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
    {"a design path named like its movie", "page.swf", Reason::DesignName, nothing, "page.swf"},
    {"the design after a link and ..", "w/L/../page.kvd", Reason::Design, makeLinkAndDots,
     kDesignName, kDesignName},
    {"a symbolic link to the design", "link.swf", Reason::Design,
     [](const std::string &folder) { fs::create_symlink(kDesignName, folder + "/link.swf"); }},
    {"a hard link to the design", "hard.swf", Reason::Design,
     [](const std::string &folder) {
         fs::create_hard_link(folder + "/" + kDesignName, folder + "/hard.swf");
     }},
    {"a picture the design uses", "images/photo.jpg", Reason::UsedFile, nothing},
    {"a sound the design uses", "audio/chime.wav", Reason::UsedFile, nothing},
    {"a picture by another spelling", "{folder}/audio/../images//photo.jpg", Reason::UsedFile,
     nothing},
    {"a symbolic link to a picture", "picture.swf", Reason::UsedFile,
     [](const std::string &folder) {
         fs::create_symlink("images/photo.jpg", folder + "/picture.swf");
     }},
    {"a hard link to a sound", "sound.swf", Reason::UsedFile,
     [](const std::string &folder) {
         fs::create_hard_link(folder + "/audio/chime.wav", folder + "/sound.swf");
     }},
    {"a picture after a link and ..", "w/L/../images/photo.jpg", Reason::UsedFile, makeLinkAndDots,
     kDesignName, "images/photo.jpg"},
    {"the warnings file", kWarningsFileName, Reason::WarningsFile, nothing},
    {"the warnings file after a link and ..", "w/L/../swf_export_warnings.txt",
     Reason::WarningsFile, makeLinkAndDots, kDesignName, kWarningsFileName},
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
        "The movie file " + (c.movie.named
                                 ? (fs::canonical(folder.folder()) / c.movie.named).string()
                             : movie.empty() ? movie
                                             : fs::absolute(movie).lexically_normal().string());
    const std::map<Reason, std::string> openings = {
        {Reason::Design, named + " is the design file itself"},
        {Reason::DesignName, named +
                                 " is the name the design was given, and the design is saved "
                                 "as " +
                                 folder.file(kDesignName)},
        {Reason::UsedFile, named + " is a file the design uses"},
        {Reason::WarningsFile, named + " is the file the export writes its warnings to"},
        {Reason::Folder, named + " is a folder"},
        {Reason::NotRegularFile, named + " is not a regular file"},
        {Reason::NoName, "No movie file was named"},
    };
    const std::string &opening = openings.at(c.movie.reason);
    EXPECT_NE(said.find("Error #1\n" + opening), std::string::npos) << said;
    EXPECT_NE(said.find("Nothing was exported and no file was changed."), std::string::npos)
        << said;
    EXPECT_EQ(said.find("Error #2"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(MoviePaths, RefusedMoviePathTest, ::testing::ValuesIn(refusalCases()),
                         test_names::ByName());

// Runs pextor on the words in the folder, in this process or as the built program; what it said
// goes to `said`. The exit code, or -1.
int runPextor(Runner runner, const std::string &folder, const std::vector<std::string> &words,
              const std::ostringstream &listing, std::string &said) {
    int code = -1;
    if (runner == Runner::InProcess) {
        pextorState() = PextorState();
        code = runFromArguments(words);
        said = listing.str();
    } else {
#ifdef KIVO_PEXTOR_PATH
        code = runProgram(folder, words, said);
#endif
    }
    return code;
}

std::vector<Runner> runners() {
#ifdef KIVO_PEXTOR_PATH
    return {Runner::InProcess, Runner::Program};
#else
    return {Runner::InProcess};
#endif
}

const char *runnerName(Runner runner) {
    return runner == Runner::InProcess ? "in process" : "program";
}

struct WrittenCase {
    const char *name;
    // The movie path given to pextor, relative to the design's folder (the current one).
    std::string movie;
    // The file the movie is written to, relative to the design's folder.
    std::string written;
    // Makes what stands in the folder besides the design.
    void (*make)(const std::string &folder);
};

// A name of the length in bytes, ending in ".swf".
std::string nameOfLength(size_t length) { return std::string(length - 4, 'm') + ".swf"; }

const WrittenCase kWrittenCases[] = {
    {"after a link and .. beside the link target", "w/L/../page.swf", "page.swf",
     [](const std::string &folder) {
         makeLinkAndDots(folder);
         std::ofstream(folder + "/w/page.swf", std::ios::binary) << "the user's, in w";
     }},
    // The movie is written through "<name>.XXXXXX.part", 12 bytes longer: in a folder that takes
    // names of 255 bytes, a name of 243 is the longest kept whole there, one of 244 the first cut.
    {"a name of 240 bytes", nameOfLength(240), nameOfLength(240), nothing},
    {"a name of 243 bytes", nameOfLength(243), nameOfLength(243), nothing},
    {"a name of 244 bytes", nameOfLength(244), nameOfLength(244), nothing},
    {"a name of 245 bytes", nameOfLength(245), nameOfLength(245), nothing},
    {"a name of 246 bytes", nameOfLength(246), nameOfLength(246), nothing},
    {"a name of 250 bytes", nameOfLength(250), nameOfLength(250), nothing},
    {"a name of 255 bytes", nameOfLength(255), nameOfLength(255), nothing},
    // Only a regular file of the warnings file's name goes when an export starts.
    {"a link named like the warnings file stays", "page.swf", "page.swf",
     [](const std::string &folder) {
         std::ofstream(folder + "/notes.txt", std::ios::binary) << "the user's notes";
         fs::create_symlink("notes.txt", folder + "/" + kWarningsFileName);
     }},
    {"a fifo named like the warnings file stays", "page.swf", "page.swf",
     [](const std::string &folder) {
         ASSERT_EQ(::mkfifo((folder + "/" + kWarningsFileName).c_str(), 0600), 0)
             << std::strerror(errno);
     }},
};

class WrittenMoviePathTest : public PextorRunFixture {};

// A clean export writes the movie where the system puts the path, and changes nothing else.
TEST_F(WrittenMoviePathTest, TheMovieIsTheOneFileWrittenWhereTheSystemPutsThePath) {
    for (const WrittenCase &row : kWrittenCases)
        for (Runner runner : runners()) {
            SCOPED_TRACE(std::string(row.name) + " " + runnerName(runner));
            ScratchFolder rowFolder;
            SwfProductionManager manager;
            saveRowDesign(rowFolder.file(kDesignName), false);
            row.make(rowFolder.folder());
            auto expected = snapshot(rowFolder.folder());
            ASSERT_EQ(expected.count(row.written), 0u);
            fs::current_path(rowFolder.folder());
            std::string said;
            EXPECT_EQ(runPextor(runner, rowFolder.folder(), {"-e", kDesignName, row.movie}, listing,
                                said),
                      0)
                << said;
            auto after = snapshot(rowFolder.folder());
            EXPECT_EQ(after.count(row.written), 1u) << said;
            EXPECT_EQ(readText(rowFolder.file(row.written)).substr(0, 3), "FWS");
            after.erase(row.written);
            EXPECT_EQ(after, expected);
        }
}

// A movie that cannot be written is a warning that gives the system's reason beside the path;
// nothing is left where the movie would have gone. The export runs as an ordinary user, whom a
// folder's permissions stop (root is stopped by none).
TEST_F(WrittenMoviePathTest, AMovieThatCannotBeWrittenSaysWhy) {
    const struct {
        const char *name;
        std::string movie;
        const char *reason;
    } rows[] = {
        {"a missing folder", "missing/page.swf", "No such file or directory"},
        {"a name of 256 bytes", nameOfLength(256), "File name too long"},
        {"a folder without write permission", "locked/page.swf", "Permission denied"},
    };
    for (const auto &row : rows)
        for (Runner runner : runners()) {
            SCOPED_TRACE(std::string(row.name) + " " + runnerName(runner));
            ScratchFolder rowFolder;
            SwfProductionManager manager;
            saveRowDesign(rowFolder.file(kDesignName), false);
            fs::create_directory(rowFolder.file("locked"));
            ASSERT_TRUE(test_user::giveToOrdinaryUser(rowFolder.folder()));
            fs::permissions(rowFolder.file("locked"),
                            fs::perms::owner_read | fs::perms::owner_exec);
            const auto expected = snapshot(rowFolder.folder());
            fs::current_path(rowFolder.folder());
            const auto exportDesign = [&] {
                std::string said;
                EXPECT_EQ(runPextor(runner, rowFolder.folder(), {"-e", kDesignName, row.movie},
                                    listing, said),
                          int(kExportWarnings))
                    << said;
            };
            EXPECT_TRUE(test_user::runAsOrdinaryUser(exportDesign));
            const std::string warnings = readText(rowFolder.file(kWarningsFileName));
            EXPECT_NE(warnings.find("The movie file '" + rowFolder.file(row.movie) +
                                    "' could not be created (" + row.reason + ")."),
                      std::string::npos)
                << warnings;
            auto after = snapshot(rowFolder.folder());
            after.erase(kWarningsFileName);
            EXPECT_EQ(after, expected);
            fs::permissions(rowFolder.file("locked"), fs::perms::owner_all);
        }
}

// The warnings file of a design in a folder that takes no new file: the user is told why. Run as
// an ordinary user, whom a folder's permissions stop.
TEST_F(WrittenMoviePathTest, AWarningsFileThatCannotBeWrittenSaysWhy) {
    SwfProductionManager manager;
    saveRowDesign(folder.file(kDesignName), true);
    fs::create_directory(folder.file("movies"));
    ASSERT_TRUE(test_user::giveToOrdinaryUser(folder.folder()));
    fs::permissions(folder.folder(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto exportDesign = [&] {
        EXPECT_EQ(
            runFromArguments({"-e", folder.file(kDesignName), folder.file("movies/page.swf")}),
            int(kExportWarnings));
        ASSERT_EQ(messages->shown().size(), 1u);
        EXPECT_EQ(messages->shown()[0].text, "The warnings of the export could not be written to " +
                                                 folder.file(kWarningsFileName) +
                                                 " (Permission denied).");
    };
    EXPECT_TRUE(test_user::runAsOrdinaryUser(exportDesign));
    fs::permissions(folder.folder(), fs::perms::owner_all);
}

// Files pextor makes get 0666 under the user's umask, which it leaves as it was: a file made
// after the export gets the same.
TEST_F(WrittenMoviePathTest, MadeFilesFollowTheUmask) {
    for (Runner runner : runners())
        for (bool withWarning : {false, true}) {
            SCOPED_TRACE(std::string(runnerName(runner)) +
                         (withWarning ? " the warnings file" : " the movie"));
            ScratchFolder rowFolder;
            const mode_t previous = ::umask(027);
            SwfProductionManager manager;
            saveRowDesign(rowFolder.file(kDesignName), withWarning);
            fs::current_path(rowFolder.folder());
            std::string said;
            runPextor(runner, rowFolder.folder(), {"-e", kDesignName, "page.swf"}, listing, said);
            const std::string made = rowFolder.file(withWarning ? kWarningsFileName : "page.swf");
            { std::ofstream(rowFolder.file("after.txt")) << "made after"; }
            ::umask(previous);
            for (const std::string &path :
                 {rowFolder.file(kDesignName), made, rowFolder.file("after.txt")}) {
                struct stat info {};
                ASSERT_EQ(::stat(path.c_str(), &info), 0) << path << "\n" << said;
                EXPECT_EQ(info.st_mode & 07777, 0640u) << path;
            }
        }
}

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
