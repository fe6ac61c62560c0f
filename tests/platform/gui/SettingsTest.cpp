// The settings file in a private settings folder of the test's own: values kept literally,
// clamped on reading, never lost between two users of one file.

#include "platform/gui/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using platform::Settings;

// Each test gets a fresh folder under /tmp, and XDG_CONFIG_HOME points at it, so Settings resolves
// its file inside that folder (root + "/kivo/kivo.ini", as the first test checks) and no test sees
// the user's settings or another test's file.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array;
        // root is taken from it only after the call succeeded, and a failure ends SetUp before the
        // environment changes.
        char pattern[] = "/tmp/kivo-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        // remove_all takes the whole tree, including the kivo folder and every file the tests
        // wrote there.
        std::filesystem::remove_all(root);
    }

    // The file is read as raw bytes so tests can compare it byte for byte with the text they
    // expect.
    std::string fileText(const Settings &settings) const {
        std::ifstream in(settings.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The kivo folder is made first because an ofstream makes no folders; the text goes in around
    // Settings, so tests can feed lines Settings would never write itself.
    void writeFile(const Settings &settings, const std::string &text) const {
        std::filesystem::create_directories(root + "/kivo");
        std::ofstream(settings.path(), std::ios::binary) << text;
    }

    std::string root;
};

TEST_F(SettingsTest, TheFileLiesInTheUsersSettingsFolderAndOnlyTheUserMayReadIt) {
    Settings settings("kivo.ini");
    EXPECT_EQ(settings.path(), root + "/kivo/kivo.ini");
    ASSERT_TRUE(settings.writeInteger("messages", "intro", 0));
    struct stat info {};
    ASSERT_EQ(::stat((root + "/kivo").c_str(), &info), 0);
    // The folder's mode must be exactly 0700, while for the file only the group and other bits
    // must be clear.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(settings.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST_F(SettingsTest, ValuesAreKeptLiterallyInPlainLines) {
    Settings settings("kivo.ini");
    // Dollar signs, a backslash, a percent escape, a semicolon and a hash come back unchanged and
    // stand verbatim in the file, as the expected text below shows.
    const std::string path = "/home/ann/My $HOME designs\\%d/a;b#c.kvd";
    ASSERT_TRUE(settings.writeInteger("messages", "intro", 0));
    ASSERT_TRUE(settings.writeString("MRU", "MRU0", path));
    ASSERT_TRUE(settings.writeInteger("MRU", "Count", 10));
    EXPECT_EQ(settings.readString("MRU", "MRU0", ""), path);
    EXPECT_EQ(settings.readInteger("messages", "intro", 1, 0, 1), 0);
    // Sections stay in the order first written, and keys in write order within their section.
    EXPECT_EQ(fileText(settings), "[messages]\n"
                                  "intro=0\n"
                                  "[MRU]\n"
                                  "MRU0=/home/ann/My $HOME designs\\%d/a;b#c.kvd\n"
                                  "Count=10\n");
}

TEST_F(SettingsTest, IntegersAreClampedToTheirRangeAndNonsenseGivesTheFallback) {
    Settings settings("kivo.ini");
    writeFile(settings, "[Grid]\n"
                        "small=-5\n"
                        "large=99999999999999999999\n"
                        "inside=12\n"
                        "spaced = 7 \n"
                        "word=ten\n"
                        "trailing=12a\n"
                        "empty=\n");
    // Range 1 to 400, fallback 10: -5 clamps to 1, the 20-digit number clamps to 400 rather than
    // falling back, " 7 " reads as 7 with its spaces dropped, while "12a", "ten", an empty value
    // and a missing key all give 10.
    const struct {
        const char *key;
        int32_t expected;
    } rows[] = {
        {"small", 1}, {"large", 400},   {"inside", 12}, {"spaced", 7},
        {"word", 10}, {"trailing", 10}, {"empty", 10},  {"missing", 10},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(settings.readInteger("Grid", row.key, 10, 1, 400), row.expected);
    }
}

// Neither object keeps a stale copy: each reads what the other wrote, and removing a key that was
// never there (MRU1) still succeeds.
TEST_F(SettingsTest, TwoUsersOfOneFileKeepEachOthersChanges) {
    Settings first("kivo.ini");
    Settings second("kivo.ini");
    ASSERT_TRUE(first.writeInteger("messages", "image", 0));
    ASSERT_TRUE(second.writeString("MRU", "MRU0", "/a.kvd"));
    ASSERT_TRUE(first.removeKey("MRU", "MRU1"));
    EXPECT_EQ(first.readString("MRU", "MRU0", ""), "/a.kvd");
    EXPECT_EQ(second.readInteger("messages", "image", 1, 0, 1), 0);
    ASSERT_TRUE(second.removeKey("messages", "image"));
    EXPECT_FALSE(first.hasKey("messages", "image"));
    EXPECT_EQ(first.readInteger("messages", "image", 1, 0, 1), 1);
}

TEST_F(SettingsTest, WhatTheFileCannotHoldIsRefusedAndChangesNothing) {
    Settings settings("kivo.ini");
    ASSERT_TRUE(settings.writeInteger("messages", "intro", 0));
    const std::string before = fileText(settings);
    const struct {
        const char *name;
        std::string section, key, value;
    } rows[] = {
        {"a slash in the key", "messages", "a/b", "1"},
        {"a bracket in the section", "[messages", "intro", "1"},
        {"an equals sign in the key", "messages", "a=b", "1"},
        {"an empty key", "messages", "", "1"},
        {"a line break in the value", "MRU", "MRU0", "/a.kvd\n[messages]\nintro=1"},
        // The file is UTF-8 text: such bytes would be lost on the way in (an empty value).
        {"a value that is not UTF-8", "MRU", "MRU0", "/home/ann/caf\xE9.kvd"},
        {"a key that is not UTF-8", "MRU", "MRU\xE9", "1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Every refused write returns false and leaves the key unreadable; the line-break row
        // would otherwise have added a section of its own.
        EXPECT_FALSE(settings.writeString(row.section, row.key, row.value));
        EXPECT_EQ(settings.readString(row.section, row.key, "fallback"), "fallback");
    }
    EXPECT_EQ(fileText(settings), before);
}

TEST_F(SettingsTest, AFileThatCannotBeReadGivesTheFallbacksAndWritesFail) {
    Settings settings("kivo.ini");
    // A folder where the file should be: neither readable as settings nor replaceable.
    std::filesystem::create_directories(settings.path());
    EXPECT_EQ(settings.readInteger("messages", "intro", 1, 0, 1), 1);
    EXPECT_EQ(settings.readString("MRU", "MRU0", "none"), "none");
    EXPECT_FALSE(settings.writeInteger("messages", "intro", 0));
    EXPECT_EQ(settings.readInteger("messages", "intro", 1, 0, 1), 1);
}

TEST_F(SettingsTest, LongValuesAreCutAtACharacterBoundary) {
    Settings settings("kivo.ini");
    ASSERT_TRUE(settings.writeString("MRU", "MRU0",
                                     "ab\xC3\xA9"
                                     "cd"));
    // The fourth argument caps the bytes read: "ab" is followed by a two-byte character, so a cap
    // of 3 would split it and only "ab" comes back, while 4 keeps it whole.
    EXPECT_EQ(settings.readString("MRU", "MRU0", "", 3), "ab");
    EXPECT_EQ(settings.readString("MRU", "MRU0", "", 4), "ab\xC3\xA9");
}

// A recent design's path with characters of three and four bytes, read back shorter than it is:
// wherever the cut falls, only whole characters come back.
TEST_F(SettingsTest, ACutInsideALongCharacterKeepsOnlyWholeCharacters) {
    Settings settings("kivo.ini");
    // "/d/" takes bytes 1 to 3, the three-byte character bytes 4 to 6 and the four-byte character
    // bytes 7 to 10, so caps of 4 and 5 keep only "/d/", 6 to 9 keep the first character and 10
    // keeps both.
    const std::string path = "/d/\xE7\x94\xBB\xF0\x9F\x98\x80.kvd";
    ASSERT_TRUE(settings.writeString("MRU", "MRU0", path));
    const struct {
        size_t maxBytes;
        const char *read;
    } rows[] = {
        {4, "/d/"},
        {5, "/d/"},
        {6, "/d/\xE7\x94\xBB"},
        {7, "/d/\xE7\x94\xBB"},
        {8, "/d/\xE7\x94\xBB"},
        {9, "/d/\xE7\x94\xBB"},
        {10, "/d/\xE7\x94\xBB\xF0\x9F\x98\x80"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.maxBytes);
        EXPECT_EQ(settings.readString("MRU", "MRU0", "", row.maxBytes), row.read);
    }
}

} // namespace
