/*
 * Tests how stored media names become paths under the design's folder, and how a file is found on
 * disk when its name differs only in case. resolveMediaPath turns backslashes into slashes and
 * joins the name to the folder, with or without a trailing slash. It returns an empty string for
 * every name isSafeMediaName rejects: empty, absolute, drive-qualified, network-share, or
 * containing a .. component. findMediaFile returns the path of the matching file, or empty for a
 * missing file, a folder, a name reaching above the folder, or an absolute name.
 */
#include "../DocumentTestSupport.h"

#include "document/media/MediaPath.h"

#include <filesystem>

#include <gtest/gtest.h>

using document_test::TempFolder;
using document_test::writeWholeFile;

TEST(MediaPathTest, StoredNamesJoinTheDesignFolderAndHostileOnesNameNothing) {
    const struct {
        const char *stored;
        const char *expected;
    } rows[] = {
        {"a.gif", "/designs/a.gif"},
        {"images\\a.gif", "/designs/images/a.gif"},
        {"images/sub\\pics\\spin0.gif", "/designs/images/sub/pics/spin0.gif"},
        {"./a.gif", "/designs/./a.gif"},
        {"", ""},
        {"/etc/passwd", ""},
        {"\\\\server\\share\\a.gif", ""},
        {"C:\\images\\a.gif", ""},
        {"c:a.gif", ""},
        {"..\\a.gif", ""},
        {"images/../../a.gif", ""},
        {"images\\..", ""},
        {"..a.gif", "/designs/..a.gif"},
    };
    // Each name is resolved against the folder with and without a trailing slash; both forms must
    // give the same path.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        EXPECT_EQ(resolveMediaPath("/designs", row.stored), row.expected);
        EXPECT_EQ(resolveMediaPath("/designs/", row.stored), row.expected);
        // A name counts as safe exactly when it resolves to a non-empty path, so ./ and a name
        // merely starting with two dots pass.
        EXPECT_EQ(isSafeMediaName(row.stored), *row.expected != '\0');
    }
    // The folder's own backslashes are converted too, and an empty folder leaves the name
    // relative.
    EXPECT_EQ(resolveMediaPath("\\designs\\x", "a.gif"), "/designs/x/a.gif");
    EXPECT_EQ(resolveMediaPath("", "images\\a.gif"), "images/a.gif");
}

TEST(MediaPathTest, FindsFilesWhoseNamesDifferInCase) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    std::filesystem::create_directory(folder.file("Images"));
    writeWholeFile(folder.file("Images/Logo.GIF"), {'G', 'I', 'F'});
    writeWholeFile(folder.file("exact.gif"), {'G'});
    writeWholeFile(folder.file("secret.gif"), {'G'});

    EXPECT_EQ(findMediaFile(folder.path(), "exact.gif"), folder.file("exact.gif"));
    // Every path component is matched without regard to case, folder and file alike, and the
    // result is the path as it exists on disk.
    EXPECT_EQ(findMediaFile(folder.path(), "images\\logo.gif"), folder.file("Images/Logo.GIF"));
    EXPECT_EQ(findMediaFile(folder.path(), "Images/Logo.GIF"), folder.file("Images/Logo.GIF"));
    EXPECT_EQ(findMediaFile(folder.path(), "images/missing.gif"), "");
    EXPECT_EQ(findMediaFile(folder.path(), "images"), "") << "a folder is no media file";
    // From Images, ..\secret.gif would reach a real file one level up, yet it is refused.
    EXPECT_EQ(findMediaFile(folder.file("Images"), "..\\secret.gif"), "");
    EXPECT_EQ(findMediaFile(folder.path(), folder.file("exact.gif")), "") << "absolute";
}
