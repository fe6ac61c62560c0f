// The studio's folder for files kept between runs: a private folder of this user that outlives
// the process, in the runtime folder or else the cache folder, never one somebody else could
// have planted or opened.

#include "util/PrivateFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class EnvVar {
public:
    EnvVar(const char *name, std::optional<std::string> value) : name(name) {
        if (const char *old = std::getenv(name))
            saved = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (saved)
            ::setenv(name, saved->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    const char *name;
    std::optional<std::string> saved;
};

class PrivateFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "private-folder-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(root, fs::perms::owner_all, ignored);
        fs::remove_all(root, ignored);
    }
    static bool isPrivate(const std::string &folder) {
        struct stat info {};
        return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
               info.st_uid == getuid() && (info.st_mode & 077) == 0;
    }
    // With the cache folder's setting, the studio folder in it is passed over for a private one.
    static void expectNotTaken(const std::string &cache, const std::string &folder) {
        EnvVar cacheHome("XDG_CACHE_HOME", cache);
        const std::string used = PrivateFolder::path();
        EXPECT_NE(used, folder);
        if (!used.empty()) {
            EXPECT_TRUE(isPrivate(used)) << used;
        }
    }
    // With `run` as the runtime folder and a cache folder in `base`, the studio folder is in the
    // runtime folder when `taken`, else in the cache folder.
    static void expectRuntimeFolderUsed(const std::string &base, const std::string &run,
                                        bool taken) {
        const std::string cache = base + "/cache";
        fs::create_directories(cache);
        EnvVar runtime("XDG_RUNTIME_DIR", run);
        EnvVar cacheHome("XDG_CACHE_HOME", cache);
        EXPECT_EQ(PrivateFolder::path(), (taken ? run : cache) + "/kivo");
    }
    // Gives the folder to another user. Only the superuser can: for anybody else the test is
    // skipped.
    static void giveAway(const std::string &folder) {
        if (::chown(folder.c_str(), getuid() + 1, getgid()) == 0)
            return;
        const int error = errno;
        ASSERT_EQ(error, EPERM) << folder << ": " << std::strerror(error);
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    }

    std::string root;
};

} // namespace

TEST_F(PrivateFolderTest, WithoutARuntimeFolderTheCacheFolderServesAndOutlivesTheProcess) {
    const std::string cache = root + "/cache";
    EnvVar runtime("XDG_RUNTIME_DIR", std::nullopt);
    EnvVar cacheHome("XDG_CACHE_HOME", cache);
    // The cache folder itself may not exist yet.
    fs::create_directories(cache);
    const std::string expected = cache + "/kivo";
    EXPECT_EQ(PrivateFolder::path(), expected);
    EXPECT_TRUE(isPrivate(expected));

    // A studio that ends leaves its copy file for the next one. What is buffered is written first:
    // the child's exit would write it again.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::ofstream(PrivateFolder::file("_kvp_cb_.tmp")) << "copied";
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(fs::exists(expected + "/_kvp_cb_.tmp"));
}

TEST_F(PrivateFolderTest, WithoutACacheSettingTheHomesCacheFolderIsMade) {
    EnvVar runtime("XDG_RUNTIME_DIR", std::nullopt);
    EnvVar cacheHome("XDG_CACHE_HOME", std::nullopt);
    EnvVar home("HOME", root);
    EXPECT_EQ(PrivateFolder::path(), root + "/.cache/kivo");
    EXPECT_TRUE(isPrivate(root + "/.cache/kivo"));
}

TEST_F(PrivateFolderTest, APrivateRuntimeFolderComesFirst) {
    const std::string run = root + "/run";
    fs::create_directories(run);
    fs::permissions(run, fs::perms::owner_all);
    fs::create_directories(root + "/cache");
    EnvVar runtime("XDG_RUNTIME_DIR", run);
    EnvVar cacheHome("XDG_CACHE_HOME", root + "/cache");
    EXPECT_EQ(PrivateFolder::path(), run + "/kivo");
    EXPECT_TRUE(isPrivate(run + "/kivo"));
}

