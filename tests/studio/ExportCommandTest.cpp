// The publishing commands without windows: what is asked before an export, the exporter's
// argument vector, how each end of the exporter is answered, and the player file's road.

#include "StudioTestSupport.h"

#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "studio/CommandIds.h"
#include "studio/ExporterRunner.h"
#include "studio/PlayerExportCommand.h"
#include "studio/PlayerPublisher.h"
#include "studio/PublishingDesk.h"
#include "studio/StudioProductionManager.h"
#include "studio/SwfExportCommand.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace studio_test {
namespace {

using document_test::readWholeFile;
using document_test::writeWholeFile;
using platform::MessageResult;
using Ended = ExporterRun::Ended;

// Stands in for the exporter: keeps each argument vector and answers with a scripted end,
// writing a movie first when asked to.
class FakeExporter : public ExporterRunner {
public:
    // Records the argument vector and the wait before anything else, so a test can inspect both
    // even when the scripted end is a failure. It then returns the scripted end unchanged,
    // whatever the arguments were.
    ExporterRun run(const std::vector<std::string> &arguments, int32_t waitMs) override {
        calls.push_back(arguments);
        waits.push_back(waitMs);
        // A movie is written only for a four-element vector, as exporterArguments builds one.
        // Element 3 is the movie path, or "__preview__" in the previewer's mode. An empty
        // movieBytes stands for an exporter that leaves no movie behind.
        if (!movieBytes.empty() && arguments.size() == 4)
            std::ofstream(arguments[3], std::ios::binary) << movieBytes;
        return result;
    }
    // Defaults to a clean end: the process exited with code 0 and printed nothing. Tests overwrite
    // it per row.
    ExporterRun result{Ended::Exited, 0, ""};
    std::string movieBytes;
    // One entry per run. Tests clear it between rows, so its size counts the exporter starts of a
    // single command.
    std::vector<std::vector<std::string>> calls;
    // Never cleared, so it collects the wait of every run in the test for the final check of the
    // big table.
    std::vector<int32_t> waits;
};

// The windows' side of publishing, recorded.
class QuietDesk : public PublishingDesk {
public:
    // Ignores the data and its format, counts the put and reports success, so the player's
    // copy-to-clipboard step always goes on.
    bool putOnClipboard(const std::vector<uint8_t> &, const std::string &) override {
        ++clipboardPuts;
        return true;
    }
    // Only the caption is kept. Tests compare captions, not texts.
    void showSilenceable(const std::string &, const std::string &caption,
                         const std::string &) override {
        silenceable.push_back(caption);
    }
    // Cursor changes have no visible effect here and are dropped.
    void setWaitCursor(bool) override {}
    int clipboardPuts = 0;
    std::vector<std::string> silenceable;
};

class ExportCommandTest : public StudioFixture {
protected:
    // Wires the fake exporter and a fixed exporter path before each test, so every export command
    // reaches FakeExporter::run instead of a real process.
    ExportCommandTest() {
        app->setExporterRunner(&exporter);
        app->setExporterPath("/opt/kivo/pextor");
        // Without a player folder of the studio's the player counts as installed.
        publisher = std::make_unique<PlayerPublisher>(*app, desk, std::string());
        app->setPlayerPublisher(publisher.get());
    }
    // Runs before publisher is destroyed and before the base fixture's app, so app does not keep a
    // pointer to a freed publisher during its own teardown.
    ~ExportCommandTest() override { app->setPlayerPublisher(nullptr); }
    // A saved design with one actor, open in the studio and not modified.
    void openSaved() {
        // The design is a.kvd, so the exports beside it are a.swf, a_swf.htm, a.kvp and a_kvp.htm,
        // as the tests below expect.
        design = folder.file("a.kvd");
        writeDesign(design, 300, 200);
        ASSERT_TRUE(app->openDesign(design));
        // Drops any box shown while opening, so a test sees only the boxes of the command it runs.
        messages->clear();
    }
    // Returns an empty string when no box was shown. A find of an empty textPart then returns 0,
    // so a row expecting no box still passes the text check.
    std::string lastText() {
        return messages->shown().empty() ? std::string() : messages->shown().back().text;
    }

