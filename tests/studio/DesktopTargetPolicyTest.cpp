// What the studio hands to the desktop to open: web and mail addresses, and files of the open
// design (or the studio's private folder), never anything that leads elsewhere.

#include "studio/DesktopTargetPolicy.h"
#include "studio/WebColor.h"

#include "platform/Color.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets its own tree: the design folder with a subfolder page and a page whose name has a
// space, a folder elsewhere holding secret.txt, a private folder allowed as a whole, and a link
// inside the design to the file elsewhere.
class DesktopTargetPolicyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in the buffer with a unique suffix, so root takes the name
        // of the folder it created.
        char pattern[] = "/tmp/kivo-targets-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root + "/design/pages");
        fs::create_directories(root + "/elsewhere");
        fs::create_directories(root + "/private");
        for (const char *file : {"/design/pages/menu_swf.htm", "/design/my page.htm",
                                 "/elsewhere/secret.txt", "/private/summary.txt"})
            std::ofstream(root + file) << "x";
        fs::create_symlink(root + "/elsewhere/secret.txt", root + "/design/link.txt");
        policy.setDesignFolder(root + "/design");
        policy.allowFolder(root + "/private");
    }
    // remove_all deletes the links themselves, not the files they point to, and it runs after each
    // test.
    void TearDown() override { fs::remove_all(root); }

    std::string root;
    DesktopTargetPolicy policy;
};

// Each row gives the text handed to targetFor and what comes back: web and mail addresses come
// back as given, accepted files come back as a full path with %20 decoded to a space, and refusals
// come back empty. A file address with an anchor comes back as the address from fileAddress with
// the anchor appended.
TEST_F(DesktopTargetPolicyTest, OnlyWebAndMailAddressesAndTheDesignsFilesAreOpened) {
    const struct {
        const char *name;
        std::string text;
        std::optional<std::string> expected;
    } rows[] = {
        {"a web page", "http://www.example.com/help.htm", "http://www.example.com/help.htm"},
        {"a secure page, scheme in capitals", "HTTPS://example.com", "HTTPS://example.com"},
        {"a mail address", "mailto:help@example.com", "mailto:help@example.com"},
        {"a web address without a host", "http:///etc/passwd", std::nullopt},
        {"an empty mail address", "mailto:", std::nullopt},
        {"script in an address", "javascript:alert(1)", std::nullopt},
        {"another scheme", "smb://server/share", std::nullopt},
        {"a line break in an address", "http://example.com/\nrm", std::nullopt},
        {"a file of the design, relative", "pages/menu_swf.htm",
         root + "/design/pages/menu_swf.htm"},
        {"a file of the design, full path", root + "/design/my page.htm",
         root + "/design/my page.htm"},
        {"a file address of the design", "file://" + root + "/design/my%20page.htm",
         root + "/design/my page.htm"},
        {"a file address of the design with an anchor",
         "file://" + root + "/design/my%20page.htm#c25005",
         DesktopTargetPolicy::fileAddress(root + "/design/my page.htm") + "#c25005"},
        {"an anchor with other characters", "file://" + root + "/design/my%20page.htm#a'b",
         std::nullopt},
        {"an anchor on a file elsewhere", "file://" + root + "/elsewhere/secret.txt#top",
         std::nullopt},
        {"a file of the private folder", root + "/private/summary.txt",
         root + "/private/summary.txt"},
        {"climbing out of the design", "../elsewhere/secret.txt", std::nullopt},
        {"a file elsewhere", root + "/elsewhere/secret.txt", std::nullopt},
        {"a link out of the design", "link.txt", std::nullopt},
        {"a file address of another host", "file://host" + root + "/design/my%20page.htm",
         std::nullopt},
        {"a missing file", "pages/none.htm", std::nullopt},
        {"the design's folder itself", root + "/design", std::nullopt},
        {"a name starting like an option", "-e", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(policy.targetFor(row.text), row.expected);
    }
}

// A policy with no design folder refuses relative names, and even a full path into the fixture's
// design folder, while web addresses still pass.
TEST_F(DesktopTargetPolicyTest, WithoutADesignRelativeNamesAreRefused) {
    DesktopTargetPolicy bare;
    EXPECT_EQ(bare.targetFor("pages/menu_swf.htm"), std::nullopt);
    EXPECT_EQ(bare.targetFor(root + "/design/my page.htm"), std::nullopt);
    EXPECT_EQ(bare.targetFor("https://example.com/"), "https://example.com/");
}

// A file the studio wrote itself is allowed by its exact path only: its neighbours stay
// refused, and a link put in its place later leads nowhere else.
TEST_F(DesktopTargetPolicyTest, AnAllowedFileOpensAloneAndOnlyWhileItIsThatFile) {
    fs::create_directories(root + "/temp");
    for (const char *file : {"/temp/summary.txt", "/temp/other.txt"})
        std::ofstream(root + file) << "x";
    DesktopTargetPolicy bare;
    const std::string summary = root + "/temp/summary.txt";
    // Before allowFile the file is refused, like any file outside a design.
    EXPECT_EQ(bare.targetFor(summary), std::nullopt);
    bare.allowFile(summary);
    EXPECT_EQ(bare.targetFor(summary), summary);
    // The file address of the allowed file gives its plain path.
    EXPECT_EQ(bare.targetFor("file://" + summary), summary);
    EXPECT_EQ(bare.targetFor(root + "/temp/other.txt"), std::nullopt);
    EXPECT_EQ(bare.targetFor(root + "/temp"), std::nullopt);
    // A path that goes out and comes back in to name the neighbour is refused as well.
    EXPECT_EQ(bare.targetFor(root + "/temp/../temp/other.txt"), std::nullopt);
    // Replaced by a link to a file elsewhere: the link's end is not the allowed file.
    fs::remove(summary);
    fs::create_symlink(root + "/elsewhere/secret.txt", summary);
    EXPECT_EQ(bare.targetFor(summary), std::nullopt);
}

TEST(WebColorTest, ColoursAreSixCapitalHexDigitsRedFirst) {
    const struct {
        uint32_t color;
        const char *expected;
    } rows[] = {
        {platform::rgb(255, 0, 0), "FF0000"}, {platform::rgb(0, 255, 0), "00FF00"},
        {platform::rgb(0, 0, 255), "0000FF"}, {platform::rgb(0x12, 0xAB, 0x0C), "12AB0C"},
        {platform::rgb(0, 0, 0), "000000"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(colorToHex(row.color), row.expected);
    }
    // A system colour is written as the colour it stands for.
    const uint32_t window = platform::systemColorValue(platform::kColorWindow);
    // Comparing against resolveColor keeps the check true whatever the window colour is on the
    // machine running it.
    EXPECT_EQ(colorToHex(window), colorToHex(platform::resolveColor(window)));
    EXPECT_EQ(colorToHex(window).size(), 6u);
}

} // namespace
