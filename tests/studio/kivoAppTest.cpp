// The studio's application logic: opening, saving, New, the recent files, the caption, the
// media summary and the commands' states, without windows.

#include "StudioTestSupport.h"

#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "studio/CommandIds.h"
#include "studio/StudioProductionManager.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace studio_test {
namespace {

using document_test::readWholeFile;
using document_test::writeWholeFile;
using platform::MessageResult;

class KivoAppTest : public StudioFixture {
protected:
    // A saved design opened in the studio, as the user would have it.
    void openSaved(const std::string &name) {
        writeDesign(folder.file(name), 300, 200);
        ASSERT_TRUE(app->openDesign(folder.file(name)));
    }
    Production *production() { return app->productionManager().getProduction(); }
};

TEST_F(KivoAppTest, OpenedDesignIsCurrentRecentCaptionedAndUnmodified) {
    writeDesign(folder.file("a.kvd"), 300, 200);
    app->newDesign();
    ASSERT_TRUE(app->openDesign(folder.file("a.kvd")));
    EXPECT_EQ(app->designPath(), folder.file("a.kvd"));
    EXPECT_EQ(app->recentFiles().entry(0), folder.file("a.kvd"));
    EXPECT_EQ(frame.caption, "Kivo Studio - " + folder.file("a.kvd"));
    EXPECT_FALSE(getSubjectChangedFlag());
    EXPECT_EQ(settings.read("MRU", "MRU0", ""), folder.file("a.kvd"));
}

struct FailedOpenCase {
    const char *name;
    // The bytes of the file that fails to open; none: the file does not exist.
    std::vector<uint8_t> bytes;
    bool exists;
};

TEST_F(KivoAppTest, FailedOpenKeepsThePreviousDesignUnderItsOwnPath) {
    const FailedOpenCase cases[] = {
        {"missing file", {}, false},
        {"not a design", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, true},
        {"empty file", {}, true},
    };
    for (const FailedOpenCase &c : cases) {
        SCOPED_TRACE(c.name);
        openSaved("a.kvd");
        const std::string bad = folder.file("b.kvd");
        std::filesystem::remove(bad);
        if (c.exists)
            writeWholeFile(bad, c.bytes);
        Production *before = production();
        // Modified before the attempt, and still modified after it.
        setSubjectChangedFlag(true);

        EXPECT_FALSE(app->openDesign(bad));
        if (production() == before) {
            EXPECT_EQ(app->designPath(), folder.file("a.kvd"));
            EXPECT_EQ(app->productionManager().getFilePath(), folder.file("a.kvd"));
            EXPECT_TRUE(getSubjectChangedFlag());
        } else {
            // The read ended the previous design: a blank one under no path.
            EXPECT_EQ(app->designPath(), "");
        }
        EXPECT_EQ(app->recentFiles().entries(), std::vector<std::string>{folder.file("a.kvd")});
        EXPECT_EQ(frame.caption.find("b.kvd"), std::string::npos);

        // Saving now never writes over the file that could not be read.
        frame.paths.clear();
        app->fileSave();
        if (c.exists)
            EXPECT_EQ(readWholeFile(bad), c.bytes);
        else
            EXPECT_FALSE(std::filesystem::exists(bad));
        setSubjectChangedFlag(false);
    }
}

TEST_F(KivoAppTest, NoToTheSaveQuestionThenCancelledOpenKeepsTheEdits) {
    openSaved("a.kvd");
    setSubjectChangedFlag(true);
    messages->scriptAnswer(MessageResult::No);
    frame.paths = {""}; // Cancel in the open dialog
    app->fileOpen();
    EXPECT_EQ(frame.opened, 1);
    EXPECT_TRUE(getSubjectChangedFlag());
    // Leaving asks again.
    messages->scriptAnswer(MessageResult::Cancel);
    EXPECT_FALSE(app->canClose());
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Kivo", "Kivo"}));
}

TEST_F(KivoAppTest, NewAfterNoReplacesTheDesignAndClearsThePath) {
    openSaved("a.kvd");
    setSubjectChangedFlag(true);
    messages->scriptAnswer(MessageResult::No);
    app->newDesign();
    EXPECT_EQ(app->designPath(), "");
    EXPECT_EQ(app->productionManager().getFilePath(), "");
    EXPECT_FALSE(getSubjectChangedFlag());
    EXPECT_EQ(frame.caption, "Kivo Studio - untitled");
    ASSERT_NE(production(), nullptr);
    EXPECT_EQ(production()->sceneAt(0)->getSceneName(), "Scene 1");
}

TEST_F(KivoAppTest, CancelToTheSaveQuestionKeepsEverything) {
    openSaved("a.kvd");
    Production *before = production();
    setSubjectChangedFlag(true);
    messages->scriptAnswer(MessageResult::Cancel);
    app->newDesign();
    EXPECT_EQ(production(), before);
    EXPECT_EQ(app->designPath(), folder.file("a.kvd"));
    EXPECT_TRUE(getSubjectChangedFlag());
}

TEST_F(KivoAppTest, ReplacingTheDesignNeverRewritesPlayerPages) {
    FakeStage stage(*app);
    app->setStagePane(&stage);
    writeDesign(folder.file("small.kvd"), 120, 80);
    openSaved("a.kvd");
    app->openDesign(folder.file("small.kvd"));
    app->newDesign();
    EXPECT_EQ(pageWrites, 0);
    app->setStagePane(nullptr);
}

TEST_F(KivoAppTest, SaveAsRefusesABlankInTheNameButNotInTheFolder) {
    std::filesystem::create_directory(folder.file("my designs"));
    frame.paths = {folder.file("my design.kvd"), folder.file("my designs/design.kvd")};
    app->fileSaveAs();
    EXPECT_EQ(frame.saved, 2);
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Filename contains spaces"});
    EXPECT_EQ(app->designPath(), folder.file("my designs/design.kvd"));
    EXPECT_TRUE(std::filesystem::exists(folder.file("my designs/design.kvd")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("my design.kvd")));
    EXPECT_EQ(app->recentFiles().entry(0), folder.file("my designs/design.kvd"));
}

TEST_F(KivoAppTest, CancelledSaveAsSavesNothing) {
    frame.paths = {""};
    app->fileSave();
    EXPECT_EQ(frame.saved, 1);
    EXPECT_EQ(app->designPath(), "");
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(KivoAppTest, RequireSavedDesignAsksToSaveAnUntitledDesign) {
    messages->scriptAnswer(MessageResult::No);
    EXPECT_FALSE(app->requireSavedDesign("image"));
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "Save Production First");
    EXPECT_NE(messages->shown()[0].text.find("The location of image files is important."),
              std::string::npos);

    messages->scriptAnswer(MessageResult::Yes);
    frame.paths = {folder.file("d.kvd")};
    EXPECT_TRUE(app->requireSavedDesign("audio"));
    EXPECT_EQ(app->designPath(), folder.file("d.kvd"));
    // Saved: no further question.
    EXPECT_TRUE(app->requireSavedDesign("production"));
    EXPECT_EQ(messages->shown().size(), 2u);
}

TEST_F(KivoAppTest, MediaSummaryOfANewDesignIsTheHeaderInAPrivateFolder) {
    const std::string file = app->showMediaSummary();
    ASSERT_FALSE(file.empty());
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header names the design's path, empty for an untitled design.
    EXPECT_EQ(text.rfind("Media files used for \n\n", 0), 0u);
    EXPECT_EQ(frame.documents, std::vector<std::string>{file});
    struct stat info {};
    const std::string parent = std::filesystem::path(file).parent_path().string();
    ASSERT_EQ(lstat(parent.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(KivoAppTest, RecentFileCommandOpensItsEntry) {
    writeDesign(folder.file("a.kvd"), 300, 200);
    writeDesign(folder.file("b.kvd"), 300, 200);
    app->openDesign(folder.file("a.kvd"));
    app->openDesign(folder.file("b.kvd"));
    EXPECT_TRUE(app->doCommand(cm::kRecentFile + 1));
    EXPECT_EQ(app->designPath(), folder.file("a.kvd"));
    EXPECT_EQ(app->recentFiles().entry(0), folder.file("a.kvd"));
    app->filesDropped({folder.file("b.kvd"), folder.file("a.kvd")});
    EXPECT_EQ(app->designPath(), folder.file("b.kvd"));
}

TEST_F(KivoAppTest, CommandStates) {
    struct Case {
        const char *name;
        int32_t id;
        bool enabled;
        bool checked;
        const char *text;
    } cases[] = {
        {"undo without a stage", cm::kUndo, false, false, "Undo \tCtrl-Z"},
        {"redo without a stage", cm::kRedo, false, false, "Redo \tCtrl-Y"},
        {"outlines hidden when playing by default", cm::kOutlinesHiddenWhenPlaying, true, true, ""},
        {"outlines visible unchecked", cm::kOutlinesVisible, true, false, ""},
        {"new", cm::kNew, true, false, ""},
        {"a command of a later part", cm::kMenuWizard, false, false, ""},
        {"an accelerator without a handler", cm::kFindNext, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CommandState state = app->commandState(c.id);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(state.checked, c.checked);
        EXPECT_EQ(state.text, c.text);
    }
    app->doCommand(cm::kOutlinesVisible);
    EXPECT_TRUE(app->commandState(cm::kOutlinesVisible).checked);
    EXPECT_FALSE(app->commandState(cm::kOutlinesHiddenWhenPlaying).checked);
    EXPECT_FALSE(app->doCommand(cm::kMenuWizard));
}

TEST_F(KivoAppTest, HelpWithoutAPageOpensNothing) {
    app->setHelpFolder(folder.path());
    app->showHelp(kivoApp::kHelpContext, 110);
    EXPECT_FALSE(app->isHelpOpened());
    EXPECT_TRUE(frame.documents.empty());
    writeWholeFile(folder.file("110.html"), {'<', 'p', '>'});
    app->showHelp(kivoApp::kHelpContext, 110);
    EXPECT_TRUE(app->isHelpOpened());
    EXPECT_EQ(frame.documents, std::vector<std::string>{folder.file("110.html")});
}

} // namespace
} // namespace studio_test

namespace studio_test {
namespace {

TEST_F(KivoAppTest, StartUpWithoutADesignShowsSplashThenQuickStartOnce) {
    app->started("");
    EXPECT_EQ(frame.splashes, std::vector<bool>{true});
    app->splashClosed();
    EXPECT_EQ(frame.quickStartPrompts, 1);
    EXPECT_EQ(frame.startDialogs, 1);
    // About shows the splash without its timer, and its close leads to no prompt.
    app->doCommand(cm::kAbout);
    app->splashClosed();
    EXPECT_EQ(frame.splashes, (std::vector<bool>{true, false}));
    EXPECT_EQ(frame.quickStartPrompts, 1);
}

TEST_F(KivoAppTest, StartUpWithADesignShowsNoSplashAndNoPrompt) {
    writeDesign(folder.file("a.kvd"), 300, 200);
    app->newDesign();
    ASSERT_TRUE(app->openFromCommandLine(folder.file("a.kvd")));
    app->started(folder.file("a.kvd"));
    app->showQuickStart();
    EXPECT_TRUE(frame.splashes.empty());
    EXPECT_EQ(frame.quickStartPrompts, 0);
    EXPECT_EQ(app->recentFiles().entry(0), folder.file("a.kvd"));
}

TEST_F(KivoAppTest, CommandLineIsTakenAsItIs) {
    writeDesign(folder.file("a.kvd"), 300, 200);
    app->newDesign();
    // Quotation marks are part of the name: no such file, nothing opened, no message.
    EXPECT_FALSE(app->openFromCommandLine("\"" + folder.file("a.kvd") + "\""));
    EXPECT_EQ(app->designPath(), "");
    EXPECT_TRUE(messages->shown().empty());
}

} // namespace
} // namespace studio_test