    FakeExporter exporter;
    QuietDesk desk;
    std::unique_ptr<PlayerPublisher> publisher;
    std::string design;
};

// All five export commands stop at the same emptiness check, each naming its own export in the
// shared text.
TEST_F(ExportCommandTest, EachCommandNamesItsExportInTheChecksMessages) {
    struct Row {
        int32_t command;
        const char *verb;
    } rows[] = {
        {cm::kExportSwf, "export to Macromedia Flash format (.SWF)"},
        {cm::kPreviewSwf, "preview using built in Flash previewer"},
        {cm::kPreviewSwfInBrowser, "preview in browser"},
        {cm::kExportPlayer, "export to Kivo Java Player format (.kvp)"},
        {cm::kPreviewPlayerInBrowser, "preview Kivo player file (.kvp) in Kivo Java player"},
    };
    // A blank production: its scene has no actor.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.verb);
        messages->clear();
        // The command stays enabled on an empty design; emptiness is reported only when the
        // command runs.
        EXPECT_TRUE(app->commandState(row.command).enabled);
        // doCommand reports the command as handled even though the export stopped at the box.
        ASSERT_TRUE(app->doCommand(row.command));
        ASSERT_EQ(messages->shown().size(), 1u);
        EXPECT_EQ(messages->shown()[0].caption, "Empty design");
        EXPECT_EQ(messages->shown()[0].text,
                  std::string("This design is empty and so you can not ") + row.verb +
                      ". It is empty because it contains no actors.\nAdd one or more actors by "
                      "using the Actor menu.");
    }
    // The check comes before both the save and the exporter: neither ran for any row.
    EXPECT_TRUE(exporter.calls.empty());
    EXPECT_EQ(frame.saved, 0);
    EXPECT_EQ(SwfExportCommand(app.get(), 7).verb(), "???");
}

// Emptiness is judged on the current scene only: another scene's actors do not let the export
// through.
TEST_F(ExportCommandTest, AnEmptyCurrentSceneStopsTheExportThoughAnotherSceneHasActors) {
    openSaved();
    StudioProductionManager &manager = app->productionManager();
    auto *empty = new Scene(manager.getProduction());
    manager.getProduction()->insertScene(empty, -1);
    manager.setCurrentScene(empty, empty->getMainLayer());
    // Clearing the changed flag keeps an "Unsaved Changes" question out of the way, so the
    // empty-design box is the only one shown.
    setSubjectChangedFlag(false);

    app->doCommand(cm::kExportSwf);
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Empty design"});
    EXPECT_TRUE(exporter.calls.empty());

    manager.setCurrentScene(manager.getProduction()->sceneAt(0),
                            manager.getProduction()->sceneAt(0)->getMainLayer());
    messages->clear();
    // A movie header is scripted so the second run, back on the first scene with its actor, can
    // finish as an export.
    exporter.movieBytes = "FWS\x05";
    app->doCommand(cm::kExportSwf);
    // Back on the scene with an actor, the same command now starts the exporter once.
    EXPECT_EQ(exporter.calls.size(), 1u);
}

