// Whole exports: a saved design of rectangles and ellipses in, a movie out; the result flags,
// the warnings file and the window's listing; and once through the built pextor program.

#include "DriverTestSupport.h"

#include "document/actions/ActionScript.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace driver_test {
namespace {

// The standard SWF tag codes for the DoAction and PlaceObject2 records these tests read back from
// the movies.
constexpr uint16_t kDoAction = 12;
constexpr uint16_t kPlaceObject2 = 26;

// What the warnings file puts after each warning, the last one included; the expected file
// contents below are built as each message followed by this.
const std::string kCrLf2 = "\r\n\r\n";

// A production manager whose export records a warning (and optionally throws) once the main
// timeline is built, standing in for an exporter that meets a problem.
class TroubledManager : public SwfProductionManager {
public:
    // When set, the export throws once the warning is recorded. The warnings file then shows what
    // is listed when an exception follows warnings already gathered.
    bool throwAfterWarning = false;
    // The base builds the real main timeline first, so the warning is added to an otherwise
    // complete export.
    void buildMainTimeline() override {
        SwfProductionManager::buildMainTimeline();
        addWarning("An element could not be exported.\n");
        if (throwAfterWarning)
            throw std::runtime_error("deep in an exporter");
    }
};

class ExportDriverTest : public PextorRunFixture {
protected:
    // Where these tests find the export's list of warnings: the scratch folder that also holds the
    // design. Its absence means nothing was listed.
    std::string warningsFile() const { return folder.file("swf_export_warnings.txt"); }

