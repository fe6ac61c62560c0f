// The recent-file list: order, letter case, the ten-entry limit and the "MRU" section.

#include "studio/RecentFileList.h"
#include "platform/Charset.h"
#include "studio/StudioSettings.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

struct AddCase {
    const char *name;
    Paths added;
    Paths expected;
};

// Each row starts from a fresh list, so rows cannot affect one another. Paths that differ only in
// letter case count as one entry: adding "/X/a.KVD" removes "/x/A.kvd" and puts the new spelling
// first. An empty path is ignored. The list holds ten entries, so the eleventh add pushes out
// "/0", the oldest.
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
        // All rows run in one loop, so SCOPED_TRACE puts the row's name into any failure message.
        SCOPED_TRACE(c.name);
        RecentFileList list;
        for (const std::string &path : c.added)
            list.add(path);
        EXPECT_EQ(list.entries(), c.expected);
    }
}

TEST(RecentFileListTest, SavedInTheMruSectionAndReadBack) {
    MemorySettings settings;
    // MRU5 is written before the save and must be gone afterwards, so save has to clear old keys
    // in the section rather than only overwrite MRU0 and MRU1.
    settings.write("MRU", "MRU5", "/stale.kvd");
    RecentFileList list;
    list.add("/old.kvd");
    list.add("/new.kvd");
    list.save(settings);
    // Count reads "10" even though only two paths were saved, so it holds the list's limit, not
    // how many entries exist.
    EXPECT_EQ(settings.read("MRU", "Count", ""), "10");
    EXPECT_EQ(settings.read("MRU", "MRU0", ""), "/new.kvd");
    EXPECT_EQ(settings.read("MRU", "MRU1", ""), "/old.kvd");
    EXPECT_FALSE(settings.has("MRU", "MRU5"));

    RecentFileList read;
    read.load(settings);
    EXPECT_EQ(read.entries(), list.entries());
}

// The empty MRU1 is skipped and the entries close up: "/c.kvd" moves to index 1, and entry(2) is
// past the end and gives an empty string.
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

// A store that, as the settings file does, keeps only values that are UTF-8 text.
class TextOnlySettings : public MemorySettings {
public:
    // Any value that platform::isUtf8 rejects is dropped without storing anything. A path saved as
    // raw non-UTF-8 bytes would then read back as missing, so the round-trip test only passes if
    // such paths are escaped.
    void write(const std::string &section, const std::string &key,
               const std::string &value) override {
        if (platform::isUtf8(value))
            MemorySettings::write(section, key, value);
    }
};

TEST(RecentFileListTest, EveryPathComesBackByteForByteAndOnlyOddOnesAreEscaped) {
    const struct {
        const char *name;
        std::string path;
        std::string stored; // as the settings file holds it
    } rows[] = {
        {"plain", "/home/ann/a.kvd", "/home/ann/a.kvd"},
        {"UTF-8 kept readable", "/home/ann/caf\xC3\xA9 \xE2\x82\xAC.kvd",
         "/home/ann/caf\xC3\xA9 \xE2\x82\xAC.kvd"},
        {"a percent sign in a UTF-8 path", "/home/ann/100%.kvd", "/home/ann/100%.kvd"},
        {"Latin-1 bytes", "/home/ann/caf\xE9.kvd", "file:///home/ann/caf%E9.kvd"},
        {"a lone continuation byte and a percent sign", "/d/\x80%41.kvd", "file:///d/%80%2541.kvd"},
        {"a real name that begins like the escape", "file://x.kvd", "file://file://x.kvd"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TextOnlySettings settings;
        RecentFileList list;
        list.add("/other.kvd");
        list.add(row.path);
        list.save(settings);
        // The "(none)" default makes a dropped value show up as its own mismatch instead of
        // matching an empty expectation.
        EXPECT_EQ(settings.read("MRU", "MRU0", "(none)"), row.stored);
        RecentFileList read;
        read.load(settings);
        EXPECT_EQ(read.entries(), (Paths{row.path, "/other.kvd"}));
    }
}

TEST(RecentFileListTest, OlderAndHandEditedEntriesRead) {
    MemorySettings settings;
    settings.write("MRU", "MRU0", "/home/ann/caf\xC3\xA9.kvd");
    settings.write("MRU", "MRU1", "file:///x/caf%e9%zz%4.kvd");
    settings.write("MRU", "MRU2", "file://");
    RecentFileList list;
    list.load(settings);
    EXPECT_EQ(list.entries(), (Paths{"/home/ann/caf\xC3\xA9.kvd", "/x/caf\xE9%zz%4.kvd"}));
}

} // namespace