TEST_F(ExportCommandTest, ANeverSavedDesignIsExportedOnlyOnceSaved) {
    struct Row {
        const char *name;
        MessageResult answer;
        // The Save As dialog's choice; empty: cancelled.
        std::string chosen;
        bool exported;
    } rows[] = {
        {"No", MessageResult::No, "", false},
        {"Yes, Save As cancelled", MessageResult::Yes, "", false},
        {"Yes, saved", MessageResult::Yes, "saved.kvd", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that newDesign does not ask about the previous row's changes.
        setSubjectChangedFlag(false);
        app->newDesign();
        Scene *scene = app->productionManager().getCurrentScene();
        // One actor passes the emptiness check, so the never-saved question is the first box.
        scene->addActor(new RectangleActor(0xFF0000, 1, 2, 30, 40), scene->getMainLayer());
        messages->clear();
        // The counters are reset per row, so each row's expectations count only its own command.
        exporter.calls.clear();
        frame.saved = 0;
        messages->scriptAnswer(row.answer);
        // Feeds the Save As dialog. An empty string makes it a cancel, as in the second row.
        frame.paths.push_back(row.chosen.empty() ? std::string() : folder.file(row.chosen));

        app->doCommand(cm::kExportSwf);
        ASSERT_FALSE(messages->shown().empty());
        EXPECT_EQ(messages->shown()[0].caption, "Design not saved to a file");
        EXPECT_EQ(messages->shown()[0].text,
                  "Your design has never been saved. It must be saved to a file before you can "
                  "export to Macromedia Flash format (.SWF).\nDo you wish to save your design "
                  "now?");
        // frame.saved counts Save As attempts after Yes, including the cancelled one. So "Yes,
        // Save As cancelled" expects 1 but starts no export.
        EXPECT_EQ(frame.saved, row.answer == MessageResult::Yes ? 1 : 0);
        ASSERT_EQ(exporter.calls.size(), row.exported ? 1u : 0u);
        if (row.exported)
            EXPECT_EQ(exporter.calls[0][2], folder.file(row.chosen));
        frame.paths.clear();
    }
}

TEST_F(ExportCommandTest, UnsavedChangesAreOfferedForSavingAndTheExportGoesOnEitherWay) {
    // Both answers lead to the export. They differ only in whether the design file is rewritten.
    for (MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
        SCOPED_TRACE(answer == MessageResult::Yes ? "Yes" : "No");
        openSaved();
        // Snapshot of the saved file, used to tell whether Yes saved over it.
        const std::vector<uint8_t> onDisk = readWholeFile(design);
        Scene *scene = app->productionManager().getCurrentScene();
        scene->addActor(new RectangleActor(0x00FF00, 5, 5, 20, 20), scene->getMainLayer());
        // Adding an actor marks the design as changed, which is what triggers the question.
        ASSERT_TRUE(getSubjectChangedFlag());
        exporter.calls.clear();
        // The scripted answer replies to the "Unsaved Changes" question that the player export
        // asks.
        messages->scriptAnswer(answer);

        app->doCommand(cm::kExportPlayer);
        ASSERT_FALSE(messages->shown().empty());
        EXPECT_EQ(messages->shown()[0].caption, "Unsaved Changes");
        EXPECT_EQ(messages->shown()[0].text,
                  "Changes have been made to your design since you last saved it.\nUnless you "
                  "save your changes now before you export to Kivo Java Player format (.kvp), "
                  "you will not see these changes.\n\nDo you wish to save your design before you "
                  "export to Kivo Java Player format (.kvp)?");
        // The player file is written either way; the design file only after Yes.
        EXPECT_TRUE(std::filesystem::exists(folder.file("a.kvp")));
        // The design bytes stay as they were exactly when the answer was No.
        EXPECT_EQ(readWholeFile(design) == onDisk, answer == MessageResult::No);
        // After Yes the save clears the changed flag; after No it stays set.
        EXPECT_EQ(getSubjectChangedFlag(), answer == MessageResult::No);
        // Removed so the next iteration's existence check proves that iteration wrote the file.
        std::filesystem::remove(folder.file("a.kvp"));
    }
}

// Argument layout: program, "-e", design, then a target. Modes 0 and 2 get the movie path beside
// the design; mode 1 gets "__preview__".
TEST_F(ExportCommandTest, TheExporterGetsEachPathAsOneWordWhateverItHolds) {
    // Spaces and both kinds of quote stay inside one vector element, with no quoting or escaping
    // added.
    const std::string path = "/home/u/my designs/say \"hi\" 'there'.kvd";
    EXPECT_EQ(SwfExportCommand::exporterArguments("/opt/k/pextor", path, 0),
              (std::vector<std::string>{"/opt/k/pextor", "-e", path,
                                        "/home/u/my designs/say \"hi\" 'there'.swf"}));
    EXPECT_EQ(SwfExportCommand::exporterArguments("/opt/k/pextor", path, 2)[3],
              "/home/u/my designs/say \"hi\" 'there'.swf");
    EXPECT_EQ(SwfExportCommand::exporterArguments("/opt/k/pextor", path, 1),
              (std::vector<std::string>{"/opt/k/pextor", "-e", path, "__preview__"}));
    // Only the file name's extension is replaced: the dot in "x.y" is left alone. A name without
    // an extension gets ".swf" appended.
    EXPECT_EQ(SwfExportCommand::moviePathFor("/d/x.y/a.kvd"), "/d/x.y/a.swf");
    EXPECT_EQ(SwfExportCommand::moviePathFor("/d/x.y/noext"), "/d/x.y/noext.swf");
}

// Without a program folder the path is empty. With one it is that folder plus "/pextor". An
// explicitly set path overrides the folder.
TEST_F(ExportCommandTest, TheExporterIsFoundBesideTheStudioUnlessNamed) {
    kivoApp other(settings);
    EXPECT_EQ(other.exporterPath(), "");
    other.setProgramFolder("/opt/kivo");
    EXPECT_EQ(other.exporterPath(), "/opt/kivo/pextor");
    other.setExporterPath("/build/exporter/pextor");
    EXPECT_EQ(other.exporterPath(), "/build/exporter/pextor");
}

TEST_F(ExportCommandTest, EachEndOfTheExporterGetsItsOwnAnswerAndNoFailureIsASuccess) {
    struct Row {
        const char *name;
        int32_t command;
        // The scripted end: how the process ended, its code (or signal), and its printed text.
        ExporterRun result;
        std::string movie; // what the "exporter" writes; empty: nothing
        bool pageBlocked;  // a folder stands where the Flash page belongs
        std::vector<std::string> captions;
        std::string textPart; // in the last message
        bool flashPage;       // the Flash page was written
        bool opened;          // the page went to the browser
    } rows[] = {
        {"export succeeded",
         cm::kExportSwf,
         {Ended::Exited, 0, ""},
         "FWS\x05",
         false,
         {"Export succeeded"},
         "Export completed in ",
         true,
         false},
        {"compressed movie",
         cm::kExportSwf,
         {Ended::Exited, 0, ""},
         "CWS\x05",
         false,
         {"Export succeeded"},
         " ms.",
         true,
         false},
        {"browser preview",
         cm::kPreviewSwfInBrowser,
         {Ended::Exited, 0, ""},
         "FWS\x05",
         false,
         {},
         "",
         true,
         true},
        {"browser preview without a page",
         cm::kPreviewSwfInBrowser,
         {Ended::Exited, 0, ""},
         "FWS\x05",
         true,
         {"Error"},
         "",
         false,
         false},
        {"success without a movie",
         cm::kExportSwf,
         {Ended::Exited, 0, "done"},
         "",
         false,
         {"Export failed"},
         "there is no movie at",
         false,
         false},
        {"not a movie",
         cm::kExportSwf,
         {Ended::Exited, 0, ""},
         "<html>",
         false,
         {"Export failed"},
         "there is no movie at",
         false,
         false},
        {"warnings listed by the exporter",
         cm::kExportSwf,
         {Ended::Exited, 2, ""},
         "",
         false,
         {},
         "",
         false,
         false},
        {"failure reported by the exporter",
         cm::kPreviewSwfInBrowser,
         {Ended::Exited, 10, ""},
         "",
         false,
         {},
         "",
         false,
         false},
        {"command line refused",
         cm::kExportSwf,
         {Ended::Exited, 1, "Incorrect parameters: Incorrect number of parameters:\n"},
         "",
         false,
         {"Export failed"},
         "(exit code 1).\n\nThe exporter said:\nIncorrect parameters",
         false,
         false},
        {"crashed",
         cm::kPreviewSwfInBrowser,
         {Ended::Signalled, 11, ""},
         "FWS\x05",
         false,
         {"Export failed"},
         "stopped unexpectedly (signal 11)",
         false,
         false},
        {"still at work without a window",
         cm::kExportSwf,
         {Ended::StillRunning, 0, ""},
         "FWS\x05",
         false,
         {"Export not finished"},
         "has not finished after 60 seconds",
         true,
         false},
        {"still at work before the browser",
         cm::kPreviewSwfInBrowser,
         {Ended::StillRunning, 0, ""},
         "FWS\x05",
         false,
         {"Export not finished"},
         "",
         true,
         false},
        // The exporter's list of warnings is up: it tells the user itself, whatever the movie.
        {"list of warnings showing",
         cm::kExportSwf,
         {Ended::ShowsWindow, 0, ""},
         "FWS\x05",
         false,
         {},
         "",
         true,
         false},
        {"list of warnings showing before the browser",
         cm::kPreviewSwfInBrowser,
         {Ended::ShowsWindow, 0, ""},
         "FWS\x05",
         false,
         {},
         "",
         true,
         false},
        {"exporter missing",
         cm::kExportSwf,
         {Ended::NotStarted, 0, "no such file"},
         "",
         false,
         {"Installation error"},
         "SWF exporter utility could not be located",
         false,
         false},
        {"preview showing",
         cm::kPreviewSwf,
         {Ended::ShowsWindow, 0, ""},
         "",
         false,
         {},
         "",
         true,
         false},
        {"preview without a display",
         cm::kPreviewSwf,
         {Ended::Exited, 4, "The previewer needs a display."},
         "",
         false,
         {"Export failed"},
         "The previewer needs a display.",
         false,
         false},
        {"preview with warnings",
         cm::kPreviewSwf,
         {Ended::Exited, 2, ""},
         "",
         false,
         {},
         "",
         false,
         false},
    };
    // One design serves every row. Each row starts from a folder without a.swf and a_swf.htm.
    openSaved();
    const std::string page = folder.file("a_swf.htm");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(folder.file("a.swf"));
        // remove_all, since a blocked row leaves a non-empty folder where the page belongs.
        std::filesystem::remove_all(page);
        if (row.pageBlocked)
            std::filesystem::create_directories(page + "/inside");
        messages->clear();
        frame.documents.clear();
        exporter.result = row.result;
        exporter.movieBytes = row.movie;

        // Examples: a movie starting "FWS" or "CWS" with exit code 0 gives "Export succeeded",
        // while "<html>" or no movie gives "Export failed". Exit codes 2 and 10 show no box at
        // all.
        app->doCommand(row.command);
        EXPECT_EQ(boxCaptions(), row.captions);
        EXPECT_NE(lastText().find(row.textPart), std::string::npos) << lastText();
        // The page is written for a finished movie, for an exporter still running, and for an
        // exporter showing its own window. It is not written for failures.
        EXPECT_EQ(std::filesystem::is_regular_file(page), row.flashPage);
        if (row.flashPage) {
            const std::vector<uint8_t> bytes = readWholeFile(page);
            // The page refers to the movie by its file name, a.swf.
            EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("a.swf"), std::string::npos);
        }
        // Only a finished browser preview hands the page to the desktop. A still-running or
        // windowed exporter writes the page but opens nothing.
        EXPECT_EQ(frame.documents,
                  row.opened ? std::vector<std::string>{page} : std::vector<std::string>{});
    }
    // Every mode waits the studio's time for the exporter, no longer.
    ASSERT_FALSE(exporter.waits.empty());
    for (int32_t waitMs : exporter.waits)
        EXPECT_EQ(waitMs, SwfExportCommand::kExportWaitMs);
}