    // The main-timeline PlaceObject2 of the scene sprite named "s" + index, and the sprite.
    static const swfread::Tag *sceneSprite(const swfread::Movie &movie, int index) {
        // Takes the first main-timeline placement whose name matches and that places a character.
        // It returns null when none does, and callers assert on that. The depth check only records
        // a failure; it does not stop the search.
        for (const swfread::Tag *tag : tagsWithCode(movie.tags, kPlaceObject2)) {
            const swfread::PlaceObject2 place = swfread::decodePlaceObject2(*tag);
            // The index 0 gives "s0". A placement without a name or without a character id never
            // matches.
            if (place.name == "s" + std::to_string(index) && place.characterId) {
                EXPECT_EQ(place.depth, 2);
                return findSprite(movie, *place.characterId);
            }
        }
        return nullptr;
    }
};

TEST_F(ExportDriverTest, ADesignOfShapesBecomesAMovieWithoutWarnings) {
    SwfProductionManager manager;
    const std::string design = folder.file("shapes.kvd");
    saveDesign(design, fillWithShapes);
    const std::string movieFile = folder.file("shapes.swf");

    // 0 means neither the failure nor the warnings flag is set.
    EXPECT_EQ(exportDesignToSwf(design, movieFile), 0u);
    EXPECT_EQ(pextorState().exportResult, 0u);
    EXPECT_EQ(manager.warningCount(), 0)
        << (manager.warningCount() ? manager.getWarnings()[0] : "");
    EXPECT_FALSE(fileExists(warningsFile()));
    // The size that fillWithShapes gives the player, in pixels.
    EXPECT_EQ(pextorState().movieWidth, 500);
    EXPECT_EQ(pextorState().movieHeight, 260);

    const swfread::Movie movie = swfread::readMovie(readFile(movieFile));
    EXPECT_EQ(movie.signature, "FWS");
    EXPECT_EQ(movie.version, 5);
    // The frame rectangle is in twips, 20 to a pixel: 500 × 20 = 10000 and 260 × 20 = 5200.
    EXPECT_EQ(movie.frame.xMax, 10000);
    EXPECT_EQ(movie.frame.yMax, 5200);
    // The rate is 8.8 fixed point: 25 frames a second, a 40 ms period.
    EXPECT_EQ(movie.rate, 25 << 8);
    EXPECT_EQ(movie.frameCount, 8); // six fixed frames, two for the one scene
    const std::vector<std::pair<int, std::string>> labels = {
        {4, "loading"}, {6, "mainplay"}, {7, "sf0"}};
    EXPECT_EQ(frameLabels(movie.tags), labels);

    // The scene lasts 10000 ms: frames at 0, 40, ... 10040.
    const swfread::Tag *scene = sceneSprite(movie, 0);
    ASSERT_NE(scene, nullptr);
    // From 0 to 10040 in steps of 40 there are 251 periods, which gives 252 frames. The last frame
    // is the first one past the 10000 ms end.
    EXPECT_EQ(scene->spriteFrameCount, 252);
    // Its main layer is its first child, a sprite named "l1" holding the three shapes.
    const swfread::Tag *layer = nullptr;
    // There is no break, so if several placements were named "l1" the last one would win.
    for (const swfread::Tag *tag : tagsWithCode(scene->spriteTags, kPlaceObject2)) {
        const swfread::PlaceObject2 place = swfread::decodePlaceObject2(*tag);
        if (place.name == "l1" && place.characterId)
            layer = findSprite(movie, *place.characterId);
    }
    ASSERT_NE(layer, nullptr);
    std::vector<uint16_t> depths;
    for (const swfread::Tag *tag : tagsWithCode(layer->spriteTags, kPlaceObject2)) {
        const swfread::PlaceObject2 place = swfread::decodePlaceObject2(*tag);
        // Only new placements are counted; moves of an existing depth are skipped, so each shape
        // appears once. Here that is three shapes, at depths 1, 2 and 3.
        if (!place.move)
            depths.push_back(place.depth);
    }
    EXPECT_EQ(depths, (std::vector<uint16_t>{1, 2, 3}));
}

TEST_F(ExportDriverTest, TheSameDesignGivesTheSameBytes) {
    SwfProductionManager manager;
    const std::string design = folder.file("shapes.kvd");
    saveDesign(design, fillWithShapes);
    ASSERT_EQ(exportDesignToSwf(design, folder.file("a.swf")), 0u);
    // Drops the production the first export left, so the second export opens the design just as
    // the first did.
    manager.setProduction(nullptr);
    ASSERT_EQ(exportDesignToSwf(design, folder.file("b.swf")), 0u);
    EXPECT_EQ(readFile(folder.file("a.swf")), readFile(folder.file("b.swf")));
}

// The interval and duration are in milliseconds. The rate and frame count are what the movie
// should show for them.
struct DurationCase {
    int32_t interval;
    int32_t duration;
    uint16_t rate;
    uint16_t frames;
};

class SceneLengthTest : public ExportDriverTest,
                        public ::testing::WithParamInterface<DurationCase> {};

// A frame falls at each multiple of the interval, up to the first that is strictly past the
// duration. With 1000 ms and 2000 ms that gives 0, 1000, 2000 and 3000, so 4 frames. With 40 ms
// and 0 ms it gives 0 and 40, so 2 frames.
TEST_P(SceneLengthTest, ASceneGetsOneFramePerPeriodUpToTheFirstBeyondItsEnd) {
    const DurationCase &c = GetParam();
    SCOPED_TRACE(c.duration);
    SwfProductionManager manager;
    const std::string design = folder.file("timed.kvd");
    saveDesign(design, [&c](Production &production) {
        fillWithShapes(production);
        // The cast narrows the interval to the type the scene takes; every case here fits.
        production.sceneAt(0)->setFrameInterval(static_cast<uint16_t>(c.interval));
        production.sceneAt(0)->setDuration(c.duration);
    });
    ASSERT_EQ(exportDesignToSwf(design, folder.file("timed.swf")), 0u);
    const swfread::Movie movie = swfread::readMovie(readFile(folder.file("timed.swf")));
    // The interval becomes a whole rate in frames a second: 1000/70 ≈ 14.3 gives 14.
    EXPECT_EQ(movie.rate, c.rate << 8);
    const swfread::Tag *scene = sceneSprite(movie, 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->spriteFrameCount, c.frames);
}

// Each case is named from its interval and duration, such as "interval70_duration142". Test names
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Durations, SceneLengthTest,
                         ::testing::Values(DurationCase{40, 0, 25, 2}, DurationCase{40, 100, 25, 4},
                                           DurationCase{1000, 2000, 1, 4},
                                           DurationCase{70, 142, 14, 4}),
                         [](const auto &info) {
                             return "interval" + std::to_string(info.param.interval) + "_duration" +
                                    std::to_string(info.param.duration);
                         });

