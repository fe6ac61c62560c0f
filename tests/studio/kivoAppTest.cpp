// The studio's application logic: opening, saving, New, the recent files, the caption, the
// media summary and the commands' states, without windows.

#include "StudioTestSupport.h"

#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "studio/CommandIds.h"
#include "studio/CommandTable.h"
#include "studio/DesktopTargetPolicy.h"
#include "studio/StudioProductionManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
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

// "Save file before closing?" answered No gives the edits up only when another design really
// takes the design's place: every way to a design that then fails or is cancelled leaves the
// design, its path and its modified mark, and leaving asks again.
TEST_F(KivoAppTest, NoToTheSaveQuestionKeepsTheModifiedMarkUntilTheDesignIsReplaced) {
    app->setProgramFolder(folder.file("program")); // no tutorial design there
    const std::string notADesign = folder.file("notes.kvd");
    writeWholeFile(notADesign, {'h', 'e', 'l', 'l', 'o'});
    // Second in the recent list once a.kvd is opened, and then deleted.
    writeDesign(folder.file("gone.kvd"), 300, 200);
    ASSERT_TRUE(app->openDesign(folder.file("gone.kvd")));
    std::filesystem::remove(folder.file("gone.kvd"));
    const struct {
        const char *name;
        std::function<void()> run;
    } rows[] = {
        {"open cancelled",
         [&] {
             frame.paths = {""};
             app->fileOpen();
         }},
        {"open of a missing file",
         [&] {
             frame.paths = {folder.file("gone.kvd")};
             app->fileOpen();
         }},
        {"open of a file that is no design",
         [&] {
             frame.paths = {notADesign};
             app->fileOpen();
         }},
        {"a recent design that is gone", [&] { app->doCommand(cm::kRecentFile + 1); }},
        {"a dropped file that is no design", [&] { app->filesDropped({notADesign}); }},
        {"the tutorial without its design", [&] { app->doCommand(cm::kTutorial); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        openSaved("a.kvd");
        Production *before = production();
        setSubjectChangedFlag(true);
        messages->clear();
        messages->scriptAnswer(MessageResult::No);
        row.run();
        ASSERT_FALSE(messages->shown().empty());
        EXPECT_EQ(messages->shown()[0].text, "Save file before closing?");
        EXPECT_EQ(production(), before);
        EXPECT_EQ(app->designPath(), folder.file("a.kvd"));
        EXPECT_TRUE(getSubjectChangedFlag());
        messages->clear();
        messages->scriptAnswer(MessageResult::Cancel);
        EXPECT_FALSE(app->canClose()) << "leaving asks again";
        EXPECT_EQ(messages->shown().size(), 1u);
    }
    setSubjectChangedFlag(false);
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

// A new design starts at time 0 as an opened one does, whatever time the old one was played
// or dragged to.
TEST_F(KivoAppTest, ANewDesignStartsAtTimeZero) {
    openSaved("a.kvd");
    app->productionManager().setCurrentTime(4645);
    ASSERT_GT(app->productionManager().getCurrentTime(), 0);
    app->newDesign();
    EXPECT_EQ(app->productionManager().getCurrentTime(), 0);
    // A read that fails on a corrupt graph leaves a blank design, also at 0.
    openSaved("a.kvd");
    app->productionManager().setCurrentTime(4645);
    std::vector<uint8_t> bytes = readWholeFile(folder.file("a.kvd"));
    bytes.resize(bytes.size() / 2);
    writeWholeFile(folder.file("half.kvd"), bytes);
    EXPECT_FALSE(app->openDesign(folder.file("half.kvd")));
    EXPECT_EQ(app->designPath(), "");
    EXPECT_EQ(app->productionManager().getCurrentTime(), 0);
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
    EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(app->designPath(), folder.file("my designs/design.kvd"));
    EXPECT_TRUE(std::filesystem::exists(folder.file("my designs/design.kvd")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("my design.kvd")));
    EXPECT_EQ(app->recentFiles().entry(0), folder.file("my designs/design.kvd"));
}

TEST_F(KivoAppTest, AFailedSaveAsKeepsThePreviousPathInTheAppAndTheProductionManager) {
    frame.paths = {folder.file("first.kvd")};
    app->fileSaveAs();
    ASSERT_EQ(app->designPath(), folder.file("first.kvd"));
    // A "folder" that is a file: the save fails.
    std::ofstream(folder.file("blocker")) << "x";
    frame.paths = {folder.file("blocker/second.kvd")};
    app->fileSaveAs();
    EXPECT_FALSE(std::filesystem::is_directory(folder.file("blocker")));
    EXPECT_EQ(app->designPath(), folder.file("first.kvd"));
    EXPECT_EQ(app->productionManager().getFilePath(), folder.file("first.kvd"));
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
    // The desktop may open it: the studio wrote it.
    EXPECT_EQ(DesktopTargetPolicy::studio().targetFor(file),
              std::filesystem::canonical(file).string());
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

// Help for a menu command without a page of its own opens the contents at the command's anchor;
// a page of its own wins; without the contents page the box names it.
TEST_F(KivoAppTest, HelpForACommandWithoutItsOwnPageOpensTheContentsAtItsAnchor) {
    app->setHelpFolder(folder.path());
    app->showHelp(kivoApp::kHelpContext, cm::kNewRectangle);
    EXPECT_FALSE(app->isHelpOpened());
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_NE(messages->shown()[0].text.find(folder.file("index.html")), std::string::npos)
        << messages->shown()[0].text;
    EXPECT_TRUE(frame.documents.empty());

    messages->clear();
    writeWholeFile(folder.file("index.html"), {'<', 'p', '>'});
    app->showHelp(kivoApp::kHelpContext, cm::kNewRectangle);
    EXPECT_TRUE(app->isHelpOpened());
    EXPECT_TRUE(messages->shown().empty());
    const std::string address = DesktopTargetPolicy::fileAddress(folder.file("index.html")) + "#c" +
                                std::to_string(cm::kNewRectangle);
    EXPECT_EQ(frame.documents, std::vector<std::string>{address});
    // The desktop is handed the address with its anchor.
    EXPECT_EQ(DesktopTargetPolicy::studio().targetFor(address),
              DesktopTargetPolicy::fileAddress(
                  std::filesystem::canonical(folder.file("index.html")).string()) +
                  "#c" + std::to_string(cm::kNewRectangle));

    const std::string own = folder.file(std::to_string(cm::kNewRectangle) + ".html");
    writeWholeFile(own, {'<', 'p', '>'});
    app->showHelp(kivoApp::kHelpContext, cm::kNewRectangle);
    EXPECT_EQ(frame.documents.back(), own);
}

// Every help file the studio opens itself (a help page, the exporters' features page, the
// tutorial's design and page) is named in a message box when it is missing; one that is there
// opens without a box.
TEST_F(KivoAppTest, AMissingHelpFileIsReportedInABoxNamingIt) {
    app->setHelpFolder(folder.file("help"));
    app->setProgramFolder(folder.path());
    std::filesystem::create_directories(folder.file("help"));
    const struct {
        const char *name;
        std::function<void()> run;
        std::vector<std::string> missing;
    } rows[] = {
        {"a dialog's help page",
         [&] { app->showHelp(kivoApp::kHelpContext, 118); },
         {folder.file("help/118.html")}},
        {"the contents",
         [&] { app->doCommand(cm::kHelpContents); },
         {folder.file("help/index.html")}},
        {"the features page",
         [&] { app->doCommand(cm::kFeaturesPage); },
         {folder.file("help/features.html")}},
        {"the tutorial's design and page",
         [&] { app->doCommand(cm::kTutorial); },
         {folder.file("kivotimes.kvd"), folder.file("help/tutorial.html")}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        messages->clear();
        row.run();
        ASSERT_EQ(messages->shown().size(), row.missing.size());
        for (size_t n = 0; n < row.missing.size(); ++n) {
            EXPECT_NE(messages->shown()[n].text.find(row.missing[n]), std::string::npos)
                << messages->shown()[n].text;
            EXPECT_EQ(messages->shown()[n].icon, platform::MessageIcon::Warning);
        }
        EXPECT_TRUE(frame.documents.empty());
        EXPECT_FALSE(app->isHelpOpened());
    }

    // Present, they open without a word.
    messages->clear();
    writeWholeFile(folder.file("help/features.html"), {'<', 'p', '>'});
    writeWholeFile(folder.file("help/tutorial.html"), {'<', 'p', '>'});
    writeDesign(folder.file("kivotimes.kvd"), 300, 200);
    app->doCommand(cm::kFeaturesPage);
    app->doCommand(cm::kTutorial);
    EXPECT_TRUE(messages->shown().empty());
    EXPECT_EQ(frame.documents, (std::vector<std::string>{folder.file("help/features.html"),
                                                         folder.file("help/tutorial.html")}));
    EXPECT_EQ(app->designPath(), folder.file("kivotimes.kvd"));
    EXPECT_TRUE(app->isHelpOpened());

    // Without the program's folder nothing is looked up beside the design: the box says why.
    messages->clear();
    app->setHelpFolder("");
    writeWholeFile(folder.file("index.html"), {'<', 'p', '>'});
    app->doCommand(cm::kHelpContents);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_NE(messages->shown()[0].text.find("folder of the program"), std::string::npos);
    EXPECT_EQ(frame.documents.size(), 2u);
}

// The four web pages of the Help menu open the address kept for each in section "Web" of the
// settings; one without an address is disabled and its hint says where to put one; an address
// the desktop may not open is refused with a box.
TEST_F(KivoAppTest, TheHelpMenusWebPagesOpenTheAddressesOfTheSettings) {
    MemorySettings web;
    web.write("Web", "forum", " https://forum.example.org/kivo ");
    web.write("Web", "faq", "javascript:alert(1)");
    kivoApp studio(web);
    studio.setFrame(&frame);
    const struct {
        int32_t id;
        const char *key;
        bool enabled;
    } rows[] = {
        {cm::kForumPage, "forum", true},
        {cm::kSupportPage, "support", false},
        {cm::kHomePage, "home", false},
        {cm::kFaqPage, "faq", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_STREQ(kivoApp::webPageKey(row.id), row.key);
        EXPECT_EQ(studio.commandState(row.id).enabled, row.enabled);
        const std::string hint = studio.commandHint(row.id);
        // A disabled entry says why beside itself: its status-bar hint cannot show.
        EXPECT_EQ(studio.commandState(row.id).disabledHint, row.enabled ? "" : hint);
        if (row.enabled) {
            EXPECT_EQ(hint, CommandTable::hint(row.id));
        } else {
            EXPECT_NE(hint.find(std::string(row.key) + "=<address>"), std::string::npos) << hint;
            EXPECT_NE(hint.find("[Web]"), std::string::npos) << hint;
            EXPECT_NE(hint.find("kivo.ini"), std::string::npos) << hint;
        }
    }
    EXPECT_EQ(studio.commandHint(cm::kNew), CommandTable::hint(cm::kNew));
    EXPECT_EQ(kivoApp::webPageKey(cm::kFeaturesPage), nullptr);

    studio.doCommand(cm::kForumPage);
    EXPECT_EQ(frame.documents, std::vector<std::string>{"https://forum.example.org/kivo"});
    EXPECT_TRUE(messages->shown().empty());
    studio.doCommand(cm::kFaqPage);
    EXPECT_EQ(frame.documents.size(), 1u);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_NE(messages->shown()[0].text.find("javascript:alert(1)"), std::string::npos);
    studio.setFrame(nullptr);
}

platform::AppMessage keyMessage(platform::AppMessage::Kind kind, int32_t key, bool shift = false) {
    platform::AppMessage message;
    message.kind = kind;
    message.key.keyCode = key;
    message.key.flags = shift ? platform::kKeyShift : 0;
    return message;
}

platform::AppMessage commandMessage(int32_t id) {
    platform::AppMessage message;
    message.kind = platform::AppMessage::Kind::Command;
    message.id = id;
    return message;
}

// F1 shows the contents; Shift+F1 turns the next command into its help topic, with the
// question-mark cursor meanwhile; Esc leaves; F1 in a menu chooses the highlighted entry for help.
TEST_F(KivoAppTest, ContextHelpShowsACommandsTopicInsteadOfRunningIt) {
    using Kind = platform::AppMessage::Kind;
    app->setHelpFolder(folder.path());
    for (const char *page : {"index.html", "25005.html", "24331.html"})
        writeWholeFile(folder.file(page), {'<', 'p', '>'});
    const platform::AppMessage move = [] {
        platform::AppMessage m;
        m.kind = Kind::MouseMove;
        return m;
    }();

    // F1: the contents, once however long the key repeats; the Help menu's flag is untouched.
    EXPECT_TRUE(app->processAppMessage(keyMessage(Kind::KeyDown, platform::kKeyF1)));
    EXPECT_TRUE(app->processAppMessage(keyMessage(Kind::KeyDown, platform::kKeyF1)));
    EXPECT_EQ(frame.documents, std::vector<std::string>{folder.file("index.html")});
    EXPECT_FALSE(app->isHelpOpened());
    // A command while F1 is held shows its topic; once released, commands run again.
    EXPECT_TRUE(app->processAppMessage(commandMessage(cm::kNew)));
    EXPECT_EQ(frame.documents.back(), folder.file("24331.html"));
    EXPECT_FALSE(app->processAppMessage(keyMessage(Kind::KeyUp, platform::kKeyF1)));
    EXPECT_FALSE(app->processAppMessage(commandMessage(cm::kNew)));
    // A key released in another window does not leave F1 held.
    app->processAppMessage(keyMessage(Kind::KeyDown, platform::kKeyF1));
    platform::AppMessage away;
    away.kind = Kind::Deactivated;
    app->processAppMessage(away);
    EXPECT_FALSE(app->processAppMessage(commandMessage(cm::kNew)));

    // Outside help mode moves, Esc and commands go on untouched.
    frame.documents.clear();
    EXPECT_FALSE(app->processAppMessage(move));
    EXPECT_FALSE(app->processAppMessage(keyMessage(Kind::KeyDown, platform::kKeyEscape)));

    // Shift+F1, then a command: its topic, not the command; help mode over.
    EXPECT_TRUE(app->processAppMessage(keyMessage(Kind::KeyDown, platform::kKeyF1, true)));
    EXPECT_TRUE(app->isInHelpMode());
    EXPECT_TRUE(frame.helpCursor);
    EXPECT_TRUE(app->processAppMessage(move));
    EXPECT_TRUE(app->processAppMessage(commandMessage(cm::kNewRectangle)));
    EXPECT_FALSE(app->isInHelpMode());
    EXPECT_FALSE(frame.helpCursor);
    EXPECT_EQ(frame.documents, std::vector<std::string>{folder.file("25005.html")});
    EXPECT_FALSE(app->isHelpOpened());

    // Esc leaves help mode.
    app->processAppMessage(keyMessage(Kind::KeyDown, platform::kKeyF1, true));
    EXPECT_TRUE(app->processAppMessage(keyMessage(Kind::KeyDown, platform::kKeyEscape)));
    EXPECT_FALSE(app->isInHelpMode());
    EXPECT_FALSE(frame.helpCursor);
    EXPECT_FALSE(app->processAppMessage(commandMessage(cm::kNewRectangle)));

    // F1 in an open menu: help mode, and the highlighted entry is chosen.
    EXPECT_FALSE(app->processAppMessage(keyMessage(Kind::MenuKey, platform::kKeyEscape)));
    EXPECT_TRUE(app->processAppMessage(keyMessage(Kind::MenuKey, platform::kKeyF1)));
    EXPECT_TRUE(app->isInHelpMode());
    EXPECT_EQ(frame.menuChoices, 1);
    // A command without a page of its own opens the contents at its anchor.
    EXPECT_TRUE(app->processAppMessage(commandMessage(cm::kSaveAs)));
    ASSERT_EQ(frame.documents.size(), 2u);
    EXPECT_EQ(frame.documents.back(), DesktopTargetPolicy::fileAddress(folder.file("index.html")) +
                                          "#c" + std::to_string(cm::kSaveAs));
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

// A command-line name part with '*' or '?' is a pattern: the first matching file by name is
// opened under the folder as written; folders and non-matching names are passed over.
TEST_F(KivoAppTest, ACommandLinePatternOpensTheFirstMatchingFile) {
    for (const char *name : {"b.kvd", "a2.kvd", "a10.kvd", "c.txt"})
        writeDesign(folder.file(name), 300, 200);
    std::filesystem::create_directories(folder.file("a0.kvd"));
    const struct {
        std::string argument;
        std::string found;
    } rows[] = {
        {folder.file("a*.kvd"), folder.file("a10.kvd")},
        {folder.file("?.kvd"), folder.file("b.kvd")},
        {folder.file("a?.kvd"), folder.file("a2.kvd")},
        {folder.file("*"), folder.file("a10.kvd")},
        {folder.file("b.kvd"), folder.file("b.kvd")},
        {folder.file("z*.kvd"), ""},
        {folder.file("a.kvd"), ""},
        {folder.file("*.KVD"), ""},
        {folder.path() + "/../" + std::filesystem::path(folder.path()).filename().string() + "/b*",
         folder.path() + "/../" + std::filesystem::path(folder.path()).filename().string() +
             "/b.kvd"},
        {"", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.argument);
        EXPECT_EQ(kivoApp::findCommandLineFile(row.argument), row.found);
    }
    // Only the name part is a pattern.
    EXPECT_EQ(kivoApp::findCommandLineFile(folder.path() + "*/b.kvd"), "");

    app->newDesign();
    ASSERT_TRUE(app->openFromCommandLine(folder.file("a*.kvd")));
    EXPECT_EQ(app->designPath(), folder.file("a10.kvd"));
    EXPECT_TRUE(messages->shown().empty());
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