// The movie and the page an export writes beside the design must not be the design itself, nor
// something that is not a file of their own: the exporter is not started, the user is told what
// to do, and every file stays as it was. A preview in the exporter's window writes no movie
// beside the design.
TEST_F(ExportCommandTest, ATargetThatIsNotTheExportsOwnStopsItBeforeTheExporterStarts) {
    struct Row {
        const char *name;
        const char *designName;
        int32_t command;
        // Prepares the row's folder after the design is opened and before the snapshot of its
        // entries.
        void (*make)(const std::string &folder);
        bool refused;
        std::string textPart;
        // Whether a file of the design's name stands beside the saved design (a copy of it).
        bool nameTaken = true;
    } rows[] = {
        {"design named like its movie, export", "page.swf", cm::kExportSwf,
         [](const std::string &) {}, true, "which is the design file itself"},
        {"design named like its movie, browser", "page.swf", cm::kPreviewSwfInBrowser,
         [](const std::string &) {}, true, "which is the design file itself"},
        // Saved as "page.kvd" under the name "page.swf": no file of that name is there.
        {"design named like its movie, saved under the other name only", "page.swf", cm::kExportSwf,
         [](const std::string &) {}, true, "and its movie would take the design's name", false},
        {"design named like its movie, own preview", "page.swf", cm::kPreviewSwf,
         [](const std::string &) {}, false, ""},
        {"a folder at the movie's place", "page.kvd", cm::kExportSwf,
         [](const std::string &folder) { std::filesystem::create_directory(folder + "/page.swf"); },
         true, "is a folder"},
        {"the movie's place a link to the design", "page.kvd", cm::kPreviewSwfInBrowser,
         [](const std::string &folder) {
             // A relative link target resolves against the link's own folder, so page.swf points
             // at the design page.kvd.
             std::filesystem::create_symlink("page.kvd", folder + "/page.swf");
         },
         true, "which is the design file itself"},
        // Devices through links: a fault then writes to the null device, not over it.
        {"the movie's place a link to a device", "page.kvd", cm::kExportSwf,
         [](const std::string &folder) {
             // Writing through this link would go to the null device, so a regular-file check is
             // needed to refuse it.
             std::filesystem::create_symlink("/dev/null", folder + "/page.swf");
         },
         true, "is not a regular file"},
        {"the page a link to a device", "page.kvd", cm::kPreviewSwf,
         [](const std::string &folder) {
             // kPreviewSwf writes no movie, yet the page beside the design is still checked.
             std::filesystem::create_symlink("/dev/null", folder + "/page_swf.htm");
         },
         true, "is not a regular file"},
        {"the page a link to the design", "page.kvd", cm::kPreviewSwf,
         [](const std::string &folder) {
             std::filesystem::create_symlink("page.kvd", folder + "/page_swf.htm");
         },
         true, "which is the design file itself"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh folder per row keeps one row's links and folders from affecting the next.
        document_test::TempFolder rowFolder;
        // The studio reads "page.kvd" for either name; "page.swf" is the design's copy.
        const std::string design = rowFolder.file(row.designName);
        // The design content always lives in page.kvd. It is copied to page.swf only when that
        // name differs and the row says the name is taken.
        writeDesign(rowFolder.file("page.kvd"), 300, 200);
        if (design != rowFolder.file("page.kvd") && row.nameTaken)
            std::filesystem::copy_file(rowFolder.file("page.kvd"), design);
        ASSERT_TRUE(app->openDesign(design)) << lastText();
        // The studio reports the name it was given, even when that file does not exist, as in the
        // third row.
        ASSERT_EQ(app->designPath(), design);
        row.make(rowFolder.path());
        // Entries, design bytes and page.kvd bytes are snapshotted to prove a refusal creates,
        // removes and changes nothing.
        const std::vector<std::string> before = rowFolder.entries();
        const std::vector<uint8_t> designBytes = readWholeFile(design);
        const std::vector<uint8_t> readBytes = readWholeFile(rowFolder.file("page.kvd"));
        messages->clear();
        exporter.calls.clear();
        exporter.result = {Ended::Exited, 0, ""};
        // A movie written over the design would show in its bytes.
        exporter.movieBytes = row.command == cm::kPreviewSwf ? "" : "FWS\x05";

        app->doCommand(row.command);
        // A refused row starts no exporter. The one accepted row, the previewer's own window,
        // starts it once.
        EXPECT_EQ(exporter.calls.size(), row.refused ? 0u : 1u);
        // Checked for every row, including the accepted one.
        EXPECT_EQ(readWholeFile(design), designBytes);
        EXPECT_EQ(readWholeFile(rowFolder.file("page.kvd")), readBytes);
        if (!row.refused)
            continue;
        EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Export failed"});
        EXPECT_NE(lastText().find(row.textPart), std::string::npos) << lastText();
        // With no file under the design's name, the text names both paths and avoids saying the
        // target is the design itself.
        if (!row.nameTaken) {
            EXPECT_NE(lastText().find("The design is named " + design + " and is saved as " +
                                      rowFolder.file("page.kvd")),
                      std::string::npos)
                << lastText();
            EXPECT_EQ(lastText().find("is the design file itself"), std::string::npos);
        }
        // Every refusal tells the user to save the design under another name.
        EXPECT_NE(lastText().find("the design under another name"), std::string::npos)
            << lastText();
        EXPECT_NE(lastText().find("The exporter was not started and no file was changed."),
                  std::string::npos);
        EXPECT_EQ(rowFolder.entries(), before);
        // Only the row that made the folder leaves a directory at page.swf; no other row creates
        // one.
        EXPECT_EQ(std::filesystem::is_directory(rowFolder.file("page.swf")),
                  std::string(row.name) == "a folder at the movie's place");
    }
}

TEST_F(ExportCommandTest, WithoutARunnerOrAnExporterPathTheStudioSaysTheExporterIsMissing) {
    openSaved();
    // The exporter path stays set from the fixture, so the missing runner alone leads to the
    // installation box.
    app->setExporterRunner(nullptr);
    app->doCommand(cm::kExportSwf);
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Installation error"});
}

TEST_F(ExportCommandTest, APlayerExportAnsweredNoWritesThePlayerFileOnly) {
    openSaved();
    const std::string page = folder.file("a_kvp.htm");
    // No declines the browser preview that the completion box offers, not a save.
    messages->scriptAnswer(MessageResult::No);
    app->doCommand(cm::kExportPlayer);
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Export complete"});
    EXPECT_NE(lastText().find("Would you like to preview the Kivo player animation (.kvp) in a "
                              "browser?"),
              std::string::npos);
    // rfind from position 0 tests that the text starts with this phrase.
    EXPECT_EQ(lastText().rfind("Export completed in ", 0), 0u);
    // The player it would install is a placeholder, and the user is told so.
    EXPECT_NE(lastText().find(PlayerPublisher::kPlaceholderNote), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.file("a.kvp")));
    // After No there is no page, no clipboard put and nothing handed to the desktop.
    EXPECT_FALSE(std::filesystem::exists(page));
    EXPECT_EQ(desk.clipboardPuts, 0);
    EXPECT_TRUE(frame.documents.empty());

    // Yes goes on to the pages and the browser; the preview command asks nothing.
    for (int32_t command : {cm::kExportPlayer, cm::kPreviewPlayerInBrowser}) {
        SCOPED_TRACE(command);
        messages->clear();
        frame.documents.clear();
        // Removed so that its existence afterwards proves this run wrote it.
        std::filesystem::remove(page);
        messages->scriptAnswer(MessageResult::Yes);
        const int putsBefore = desk.clipboardPuts;
        app->doCommand(command);
        // The preview command shows no box. The export command still shows its completion box,
        // answered Yes here.
        EXPECT_EQ(boxCaptions(), command == cm::kExportPlayer
                                     ? std::vector<std::string>{"Export complete"}
                                     : std::vector<std::string>{});
        EXPECT_TRUE(std::filesystem::exists(page));
        // Each run that reaches the pages puts something on the clipboard once.
        EXPECT_EQ(desk.clipboardPuts, putsBefore + 1);
        EXPECT_EQ(frame.documents, std::vector<std::string>{page});
    }
    // Player files are written by the studio itself; the exporter is not started.
    EXPECT_TRUE(exporter.calls.empty());
}

TEST_F(ExportCommandTest, APlayerFileThatCannotBeWrittenIsNotCalledExported) {
    openSaved();
    // A folder where the player file should go: the rename over it fails.
    std::filesystem::create_directory(folder.file("a.kvp"));
    // The file inside keeps the folder non-empty, so it cannot be replaced.
    std::ofstream(folder.file("a.kvp") + "/keep") << "x";
    app->doCommand(cm::kPreviewPlayerInBrowser);
    // The single box reports the write failure. No page, clipboard put or browser open follows.
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_NE(messages->shown()[0].text.find("could not be written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("a_kvp.htm")));
    EXPECT_EQ(desk.clipboardPuts, 0);
    EXPECT_TRUE(frame.documents.empty());
}

} // namespace
} // namespace studio_test