// The action tokens of every DoAction of a timeline, in order.
std::vector<std::string> actionsOf(const std::vector<swfread::Tag> &tags) {
    // Joins the tokens of every DoAction of the timeline, in tag order. A timeline without actions
    // gives an empty list.
    std::vector<std::string> tokens;
    for (const swfread::Tag *tag : tagsWithCode(tags, kDoAction)) {
        const std::vector<std::string> more = describe(swfread::decodeDoAction(*tag));
        tokens.insert(tokens.end(), more.begin(), more.end());
    }
    return tokens;
}

bool contains(const std::vector<std::string> &tokens, const std::string &token) {
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

TEST_F(ExportDriverTest, AnUnsupportedActorsLinkStaysInItsFrameAndLeavesTheSceneEndAlone) {
    SwfProductionManager manager;
    const std::string design = folder.file("links.kvd");
    saveDesign(design, [](Production &production) {
        fillWithShapes(production);
        Scene *scene = production.sceneAt(0);
        scene->setDuration(200);
        // A plain actor is exported as the red outline.
        auto *odd = new Actor(30, 40, 60, 20);
        scene->getMainLayer()->appendChild(odd);
        // The link is the start-of-scene script of the plain actor, which the export replaces with
        // an outline.
        auto *link = new ActionScript(ActionKind::GoToUrl);
        link->setUrl("http://example.org/");
        link->setTarget(odd);
        odd->addScript(TriggerEvent::StartOfScene, link);
        // A scene end action that leads on to the next scene; its exported actions are what the
        // sceneEnd check looks for.
        auto *next = new ActionScript(ActionKind::NextScene);
        next->setTarget(scene);
        scene->setEndAction(next);
    });
    // The outline raises one warning, so only the warnings flag is set. The movie is still written
    // and can be read below.
    ASSERT_EQ(exportDesignToSwf(design, folder.file("links.swf")), kExportWarnings);
    ASSERT_EQ(manager.warningCount(), 1); // the red outline's
    const swfread::Movie movie = swfread::readMovie(readFile(folder.file("links.swf")));
    const swfread::Tag *scene = sceneSprite(movie, 0);
    ASSERT_NE(scene, nullptr);
    const swfread::Tag *layer = nullptr;
    for (const swfread::Tag *tag : tagsWithCode(scene->spriteTags, kPlaceObject2)) {
        const swfread::PlaceObject2 place = swfread::decodePlaceObject2(*tag);
        if (place.name == "l1" && place.characterId)
            layer = findSprite(movie, *place.characterId);
    }
    ASSERT_NE(layer, nullptr);
    // The layer sprite's frames carry the link's getUrl.
    EXPECT_TRUE(contains(actionsOf(layer->spriteTags), "getUrl:http://example.org/|"))
        << "the link plays in the frame that made it";
    // Only the scene sprite's own frames are read here, where its end action lives; the layer
    // sprite's actions are not part of this list.
    const std::vector<std::string> sceneEnd = actionsOf(scene->spriteTags);
    EXPECT_FALSE(contains(sceneEnd, "getUrl:http://example.org/|"));
    EXPECT_TRUE(contains(sceneEnd, "push:n")) << "the end action goes to the next scene";
}

// Three scenes make 6 fixed frames plus 2 per scene, so 12 frames. The scene labels sit two frames
// apart from frame 7 on.
TEST_F(ExportDriverTest, SeveralScenesGetTwoMainFramesEachInOrder) {
    SwfProductionManager manager;
    const std::string design = folder.file("three.kvd");
    saveDesign(design, [](Production &production) {
        fillWithShapes(production);
        for (int i = 0; i < 2; ++i)
            production.insertScene(new Scene(&production), -1);
    });
    ASSERT_EQ(exportDesignToSwf(design, folder.file("three.swf")), 0u);
    const swfread::Movie movie = swfread::readMovie(readFile(folder.file("three.swf")));
    EXPECT_EQ(movie.frameCount, 12);
    const std::vector<std::pair<int, std::string>> labels = {
        {4, "loading"}, {6, "mainplay"}, {7, "sf0"}, {9, "sf1"}, {11, "sf2"}};
    EXPECT_EQ(frameLabels(movie.tags), labels);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(sceneSprite(movie, i), nullptr) << i;
}

// A design that cannot be opened is a failure the open explains: its message is the one warning,
// listed once (not also shown on its own), and the program is not blamed for it.
TEST_F(ExportDriverTest, ADesignThatCannotBeOpenedListsTheOpensOwnMessageOnly) {
    const std::string corrupt = folder.file("corrupt.kvd");
    { std::ofstream(corrupt) << "this is no design"; }
    // Each row is a design that cannot be opened, with the exact warnings that opening it must
    // leave.
    struct Row {
        const char *name;
        std::string design;
        std::vector<std::string> messages;
    } rows[] = {
        {"missing",
         folder.file("missing.kvd"),
         {folder.file("missing.kvd") + ": The file could not be opened.\n"}},
        {"not a design",
         corrupt,
         {corrupt + ": Error reading file - possible causes:\n\n- it was created with a newer "
                    "version of Kivo studio\n\n- it may be corrupted\n"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The recorded messages are shared by the fixture, so each row starts from none.
        messages->clear();
        // Each row uses a fresh manager, so the warnings of one row do not carry into the next.
        SwfProductionManager manager;
        const std::string movieFile = folder.file("out.swf");
        // The open failing sets both flags, and no movie file is left.
        EXPECT_EQ(exportDesignToSwf(row.design, movieFile), kExportFailed | kExportWarnings);
        EXPECT_FALSE(fileExists(movieFile));
        EXPECT_EQ(manager.getWarnings(), row.messages);
        // The warnings file is expected to hold each message, each followed by the blank-line
        // separator.
        std::string listed;
        for (const std::string &message : row.messages)
            listed += message + kCrLf2;
        EXPECT_EQ(readText(warningsFile()), listed);
        // The streamed front() is only evaluated when the check fails, which is when the list is
        // not empty.
        EXPECT_TRUE(messages->shown().empty()) << messages->shown().front().text;
    }
}

// A design that opens tells the user what its open said, as it said it.
TEST_F(ExportDriverTest, AGoodOpensMessagesStillReachTheUser) {
    // Shows one message after a normal open. That message must reach the user as shown, not become
    // a warning.
    class NotingManager : public SwfProductionManager {
    public:
        void open() override {
            SwfProductionManager::open();
            platform::showMessage("a note of the open", "Opening");
        }
    } manager;
    const std::string design = folder.file("shapes.kvd");
    saveDesign(design, fillWithShapes);
    EXPECT_EQ(exportDesignToSwf(design, folder.file("shapes.swf")), 0u);
    // Exactly one message is shown, the open's own; the export itself shows none.
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, "a note of the open");
    EXPECT_TRUE(manager.getWarnings().empty());
}

TEST_F(ExportDriverTest, AnExceptionAddsTheFixedTextAfterTheWarningsSoFar) {
    TroubledManager manager;
    manager.throwAfterWarning = true;
    const std::string design = folder.file("shapes.kvd");
    saveDesign(design, fillWithShapes);
    const std::string movieFile = folder.file("shapes.swf");
    EXPECT_EQ(exportDesignToSwf(design, movieFile), 10u);
    EXPECT_FALSE(fileExists(movieFile));
    // The warning comes first and the fixed failure text after it, each followed by the separator.
    EXPECT_EQ(readText(warningsFile()),
              "An element could not be exported.\n" + kCrLf2 + kExportFailedText + kCrLf2);
}

TEST_F(ExportDriverTest, ADesignWithoutScenesWritesNoMovieAndSaysWhy) {
    SwfProductionManager manager;
    const std::string design = folder.file("empty.kvd");
    saveDesign(design,
               [](Production &production) { production.removeScene(production.sceneAt(0)); });
    const std::string movieFile = folder.file("empty.swf");
    EXPECT_EQ(exportDesignToSwf(design, movieFile), kExportWarnings);
    EXPECT_FALSE(fileExists(movieFile));
    // Only the reason is checked, as a substring of the list.
    EXPECT_NE(readText(warningsFile()).find("no scenes"), std::string::npos);
}

TEST_F(ExportDriverTest, AnOlderWarningsFileDoesNotOutliveACleanExport) {
    SwfProductionManager manager;
    const std::string design = folder.file("shapes.kvd");
    saveDesign(design, fillWithShapes);
    { std::ofstream(warningsFile()) << "from an earlier export"; }
    ASSERT_EQ(exportDesignToSwf(design, folder.file("shapes.swf")), 0u);
    EXPECT_FALSE(fileExists(warningsFile()));
}

TEST_F(ExportDriverTest, AMovieThatCannotBeWrittenIsAWarning) {
    SwfProductionManager manager;
    const std::string design = folder.file("shapes.kvd");
    saveDesign(design, fillWithShapes);
    // The folder does not exist, so the movie cannot be created. That is reported as a warning,
    // not as a failure.
    EXPECT_EQ(exportDesignToSwf(design, folder.file("no such folder/shapes.swf")), kExportWarnings);
    EXPECT_NE(readText(warningsFile()).find("could not be created"), std::string::npos);
}

TEST_F(ExportDriverTest, ABatchExportWithWarningsListsThemAndDeletesTheMovie) {
    TroubledManager manager;
    const std::string design = folder.file("shapes.kvd");
    saveDesign(design, fillWithShapes);
    const std::string movieFile = folder.file("shapes.swf");
    // The batch run returns the result flags as its exit value. Its movie is removed because
    // warnings were raised.
    EXPECT_EQ(runFromArguments({"-e", design, movieFile}), int(kExportWarnings));
    EXPECT_FALSE(fileExists(movieFile));
    // The window lists each warning under a numbered heading.
    EXPECT_NE(listing.str().find("Error #1\nAn element could not be exported.\n"),
              std::string::npos)
        << listing.str();
    EXPECT_EQ(readText(warningsFile()), "An element could not be exported.\n" + kCrLf2);
}

TEST_F(ExportDriverTest, RelativePathsNameFilesFromTheStartingFolder) {
    SwfProductionManager manager;
    saveDesign(folder.file("shapes.kvd"), fillWithShapes);
    std::filesystem::create_directories(folder.file("out"));
    // The current folder is changed here; the scratch folder gives back the previous one when the
    // test ends.
    std::filesystem::current_path(folder.folder());
    // The quotes keep a path with a space as one argument. Both paths are taken relative to the
    // folder set above.
    EXPECT_EQ(runFromCommandLine("-e shapes.kvd \"out/the movie.swf\""), 0);
    EXPECT_TRUE(fileExists(folder.file("out/the movie.swf")));
}

#ifdef KIVO_PEXTOR_PATH
TEST_F(ExportDriverTest, TheProgramExportsTheSampleDesign) {
    // A copy, so that nothing is written beside the design in the source tree.
    const std::string design = folder.file("sample.kvd");
    // The copy keeps the warnings file, and anything else written beside the design, out of the
    // source tree.
    std::filesystem::copy_file(KIVO_SAMPLE_DESIGN, design);
    const std::string movieFile = folder.file("sample.swf");
    // Each path is quoted, so spaces in it stay within one argument of the command.
    const std::string command =
        std::string("\"") + KIVO_PEXTOR_PATH + "\" -e \"" + design + "\" \"" + movieFile + "\"";
    // A zero from std::system here means the program ran and returned 0, so no flags were set.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const swfread::Movie movie = swfread::readMovie(readFile(movieFile));
    // The sample design's player is 480 × 320 pixels, given here in twips.
    EXPECT_EQ(movie.frame.xMax, 480 * 20);
    EXPECT_EQ(movie.frame.yMax, 320 * 20);
    EXPECT_EQ(movie.rate, 25 << 8);
    // Six fixed frames plus two for its single scene.
    EXPECT_EQ(movie.frameCount, 8);
    EXPECT_NE(sceneSprite(movie, 0), nullptr);
    EXPECT_FALSE(fileExists(warningsFile()));
}
#endif

} // namespace
} // namespace driver_test
