// The recent-file list: order, letter case, the ten-entry limit and the "MRU" section.

#include "studio/RecentFileList.h"
#include "studio/StudioSettings.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

struct AddCase {
    const char *name;
    Paths added;
    Paths expected;
};

TEST(RecentFileListTest, AddKeepsTheMostRecentFirstWithoutRepeats) {
    const AddCase cases[] = {
        {"one file", {"/a.kvd"}, {"/a.kvd"}},
        {"newest first", {"/a.kvd", "/b.kvd"}, {"/b.kvd", "/a.kvd"}},
        {"reopened moves to the top", {"/a.kvd", "/b.kvd", "/a.kvd"}, {"/a.kvd", "/b.kvd"}},
        {"letter case ignored, new spelling kept",
         {"/x/A.kvd", "/b.kvd", "/X/a.KVD"},
         {"/X/a.KVD", "/b.kvd"}},
        {"empty path not entered", {"/a.kvd", ""}, {"/a.kvd"}},
        {"eleventh drops the oldest",
         {"/0", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"},
         {"/10", "/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2", "/1"}},
    };
    for (const AddCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecentFileList list;
        for (const std::string &path : c.added)
            list.add(path);
        EXPECT_EQ(list.entries(), c.expected);
    }
}

TEST(RecentFileListTest, SavedInTheMruSectionAndReadBack) {
    MemorySettings settings;
    settings.write("MRU", "MRU5", "/stale.kvd");
    RecentFileList list;
    list.add("/old.kvd");
    list.add("/new.kvd");
    list.save(settings);
    EXPECT_EQ(settings.read("MRU", "Count", ""), "10");
    EXPECT_EQ(settings.read("MRU", "MRU0", ""), "/new.kvd");
    EXPECT_EQ(settings.read("MRU", "MRU1", ""), "/old.kvd");
    EXPECT_FALSE(settings.has("MRU", "MRU5"));

    RecentFileList read;
    read.load(settings);
    EXPECT_EQ(read.entries(), list.entries());
}

TEST(RecentFileListTest, LoadSkipsEmptyEntries) {
    MemorySettings settings;
    settings.write("MRU", "MRU0", "/a.kvd");
    settings.write("MRU", "MRU1", "");
    settings.write("MRU", "MRU2", "/c.kvd");
    RecentFileList list;
    list.load(settings);
    EXPECT_EQ(list.entries(), (Paths{"/a.kvd", "/c.kvd"}));
    EXPECT_EQ(list.entry(1), "/c.kvd");
    EXPECT_EQ(list.entry(2), "");
}

} // namespace
