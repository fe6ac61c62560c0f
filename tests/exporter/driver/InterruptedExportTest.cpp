// What the built pextor leaves in the folder when it is stopped or overtaken: an export ended by
// SIGINT, SIGTERM or SIGHUP while it writes leaves no part file and the older files as they were,
// and ends by the signal; a movie that replaces an older file keeps that file's permissions; an
// export removes an older warnings file only while it is still the one that stood there when the
// export started. The program runs without a display; to be interrupted at the right moment it
// stops itself once it has flushed a part file (HoldAtPartFiles.c), and the test waits for that.

#include "DriverTestSupport.h"
#include "tests/OrdinaryUser.h"

#include "document/elements/Layer.h"
#include "document/media/ImageActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(KIVO_PEXTOR_PATH) && defined(KIVO_HOLD_AT_PART_FILES)

namespace driver_test {
namespace {

namespace fs = std::filesystem;

const char *const kCleanDesign = "clean.kvd";
const char *const kWarnedDesign = "warned.kvd";
const char *const kMovieName = "page.swf";
const char *const kOlderMovie = "an older movie, the user's own";
const char *const kOlderWarnings = "from an earlier export\r\n\r\n";
// The big picture makes the movie this large at least, so that a half-written one shows.
constexpr size_t kBigImageBytes = size_t{4} << 20;

// A JPEG file of `size` bytes: the example photo with filler in its scan data. The export reads
// only the headers, up to the start of scan, and copies the rest as it is.
void writeBigJpeg(const std::string &path, size_t size) {
    const std::vector<uint8_t> photo = readFile(KIVO_MEDIA_SAMPLE_FOLDER "/images/photo.jpg");
    size_t scan = 0;
    while (scan + 3 < photo.size() && !(photo[scan] == 0xFF && photo[scan + 1] == 0xDA))
        ++scan;
    ASSERT_LT(scan + 3, photo.size()) << "the photo has no start of scan";
    const size_t header = scan + 2 + (size_t{photo[scan + 2]} << 8 | photo[scan + 3]);
    std::vector<uint8_t> bytes(photo.begin(), photo.begin() + static_cast<long>(header));
    const size_t filler = size - photo.size();
    for (size_t i = 0; i < filler; ++i)
        bytes.push_back(static_cast<uint8_t>(i % 251)); // never 0xFF, which starts a marker
    bytes.insert(bytes.end(), photo.begin() + static_cast<long>(header), photo.end());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<long>(bytes.size()));
}

// A design showing the big picture, in the folder; with a warning it also names a picture that
// is not there.
void saveBigDesign(const std::string &folder, const char *name, bool withWarning) {
    fs::create_directories(folder + "/images");
    if (!fs::exists(folder + "/images/big.jpg"))
        writeBigJpeg(folder + "/images/big.jpg", kBigImageBytes);
    saveDesign(folder + "/" + name, [withWarning](Production &production) {
        fillWithShapes(production);
        Layer *layer = production.sceneAt(0)->getMainLayer();
        layer->appendChild(new ImageActor("images\\big.jpg", true, 300, 20, 80, 60));
        if (withWarning)
            layer->appendChild(new ImageActor("images\\missing.gif", false, 10, 10, 50, 50));
    });
}

void writeText(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

unsigned modeOf(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
}

// The names in the folder that end in ".part".
std::vector<std::string> partFiles(const std::string &folder) {
    std::vector<std::string> found;
    for (const auto &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0)
            found.push_back(name);
    }
    return found;
}

struct HowRun {
    // Stops itself once it has flushed each part file.
    bool held = false;
    // Runs as an ordinary user (dropping root when the tests run as root).
    bool asOrdinaryUser = false;
};

// A run of the built pextor: started in the folder without a display, under umask 022, its
// output kept in a file of its own beside the folder.
class PextorProcess {
public:
    PextorProcess(const std::string &folder, const std::vector<std::string> &words, HowRun run)
        : log(logs.file("said.txt")) {
        std::vector<std::string> environment;
        for (char **variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
                entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("ASAN_OPTIONS=", 0) != 0)
                environment.push_back(entry);
        }
        if (run.held) {
            environment.push_back(std::string("LD_PRELOAD=") + KIVO_HOLD_AT_PART_FILES);
            // A sanitizer build's run-time library would refuse to come after the loaded one.
            const char *sanitizer = std::getenv("ASAN_OPTIONS");
            environment.push_back(std::string("ASAN_OPTIONS=") +
                                  (sanitizer ? std::string(sanitizer) + ":" : std::string()) +
                                  "verify_asan_link_order=0");
        }
        std::vector<char *> argv{const_cast<char *>(KIVO_PEXTOR_PATH)};
        for (const std::string &word : words)
            argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (std::string &entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        pid = ::fork();
        if (pid != 0)
            return;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0 || ::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::umask(022);
        if (run.asOrdinaryUser && !test_user::giveUpRoot().empty())
            ::_exit(125);
        ::execve(KIVO_PEXTOR_PATH, argv.data(), envp.data());
        ::_exit(127);
    }
    ~PextorProcess() {
        if (pid > 0 && !ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    PextorProcess(const PextorProcess &) = delete;
    PextorProcess &operator=(const PextorProcess &) = delete;

    // Waits, as long as it takes, until the program stops itself (true) or ends (false).
    bool waitForHold() {
        if (pid <= 0 || ::waitpid(pid, &status, WUNTRACED) != pid)
            return false;
        ended = !WIFSTOPPED(status);
        return !ended;
    }
    void send(int number) { ::kill(pid, number); }
    // Waits until the program ends; its wait status, or -1.
    int waitForEnd() {
        while (!ended) {
            if (pid <= 0 || ::waitpid(pid, &status, WUNTRACED) != pid)
                return -1;
            ended = !WIFSTOPPED(status);
            if (!ended) // held once more: let it go on
                ::kill(pid, SIGCONT);
        }
        return status;
    }
    std::string said() const { return readText(log); }

private:
    ScratchFolder logs;
    std::string log;
    pid_t pid = -1;
    int status = 0;
    bool ended = false;
};

std::string describeStatus(int status) {
    if (status == -1)
        return "not waited for";
    if (WIFSIGNALED(status))
        return std::string("ended by ") + ::strsignal(WTERMSIG(status));
    if (WIFEXITED(status))
        return "exited with " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// Interrupted while its movie or its warnings file is half written, the export removes that part
// file and ends by the signal; the file it was writing keeps its older contents (the movie is
// complete before the warnings are written).
TEST(InterruptedExportTest, LeavesNoPartFileAndEndsByTheSignal) {
    const struct {
        const char *name;
        int number;
    } signals[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const auto &row : signals)
        for (bool inWarnings : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (inWarnings ? " while the warnings file is written"
                                                             : " while the movie is written"));
            ScratchFolder rowFolder;
            const std::string &where = rowFolder.folder();
            SwfProductionManager manager;
            const char *design = inWarnings ? kWarnedDesign : kCleanDesign;
            saveBigDesign(where, design, inWarnings);
            writeText(rowFolder.file(kMovieName), kOlderMovie);
            ::chmod(rowFolder.file(kMovieName).c_str(), 0600);
            writeText(rowFolder.file(kWarningsFileName), kOlderWarnings);

            PextorProcess pextor(where, {"-e", design, kMovieName}, HowRun{true, false});
            ASSERT_TRUE(pextor.waitForHold()) << pextor.said();
            if (inWarnings) {
                // The movie first, then the warnings.
                pextor.send(SIGCONT);
                ASSERT_TRUE(pextor.waitForHold()) << pextor.said();
            }
            const std::vector<std::string> held = partFiles(where);
            ASSERT_EQ(held.size(), 1u);
            EXPECT_EQ(held[0].rfind(inWarnings ? kWarningsFileName : kMovieName, 0), 0u) << held[0];
            if (!inWarnings) {
                EXPECT_GE(fs::file_size(rowFolder.file(held[0])), kBigImageBytes);
            }
            pextor.send(row.number);
            pextor.send(SIGCONT);
            const int status = pextor.waitForEnd();

            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.number)
                << describeStatus(status) << "\n"
                << pextor.said();
            EXPECT_EQ(partFiles(where), std::vector<std::string>());
            EXPECT_EQ(readText(rowFolder.file(kWarningsFileName)), kOlderWarnings);
            if (!inWarnings) {
                EXPECT_EQ(readText(rowFolder.file(kMovieName)), kOlderMovie);
                EXPECT_EQ(modeOf(rowFolder.file(kMovieName)), 0600u);
            }
        }
}

// A movie written over an older file gets that file's permissions, whatever the umask (022); a
// movie with no file before it gets those of a new file. A read-only older movie is replaced too.
TEST(ReplacedMovieTest, KeepsTheOlderFilesPermissions) {
    const struct {
        const char *name;
        unsigned olderMode; // 0: no older movie
        unsigned expected;
        bool asOrdinaryUser;
    } rows[] = {
        {"private", 0600, 0600, false},     {"readable by the group alone", 0640, 0640, false},
        {"open to all", 0666, 0666, false}, {"read-only, by an ordinary user", 0444, 0444, true},
        {"none", 0, 0644, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder rowFolder;
        const std::string &where = rowFolder.folder();
        SwfProductionManager manager;
        saveDesign(rowFolder.file(kCleanDesign), fillWithShapes);
        if (row.olderMode != 0) {
            writeText(rowFolder.file(kMovieName), kOlderMovie);
            ::chmod(rowFolder.file(kMovieName).c_str(), row.olderMode);
        }
        if (row.asOrdinaryUser) {
            ASSERT_TRUE(test_user::giveToOrdinaryUser(where));
        }

        PextorProcess pextor(where, {"-e", kCleanDesign, kMovieName},
                             HowRun{false, row.asOrdinaryUser});
        const int status = pextor.waitForEnd();

        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << describeStatus(status) << "\n"
                                                                   << pextor.said();
        EXPECT_EQ(readText(rowFolder.file(kMovieName)).substr(0, 3), "FWS");
        EXPECT_EQ(modeOf(rowFolder.file(kMovieName)), row.expected);
    }
}

// Two exports in one folder: a clean one that ends after one with a warning leaves the warnings
// file the other has just written; alone, it removes the older one.
TEST(ExportsInOneFolderTest, AWarningsFileWrittenMeanwhileStays) {
    for (bool otherExport : {false, true}) {
        SCOPED_TRACE(otherExport ? "an export with a warning in the meantime" : "alone");
        ScratchFolder rowFolder;
        const std::string &where = rowFolder.folder();
        SwfProductionManager manager;
        saveBigDesign(where, kCleanDesign, false);
        saveBigDesign(where, kWarnedDesign, true);
        writeText(rowFolder.file(kWarningsFileName), kOlderWarnings);

        PextorProcess clean(where, {"-e", kCleanDesign, "clean.swf"}, HowRun{true, false});
        ASSERT_TRUE(clean.waitForHold()) << clean.said();
        std::string written;
        if (otherExport) {
            PextorProcess warned(where, {"-e", kWarnedDesign, "warned.swf"}, HowRun{});
            const int status = warned.waitForEnd();
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == int(kExportWarnings))
                << describeStatus(status) << "\n"
                << warned.said();
            written = readText(rowFolder.file(kWarningsFileName));
            ASSERT_NE(written.find("missing.gif"), std::string::npos) << written;
        }
        clean.send(SIGCONT);
        const int status = clean.waitForEnd();

        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << describeStatus(status) << "\n"
                                                                   << clean.said();
        EXPECT_EQ(readText(rowFolder.file("clean.swf")).substr(0, 3), "FWS");
        if (otherExport) {
            EXPECT_EQ(readText(rowFolder.file(kWarningsFileName)), written);
        } else {
            EXPECT_FALSE(fs::exists(rowFolder.file(kWarningsFileName)));
        }
        EXPECT_EQ(partFiles(where), std::vector<std::string>());
    }
}

} // namespace
} // namespace driver_test

#endif
