// Choosing a design's media files: what counts as inside the design's folder, the offer to
// import a file from elsewhere, and every way an import can be declined, refused or fail
// without leaving a wrong name or a stray copy.

#include "../document/DocumentTestSupport.h"
#include "ScriptedChooser.h"

#include "platform/MessageService.h"
#include "studio/MediaFileChooser.h"
#include "studio/MediaImport.h"
#include "studio/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using document_test::TempFolder;
using platform::MessageResult;

// The parent folders are made first, so a test can place a file in a folder that does not exist
// yet. Binary mode keeps the bytes exactly as given.
void writeText(const std::string &path, const std::string &text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that is missing or cannot be opened reads as an empty string; the "no copies nothing" row
// relies on this.
std::string readText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// mediaPathInside gives the path relative to the folder, or an empty string for anything not
// strictly inside it. The rows show that the comparison goes by whole path parts and is
// case-sensitive, that dot-dot is resolved, that links are followed, and that a backslash is part
// of a name.
TEST(MediaImportTest, OnlyFilesInTheFolderOrBelowAreInside) {
    TempFolder root;
    const std::string design = root.file("designs");
    fs::create_directories(design + "/images");
    fs::create_directories(root.file("elsewhere"));
    // A link inside the design's folder that leads to a folder outside it; files reached through
    // it must not count as inside.
    fs::create_directory_symlink(root.file("elsewhere"), design + "/linked");
    struct Case {
        const char *name;
        std::string folder;
        std::string file;
        std::string inside;
    } cases[] = {
        {"the images folder", design, design + "/images/ball.gif", "images/ball.gif"},
        {"the folder itself", design, design + "/ball.gif", "ball.gif"},
        {"a trailing slash on the folder", design + "/", design + "/ball.gif", "ball.gif"},
        {"a folder not yet made below", design, design + "/audio/new/x.wav", "audio/new/x.wav"},
        {"a sibling whose name starts alike", design, root.file("designs2/ball.gif"), ""},
        {"another case is another folder", design, root.file("Designs/ball.gif"), ""},
        {"dot-dot climbs out", design, design + "/images/../../elsewhere/ball.gif", ""},
        {"dot-dot that stays inside", design, design + "/images/../ball.gif", "ball.gif"},
        {"a link to a folder elsewhere", design, design + "/linked/ball.gif", ""},
        {"the folder is not a file in it", design, design, ""},
        {"the parent", design, root.path(), ""},
        {"a backslash is part of a name", design, design + "/images\\ball.gif", "images\\ball.gif"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mediaPathInside(c.folder, c.file), c.inside);
    }
}

// Each test gets a fresh temporary root: an empty design folder and an outside folder holding two
// files, one of them with a blank in its name.
class MediaImportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        design = root.file("design");
        outside = root.file("outside");
        fs::create_directories(design);
        writeText(outside + "/ext.gif", "new picture");
        writeText(outside + "/with blank.gif", "blank");
    }
    // Runs importMediaFile with a chooser scripted to return answer. It also records the path the
    // chooser was opened at, so tests can check where the dialog starts.
    int32_t choose(const std::string &answer, const std::string &subfolder = "images") {
        ScriptedChooser chooser(answer);
        const int32_t result =
            importMediaFile(chooser, design, name, "Images|*.gif|", subfolder, true);
        startPath = chooser.startPath;
        return result;
    }
    // The captions of the message boxes shown so far, in order; they tell which questions and
    // errors came up.
    std::vector<std::string> captions() {
        std::vector<std::string> list;
        for (const platform::MessageRequest &request : messages->shown())
            list.push_back(request.caption);
        return list;
    }

    platform::ScopedRecordingMessages messages;
    TempFolder root;
    std::string design;
    std::string outside;
    // The stored name starts with a backslash, so every test also sees whether it comes back with
    // forward slashes.
    std::string name = "images\\old.gif";
    std::string startPath;
};

