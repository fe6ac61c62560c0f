// pextor's command line: how a text splits into words, the exit codes and messages of the
// command lines that are refused, and the exit code of an export.

#include "DriverTestSupport.h"

#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// One word-splitting case: the expected count and up to the first three words, which are all the
// test compares.
struct SplitCase {
    const char *name;
    std::string text;
    int count;
    std::array<std::string, 3> words;
};

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, SplitsOnBlanksAndKeepsQuotedBlanks) {
    const SplitCase &c = GetParam();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(splitCommandLine(c.text), c.count);
    // Only words that exist are compared, at most three; std::max keeps a negative count from
    // turning into a huge size_t.
    for (size_t i = 0; i < 3 && i < size_t(std::max(c.count, 0)); ++i)
        EXPECT_EQ(pextorState().commandWords[i], c.words[i]) << "word " << i;
}

// A quote toggles quoting without ending the word, so text on both sides of a quoted part joins
// it. An empty pair of quotes still makes a word, and a quote left open takes the rest of the
// line, blanks included. Tabs split words as spaces do.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitCommandLineTest,
    ::testing::Values(
        SplitCase{"quoted paths",
                  R"(-e "/my designs/a.kvd" "/out dir/a.swf")",
                  3,
                  {"-e", "/my designs/a.kvd", "/out dir/a.swf"}},
        SplitCase{"plain words", "-e a.kvd b.swf", 3, {"-e", "a.kvd", "b.swf"}},
        SplitCase{"fourth word", "-e a b c", 4, {"-e", "a", "b"}},
        SplitCase{"blanks only", " \t  ", 0, {}},
        SplitCase{"quotes inside a word", "-e\tx\"a b\"c  d", 3, {"-e", "xa bc", "d"}},
        SplitCase{"empty quoted word", R"(-e "" x)", 3, {"-e", "", "x"}},
        SplitCase{"open quote runs to the end", R"(-e "a  b)", 2, {"-e", "a  b"}},
        SplitCase{"leading and trailing blanks", "  -e  a  b  ", 3, {"-e", "a", "b"}}),
    test_names::ByName());

TEST(SplitCommandLine, LongWordsAreKeptWhole) {
    // A 700-character word checks that splitting puts no fixed limit on word length.
    const std::string longPath(700, 'p');
    EXPECT_EQ(splitCommandLine("-e " + longPath + " out.swf"), 3);
    EXPECT_EQ(pextorState().commandWords[1], longPath);
}

class RefusedCommandLineTest : public ::testing::Test {
protected:
    // Records the message boxes the driver shows, so the tests can check their caption, text and
    // icon.
    platform::ScopedRecordingMessages messages;

    // Every refused command line must show exactly one usage box with no icon.
    void expectUsageShown() {
        ASSERT_EQ(messages->shown().size(), 1u);
        EXPECT_EQ(messages->shown()[0].caption, "Incorrect parameters");
        EXPECT_EQ(messages->shown()[0].text, kUsageText);
        EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::None);
    }
};

TEST_F(RefusedCommandLineTest, AnEmptyCommandLineExitsWithOneSilently) {
    // An empty command line or an empty argument list exits with 1 and shows nothing, unlike a
    // line of blanks below, which shows the usage.
    EXPECT_EQ(runFromCommandLine(""), 1);
    EXPECT_EQ(runFromArguments({}), 1);
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(RefusedCommandLineTest, WrongWordsShowTheUsageAndExitWithOne) {
    // These are refused: a capital E, a fourth word, blanks only, a missing movie path, and a
    // slash in place of the dash.
    const char *const texts[] = {"-E a.kvd b.swf", "-e a.kvd b.swf c", "   ", "-e a.kvd",
                                 "/e a.kvd b.swf"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        // Clearing the recorded messages for each text keeps each check to one box.
        messages->clear();
        EXPECT_EQ(runFromCommandLine(text), 1);
        expectUsageShown();
    }
}

TEST_F(RefusedCommandLineTest, WrongArgumentsShowTheUsageAndExitWithOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"-E", "a.kvd", "b.swf"}, {"-e", "a.kvd", "b.swf", "c"}, {"-e", "a.kvd"}, {"   "}};
    for (const auto &arguments : cases) {
        SCOPED_TRACE(arguments.size());
        messages->clear();
        EXPECT_EQ(runFromArguments(arguments), 1);
        expectUsageShown();
    }
}

TEST_F(RefusedCommandLineTest, APreviewNeedsTheWindowedBuild) {
    std::ostringstream listing;
    StderrPextorWindow window(listing);
    setPextorWindow(&window);
    // __preview__ in place of the movie path asks for a preview, and this build answers with
    // kExitPreviewUnavailable after setting previewMode.
    const int fromText = runFromCommandLine("-e design.kvd __preview__");
    const int fromArguments = runFromArguments({"-e", "design.kvd", "__preview__"});
    setPextorWindow(nullptr);
    EXPECT_EQ(fromText, StderrPextorWindow::kExitPreviewUnavailable);
    EXPECT_EQ(fromArguments, StderrPextorWindow::kExitPreviewUnavailable);
    EXPECT_TRUE(pextorState().previewMode);
    // Two runs show one message each, and the stderr window's listing stays empty, so the refusal
    // goes only through the message box.
    ASSERT_EQ(messages->shown().size(), 2u);
    EXPECT_EQ(messages->shown()[0].text, StderrPextorWindow::kPreviewUnavailableText);
    EXPECT_EQ(messages->shown()[0].caption, "Kivo Flash Previewer");
    EXPECT_TRUE(listing.str().empty());
}

// The exit code tells a caller that waits for pextor how the export went, also after the window
// listed the warnings.
TEST(ExportExitCode, IsZeroOnlyForAMovieWrittenWithoutWarnings) {
    using driver_test::fillWithShapes;
    using driver_test::saveDesign;
    // The exit code is a set of flags: a movie that cannot be written adds only kExportWarnings,
    // while a missing or corrupt design adds kExportFailed as well.
    const struct {
        const char *row;
        const char *design;
        const char *movie;
        int exitCode;
    } rows[] = {
        {"clean export", "shapes.kvd", "shapes.swf", 0},
        {"movie cannot be written", "shapes.kvd", "no such folder/shapes.swf",
         int(kExportWarnings)},
        {"design missing", "missing.kvd", "missing.swf", int(kExportWarnings | kExportFailed)},
        {"design corrupt", "corrupt.kvd", "corrupt.swf", int(kExportWarnings | kExportFailed)},
    };
    driver_test::ScratchFolder folder;
    platform::ScopedRecordingMessages messages;
    std::ostringstream listing;
    StderrPextorWindow window(listing);
    setPextorWindow(&window);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        // A fresh manager for each row, plus a rewritten shapes.kvd and corrupt.kvd, gives every
        // row the same starting files.
        SwfProductionManager manager;
        saveDesign(folder.file("shapes.kvd"), fillWithShapes);
        { std::ofstream(folder.file("corrupt.kvd"), std::ios::binary) << "not a design\x01\x02"; }
        // Resets the driver state so flags left by the previous row do not carry over.
        pextorState() = PextorState();
        EXPECT_EQ(runFromArguments({"-e", folder.file(row.design), folder.file(row.movie)}),
                  row.exitCode);
        // Only a clean export leaves a movie file behind, so the unwritable, missing and corrupt
        // rows must produce none.
        EXPECT_EQ(driver_test::fileExists(folder.file(row.movie)), row.exitCode == 0)
            << "a movie only for a clean export";
    }
    // Detaching the window after the loop keeps later tests from writing into this stream.
    setPextorWindow(nullptr);
}

} // namespace
