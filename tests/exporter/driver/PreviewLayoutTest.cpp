// The previewer's computed values and its temporary movie, without a display.

#include "exporter/driver/PreviewLayout.h"
#include "exporter/driver/PreviewMovieFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Below 1024 the exact byte count is shown; from 1024 up the count is divided by 1024 and
// truncated, so 2047 gives 1 kb and 12500 gives 12 kb.
TEST(PreviewLayoutTest, TheCaptionGivesBytesBelowOneKilobyteElseWholeKilobytes) {
    const struct {
        uintmax_t bytes;
        const char *caption;
    } rows[] = {
        {0, "Kivo Flash Movie Size: 0 bytes"},       {900, "Kivo Flash Movie Size: 900 bytes"},
        {1023, "Kivo Flash Movie Size: 1023 bytes"}, {1024, "Kivo Flash Movie Size: 1 kb"},
        {2047, "Kivo Flash Movie Size: 1 kb"},       {12500, "Kivo Flash Movie Size: 12 kb"},
    };
    for (const auto &row : rows) {
        // Labels any failing expectation with the row's byte count.
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(movieSizeCaption(row.bytes), row.caption);
    }
}

TEST(PreviewLayoutTest, TheWindowIsTheMovieWithTheMarginBothFramesAcrossAndOneFrameDown) {
    // The width adds the third argument twice and the height adds the fourth and fifth once each,
    // plus 40 on both axes: 500 + 6 + 40 = 546 and 260 + 23 + 40 = 323.
    const PreviewerSize framed = previewerSizeForMovie(500, 260, 3, 4, 19);
    EXPECT_EQ(framed.width, 500 + 2 * 3 + 40);
    EXPECT_EQ(framed.height, 260 + 4 + 19 + 40);
    // With every frame argument at zero, only the 40 margin is added: 480 + 40 = 520 and 320 + 40
    // = 360.
    const PreviewerSize bare = previewerSizeForMovie(480, 320, 0, 0, 0);
    EXPECT_EQ(bare.width, 520);
    EXPECT_EQ(bare.height, 360);
}

// Each message follows a heading numbered from 1, and an empty list gives no lines at all.
TEST(PreviewLayoutTest, EveryWarningFollowsItsNumberFromOne) {
    EXPECT_EQ(
        errorListLines({"first", "second", "third"}),
        (std::vector<std::string>{"Error #1", "first", "Error #2", "second", "Error #3", "third"}));
    EXPECT_TRUE(errorListLines({}).empty());
}

// Saves TMPDIR before each test and afterwards restores it, or unsets it if it was absent, so a
// test that redirects it does not affect later tests.
class PreviewMovieFileTest : public ::testing::Test {
protected:
    std::string savedTmpdir;
    bool hadTmpdir = false;
    void SetUp() override {
        if (const char *value = std::getenv("TMPDIR")) {
            hadTmpdir = true;
            savedTmpdir = value;
        }
    }
    void TearDown() override {
        if (hadTmpdir)
            setenv("TMPDIR", savedTmpdir.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
};

TEST_F(PreviewMovieFileTest, TheMovieLivesInAPrivateFolderThatGoesWithIt) {
    std::string folder;
    std::string movie;
    {
        PreviewMovieFile file;
        ASSERT_TRUE(file.made()) << file.failure();
        folder = file.folderPath();
        movie = file.path();
        // rfind with position 0 checks that the folder name begins with "RUV".
        EXPECT_EQ(std::filesystem::path(folder).filename().string().rfind("RUV", 0), 0u);
        EXPECT_EQ(std::filesystem::path(movie).parent_path(), std::filesystem::path(folder));
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        // Only the owner may read, write or enter the folder.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // A real file inside the folder, so cleanup has to remove a folder that is not empty.
        std::ofstream(movie) << "movie";
        PreviewMovieFile other;
        // A second instance made while the first still exists gets a folder of its own.
        EXPECT_NE(other.folderPath(), folder);
    }
    // Leaving the scope destroys both instances, which deletes the movie and its folder.
    EXPECT_FALSE(std::filesystem::exists(movie));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(PreviewMovieFileTest, RemoveTakesTheFolderAtOnceAndOnlyOnce) {
    PreviewMovieFile file;
    ASSERT_TRUE(file.made());
    const std::string folder = file.folderPath();
    std::ofstream(file.path()) << "movie";
    file.remove();
    EXPECT_FALSE(std::filesystem::exists(folder));
    // Calling remove again after the folder is gone must not fail.
    file.remove();
}

TEST_F(PreviewMovieFileTest, AFolderThatCannotBeMadeSaysWhereAndWhy) {
    // The parent of this path does not exist, so the folder cannot be created; the path then stays
    // empty and the failure text names the path.
    const std::string missing = "/nonexistent-kivo-folder/deeper";
    setenv("TMPDIR", missing.c_str(), 1);
    PreviewMovieFile file;
    EXPECT_FALSE(file.made());
    EXPECT_TRUE(file.path().empty());
    EXPECT_NE(file.failure().find(missing), std::string::npos) << file.failure();
}

} // namespace