TEST_F(MediaImportFixture, CancelKeepsTheNameWithForwardSlashes) {
    // An empty answer means cancel; the name is still rewritten with forward slashes.
    EXPECT_EQ(choose(""), kMediaCancelled);
    EXPECT_EQ(name, "images/old.gif");
    // The dialog starts at the current file, taken from the design's folder.
    EXPECT_EQ(startPath, design + "/images/old.gif");
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(MediaImportFixture, AFileInsideIsTakenWithoutQuestion) {
    writeText(design + "/images/ball.gif", "ball");
    // The chosen file is inside the design's folder, so no message box comes up at all.
    EXPECT_EQ(choose(design + "/images/ball.gif"), kMediaChosen);
    EXPECT_EQ(name, "images/ball.gif");
    EXPECT_TRUE(messages->shown().empty());
}

// Each row scripts the answers to the import question and, when the target already exists, to the
// overwrite question. It then checks the name taken, the captions asked, what the target holds and
// that the source is unchanged. The rows with "../outside", "/tmp" and an empty folder name all
// end up in the design's folder itself.
TEST_F(MediaImportFixture, AFileFromElsewhereIsCopiedOnlyWhenTheUserAgrees) {
    struct Case {
        const char *name;
        std::vector<MessageResult> answers;
        std::string subfolder;
        bool existing;
        std::vector<std::string> captions;
        std::string resultName;
        // The copy's path relative to the design's folder and what it then holds.
        std::string target;
        std::string targetText;
    } cases[] = {
        {"no copies nothing",
         {MessageResult::No},
         "images",
         false,
         {MediaImportText::kImportCaption},
         "images/old.gif",
         "images/ext.gif",
         ""},
        {"yes copies into the image folder, made on the way",
         {MessageResult::Yes},
         "images",
         false,
         {MediaImportText::kImportCaption},
         "images/ext.gif",
         "images/ext.gif",
         "new picture"},
        {"a deeper folder",
         {MessageResult::Yes},
         "media/pics",
         false,
         {MediaImportText::kImportCaption},
         "media/pics/ext.gif",
         "media/pics/ext.gif",
         "new picture"},
        {"an existing file kept on no",
         {MessageResult::Yes, MessageResult::No},
         "images",
         true,
         {MediaImportText::kImportCaption, MediaImportText::kOverwriteCaption},
         "images/old.gif",
         "images/ext.gif",
         "old picture"},
        {"an existing file replaced on yes",
         {MessageResult::Yes, MessageResult::Yes},
         "images",
         true,
         {MediaImportText::kImportCaption, MediaImportText::kOverwriteCaption},
         "images/ext.gif",
         "images/ext.gif",
         "new picture"},
        {"a folder name leaving the design means the design's folder",
         {MessageResult::Yes},
         "../outside",
         false,
         {MediaImportText::kImportCaption},
         "ext.gif",
         "ext.gif",
         "new picture"},
        {"an absolute folder name too",
         {MessageResult::Yes},
         "/tmp",
         false,
         {MediaImportText::kImportCaption},
         "ext.gif",
         "ext.gif",
         "new picture"},
        {"no folder name",
         {MessageResult::Yes},
         "",
         false,
         {MediaImportText::kImportCaption},
         "ext.gif",
         "ext.gif",
         "new picture"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The design's folder is rebuilt for every row, so a copy made by an earlier row is not
        // mistaken for an existing target.
        fs::remove_all(design);
        fs::create_directories(design);
        // "old picture" marks a target that was there before; after a No to the overwrite question
        // it must still hold that text.
        if (c.existing)
            writeText(design + "/" + c.target, "old picture");
        messages->clear();
        for (MessageResult answer : c.answers)
            messages->scriptAnswer(answer);
        // The name is reset because the rows before this one may have changed it.
        name = "images/old.gif";
        EXPECT_EQ(choose(outside + "/ext.gif", c.subfolder), kMediaChosen);
        EXPECT_EQ(name, c.resultName);
        EXPECT_EQ(captions(), c.captions);
        EXPECT_EQ(readText(design + "/" + c.target), c.targetText);
        EXPECT_EQ(readText(outside + "/ext.gif"), "new picture");
    }
    // Nothing was ever written outside the design's folder.
    EXPECT_EQ(TempFolder::entriesOf(outside),
              (std::vector<std::string>{"ext.gif", "with blank.gif"}));
    EXPECT_EQ(TempFolder::entriesOf(root.path()), (std::vector<std::string>{"design", "outside"}));
}

// Every refused name still returns kMediaChosen but keeps the old name. A file inside is refused
// without an import question. An outside file is refused only after the Yes to importing, yet
// before anything is copied.
TEST_F(MediaImportFixture, NamesTheWebServerCannotServeAreRefusedAndNothingIsCopied) {
    writeText(design + "/images/in blank.gif", "x");
    writeText(design + "/images/back\\slash.gif", "x");
    struct Case {
        const char *name;
        std::string chosen;
        std::string subfolder;
        std::vector<MessageResult> answers;
        std::vector<std::string> captions;
    } cases[] = {
        {"a blank in a file inside",
         design + "/images/in blank.gif",
         "images",
         {},
         {MediaImportText::kSpacesCaption}},
        {"a blank in an imported file",
         outside + "/with blank.gif",
         "images",
         {MessageResult::Yes},
         {MediaImportText::kImportCaption, MediaImportText::kSpacesCaption}},
        {"a blank in the media folder's name",
         outside + "/ext.gif",
         "my images",
         {MessageResult::Yes},
         {MediaImportText::kImportCaption, MediaImportText::kSpacesCaption}},
        {"a backslash in a file's name",
         design + "/images/back\\slash.gif",
         "images",
         {},
         {MediaImportText::kBadNameCaption}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        for (MessageResult answer : c.answers)
            messages->scriptAnswer(answer);
        name = "images/old.gif";
        EXPECT_EQ(choose(c.chosen, c.subfolder), kMediaChosen);
        EXPECT_EQ(name, "images/old.gif");
        EXPECT_EQ(captions(), c.captions);
    }
    // Neither the refused file nor the folder with a blank in its name was created.
    EXPECT_FALSE(fs::exists(design + "/images/with blank.gif"));
    EXPECT_FALSE(fs::exists(design + "/my images"));
}

TEST_F(MediaImportFixture, AFailedCopyIsToldAndKeepsTheName) {
    // A file where the image folder should be: the folder cannot be made.
    writeText(design + "/images", "not a folder");
    messages->scriptAnswer(MessageResult::Yes);
    EXPECT_EQ(choose(outside + "/ext.gif"), kMediaChosen);
    EXPECT_EQ(name, "images/old.gif");
    EXPECT_EQ(captions(), (std::vector<std::string>{MediaImportText::kImportCaption,
                                                    MediaImportText::kCopyFailedCaption}));
    // The error text must name the full target path, design/images/ext.gif, and the box must carry
    // the error icon.
    EXPECT_NE(messages->shown().back().text.find(design + "/images/ext.gif"), std::string::npos);
    EXPECT_EQ(messages->shown().back().icon, platform::MessageIcon::Error);
}

TEST_F(MediaImportFixture, AMediaFolderLinkedElsewhereReceivesNoCopy) {
    const std::string away = root.file("away");
    fs::create_directories(away);
    // The media folder itself is a link to a folder outside the design; following it would write
    // outside.
    fs::create_directory_symlink(away, design + "/images");
    messages->scriptAnswer(MessageResult::Yes);
    EXPECT_EQ(choose(outside + "/ext.gif"), kMediaChosen);
    EXPECT_EQ(name, "images/old.gif");
    EXPECT_EQ(captions(), (std::vector<std::string>{MediaImportText::kImportCaption,
                                                    MediaImportText::kOutsideCaption}));
    // The refusal comes before any copy, so the linked folder stays empty.
    EXPECT_TRUE(fs::is_empty(away));
}

TEST_F(MediaImportFixture, ALinkInTheTargetsPlaceIsReplacedNotWrittenThrough) {
    const std::string victim = root.file("victim.gif");
    writeText(victim, "keep me");
    fs::create_directories(design + "/images");
    // The target's place holds a link to a file outside the design. The two Yes answers accept the
    // import and the overwrite.
    fs::create_symlink(victim, design + "/images/ext.gif");
    messages->scriptAnswer(MessageResult::Yes);
    messages->scriptAnswer(MessageResult::Yes);
    EXPECT_EQ(choose(outside + "/ext.gif"), kMediaChosen);
    EXPECT_EQ(name, "images/ext.gif");
    // The link is replaced by a regular file with the new bytes, and the file it pointed to keeps
    // its text.
    EXPECT_EQ(readText(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(design + "/images/ext.gif"));
    EXPECT_EQ(readText(design + "/images/ext.gif"), "new picture");
}

// folderOfProgramFile returns the length of the part before the last slash and stores that part. A
// file right under the root gives "/" with length 1. A name without any slash, or an empty one,
// returns -1 and leaves folder untouched.
TEST(ProgramFolderTest, TheFolderIsThePathUpToTheLastSlash) {
    struct Case {
        const char *file;
        int32_t length;
        const char *folder;
    } cases[] = {
        {"/usr/bin/kivo", 8, "/usr/bin"},
        {"/kivo", 1, "/"},
        {"/opt/my app/kivo", 11, "/opt/my app"},
        {"kivo", -1, "unchanged"},
        {"", -1, "unchanged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        std::string folder = "unchanged";
        EXPECT_EQ(folderOfProgramFile(c.file, folder), c.length);
        EXPECT_EQ(folder, c.folder);
    }
    std::string folder;
    // The running test program's own folder must be found, and a file named studio_tests is
    // expected in it.
    ASSERT_GT(programFolder(folder), 0);
    EXPECT_TRUE(fs::exists(folder + "/studio_tests"));
}

} // namespace
