/*
 * Tests the path helpers on a fresh folder under /tmp that each fixture test gets and loses. They
 * cover making nested directories, telling directories and readable or writable files apart,
 * turning separators one way, and deciding whether a path is relative. Backslashes count as
 * separators throughout, while paths starting with two separators or a drive letter are judged by
 * their form alone.
 */
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array; each test
        // gets its own unique folder.
        char pattern[] = "/tmp/kivo-paths-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base = pattern;
    }
    void TearDown() override {
        std::error_code error;
        // The error_code form keeps a failed removal from throwing during teardown.
        fs::remove_all(base, error);
    }
    std::string path(const std::string &relative) const { return (base / relative).string(); }
    void makeFile(const std::string &relative) const { std::ofstream(base / relative) << "x"; }

    fs::path base;
};

} // namespace

TEST_F(PathsTest, CreateDirectoryPathMakesEveryMissingLevel) {
    fs::create_directory(base / "a");
    // Only "a" exists at first, so both "b" and "c" must be made for this to pass.
    EXPECT_TRUE(createDirectoryPath(path("a/b/c")));
    EXPECT_TRUE(fs::is_directory(base / "a/b/c"));
    // Already there: nothing to do, and it exists.
    EXPECT_TRUE(createDirectoryPath(path("a/b/c")));
    // A trailing separator names the same folder and also counts as success.
    EXPECT_TRUE(createDirectoryPath(path("a/b/c/")));
}

TEST_F(PathsTest, CreateDirectoryPathAcceptsBackslashes) {
    // Backslashes are read as separators, so this makes images and then small inside base.
    EXPECT_TRUE(createDirectoryPath(base.string() + "\\images\\small"));
    EXPECT_TRUE(fs::is_directory(base / "images/small"));
}

TEST_F(PathsTest, CreateDirectoryPathFailsWhenAFileBlocksALevel) {
    makeFile("file");
    // A regular file where a level should be makes the call fail, whether it is a middle level or
    // the last one, and the file is left in place.
    EXPECT_FALSE(createDirectoryPath(path("file/inner")));
    EXPECT_FALSE(createDirectoryPath(path("file")));
    EXPECT_TRUE(fs::is_regular_file(base / "file"));
}

TEST_F(PathsTest, CreateDirectoryPathMakesRelativePathsInTheCurrentDirectory) {
    fs::path previous = fs::current_path();
    fs::current_path(base);
    // The working directory is put back before the checks, so a failing check can't leave later
    // tests running inside a folder that TearDown removes.
    bool made = createDirectoryPath("rel/sub");
    fs::current_path(previous);
    EXPECT_TRUE(made);
    EXPECT_TRUE(fs::is_directory(base / "rel/sub"));
}

TEST_F(PathsTest, CreateDirectoryPathReportsFailureForPathsItCannotMake) {
    // An empty path, paths starting with two separators of either kind and a drive-letter path all
    // report failure.
    EXPECT_FALSE(createDirectoryPath(""));
    EXPECT_FALSE(createDirectoryPath("\\\\server\\share\\images"));
    EXPECT_FALSE(createDirectoryPath("//server/share/images"));
    EXPECT_FALSE(createDirectoryPath("C:\\a\\b"));
}

TEST_F(PathsTest, DirectoryExistsOnlyForDirectories) {
    makeFile("plain");
    fs::create_directory(base / "dir");
    EXPECT_TRUE(directoryExists(path("dir")));
    EXPECT_TRUE(directoryExists(base.string() + "\\dir"));
    EXPECT_FALSE(directoryExists(path("plain")));
    EXPECT_FALSE(directoryExists(path("missing")));
    EXPECT_FALSE(directoryExists(""));
}

TEST_F(PathsTest, FileReadabilityAndWritability) {
    makeFile("doc.kvd");
    fs::create_directory(base / "dir");
    EXPECT_TRUE(isFileReadable(path("doc.kvd")));
    EXPECT_FALSE(isFileReadable(path("missing.kvd")));
    EXPECT_FALSE(isFileReadable(path("dir")));
    // The result is 0 for a writable file and -1 for a missing one.
    EXPECT_EQ(checkFileWritable(path("doc.kvd")), 0);
    EXPECT_EQ(checkFileWritable(path("missing.kvd")), -1);

    // Another holder that keeps the file locked.
    int holder = ::open(path("doc.kvd").c_str(), O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    // While another descriptor holds an exclusive flock on the file, the result is -2; once that
    // descriptor is closed the lock is gone and it is 0 again.
    EXPECT_EQ(checkFileWritable(path("doc.kvd")), -2);
    ::close(holder);
    EXPECT_EQ(checkFileWritable(path("doc.kvd")), 0);
}

TEST(Paths, NormalizeSlashesTurnsBothSeparatorsOneWay) {
    char forward[] = "a\\b/c\\d";
    normalizeSlashes(forward, true);
    EXPECT_STREQ(forward, "a/b/c/d");
    char backward[] = "a\\b/c\\d";
    normalizeSlashes(backward, false);
    EXPECT_STREQ(backward, "a\\b\\c\\d");
    // A null pointer is accepted and left alone.
    normalizeSlashes(static_cast<char *>(nullptr), true);
    std::string text = "x/y\\z";
    normalizeSlashes(text, false);
    EXPECT_EQ(text, "x\\y\\z");
    EXPECT_EQ(toSystemPath("images\\a.gif"), "images/a.gif");
}

TEST(Paths, RelativeUnlessRootedOrWithADrive) {
    struct Row {
        const char *path;
        bool relative;
    };
    // A path is not relative when it starts with either separator or when one letter is followed
    // by a colon; "ab:" has its colon third, so it stays relative, and an empty path counts as
    // relative.
    const Row rows[] = {
        {"", true},       {"images", true},      {"images/a.gif", true},
        {"./a", true},    {"/usr/share", false}, {"\\share", false},
        {"C:\\a", false}, {"c:", false},         {"a:b", false},
        {"ab:", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(isRelativePath(row.path), row.relative);
    }
}