// A folder that is open to others, or a link, may hold what somebody else put there: neither is
// taken, and the folder used instead is private all the same.
TEST_F(PrivateFolderTest, AnOpenOrLinkedStudioFolderIsNotTaken) {
    const struct {
        const char *name;
        void (*plant)(const std::string &folder, const std::string &elsewhere);
    } rows[] = {
        {"open to others",
         [](const std::string &folder, const std::string &) {
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
         }},
        {"a link to a private folder",
         [](const std::string &folder, const std::string &elsewhere) {
             fs::create_directories(elsewhere);
             fs::permissions(elsewhere, fs::perms::owner_all);
             fs::create_directory_symlink(elsewhere, folder);
         }},
        {"a file",
         [](const std::string &folder, const std::string &) { std::ofstream(folder) << "x"; }},
    };
    EnvVar runtime("XDG_RUNTIME_DIR", std::nullopt);
    int index = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string cache = root + "/cache" + std::to_string(index);
        const std::string elsewhere = root + "/elsewhere" + std::to_string(index++);
        fs::create_directories(cache);
        row.plant(cache + "/kivo", elsewhere);
        EnvVar cacheHome("XDG_CACHE_HOME", cache);
        const std::string used = PrivateFolder::path();
        EXPECT_NE(used, cache + "/kivo");
        EXPECT_EQ(used.rfind(cache, 0), std::string::npos) << used;
        if (!used.empty()) {
            EXPECT_TRUE(isPrivate(used)) << used;
        }
    }
}

// Any one permission bit for the group or for others opens the folder: somebody else could list,
// enter or plant files in it.
TEST_F(PrivateFolderTest, AStudioFolderOpenToTheGroupOrOthersIsNotTaken) {
    const struct {
        const char *name;
        mode_t mode;
    } rows[] = {
        {"readable by the group", 0740},  {"writable by the group", 0720},
        {"enterable by the group", 0710}, {"readable by others", 0704},
        {"writable by others", 0702},     {"enterable by others", 0701},
    };
    EnvVar runtime("XDG_RUNTIME_DIR", std::nullopt);
    int index = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string cache = root + "/mode" + std::to_string(index++);
        const std::string folder = cache + "/kivo";
        fs::create_directories(folder);
        ASSERT_EQ(::chmod(folder.c_str(), row.mode), 0);
        expectNotTaken(cache, folder);
    }
}

// A folder of another user is not taken, however closed.
TEST_F(PrivateFolderTest, AStudioFolderOfAnotherUserIsNotTaken) {
    EnvVar runtime("XDG_RUNTIME_DIR", std::nullopt);
    const std::string cache = root + "/cache";
    const std::string folder = cache + "/kivo";
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    giveAway(folder);
    if (IsSkipped() || HasFatalFailure())
        return;
    expectNotTaken(cache, folder);
}

// The runtime folder is used only when it is itself private; otherwise the cache folder serves.
TEST_F(PrivateFolderTest, ARuntimeFolderThatIsNotPrivateIsPassedOver) {
    const struct {
        const char *name;
        mode_t mode;
        bool link;
    } rows[] = {
        {"private", 0700, false},
        {"open to the group", 0710, false},
        {"open to others", 0701, false},
        {"a link to a private folder", 0700, true},
    };
    int index = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string base = root + "/runtime" + std::to_string(index++);
        const std::string real = base + "/real";
        const std::string run = row.link ? base + "/link" : real;
        fs::create_directories(real);
        ASSERT_EQ(::chmod(real.c_str(), row.mode), 0);
        if (row.link)
            fs::create_directory_symlink(real, run);
        expectRuntimeFolderUsed(base, run, !row.link && row.mode == 0700);
    }
}

TEST_F(PrivateFolderTest, ARuntimeFolderOfAnotherUserIsPassedOver) {
    const std::string base = root + "/runtime";
    const std::string run = base + "/real";
    fs::create_directories(run);
    ASSERT_EQ(::chmod(run.c_str(), 0700), 0);
    giveAway(run);
    if (IsSkipped() || HasFatalFailure())
        return;
    expectRuntimeFolderUsed(base, run, false);
}
