// The main timeline's six fixed frames: background, navigation variables, the preloader and the
// scene dispatcher, read back from the movie bytes.

#include "DriverTestSupport.h"

#include "exporter/driver/MainTimeline.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfMovie.h"

#include <gtest/gtest.h>

namespace driver_test {
namespace {

using Tokens = std::vector<std::string>;

// Tag codes compared against the tags read back from the movie; ShowFrame is also what frames are
// counted by.
constexpr uint16_t kShowFrame = 1;
constexpr uint16_t kDoAction = 12;
constexpr uint16_t kPlaceObject2 = 26;
constexpr uint16_t kDefineShape3 = 32;
constexpr uint16_t kDefineEditText = 37;
constexpr uint16_t kDefineFont2 = 48;

class MainTimelineTest : public ::testing::Test {
protected:
    // Called both before and after each test, so no test starts from or leaves behind
    // SwfCharacterIds state from another test, and ids such as the stage rectangle's are
    // comparable.
    void SetUp() override { SwfCharacterIds::reset(); }
    void TearDown() override { SwfCharacterIds::reset(); }

    // The 500 by 260 pixel stage is written as 10000 by 5200 twips (20 twips a pixel), so the
    // bounds and positions checked below are in twips.
    swfread::Movie buildAndRead(int32_t sceneCount,
                                std::unique_ptr<SwfDefineShape3> stageRectangle = nullptr) {
        MainTimeline::Settings settings;
        settings.widthPx = 500;
        settings.heightPx = 260;
        settings.sceneCount = sceneCount;
        settings.background = SwfRgb{0x10, 0x20, 0x30};
        settings.foreground = SwfRgb{0xA0, 0xB0, 0xC0};
        SwfMovie movie;
        int fontCalls = 0;
        MainTimeline::build(movie, settings, std::move(stageRectangle),
                            [&fontCalls](SwfMovie &) { ++fontCalls; });
        // build must call the font callback exactly once per timeline, whatever the scene count.
        EXPECT_EQ(fontCalls, 1);
        return swfread::readMovie(
            movie.toBytes(SwfTwips(10000), SwfTwips(5200), SwfFixed8::fromDouble(25)));
    }

    // The DoAction tags of the frame (from 1).
    static std::vector<Tokens> actionsOfFrame(const swfread::Movie &movie, int frame) {
        // Tags before the first ShowFrame are frame 1; each ShowFrame starts the next, so a
        // DoAction after the second ShowFrame is collected for frame 3.
        std::vector<Tokens> found;
        int current = 1;
        for (const swfread::Tag &tag : movie.tags) {
            if (tag.code == kShowFrame)
                ++current;
            else if (tag.code == kDoAction && current == frame)
                found.push_back(describe(swfread::decodeDoAction(tag)));
        }
        return found;
    }
};

TEST_F(MainTimelineTest, SixFramesWithBackgroundAndLabels) {
    const swfread::Movie movie = buildAndRead(1);
    // Frame 1 sets the background, frame 2 the variables, frames 3 to 5 run the preloader, and
    // frame 6 holds the dispatcher.
    EXPECT_EQ(movie.frameCount, 6);
    ASSERT_FALSE(movie.tags.empty());
    ASSERT_EQ(movie.tags[0].code, 9); // SetBackgroundColor first
    EXPECT_EQ(swfread::decodeSetBackgroundColor(movie.tags[0]),
              (swfread::Rgba{0x10, 0x20, 0x30, 255}));
    // "loading" on frame 4 is where frame 5 loops back to; "mainplay" on frame 6 is where frame 2
    // and every navigation record go.
    const std::vector<std::pair<int, std::string>> expected = {{4, "loading"}, {6, "mainplay"}};
    EXPECT_EQ(frameLabels(movie.tags), expected);
}

TEST_F(MainTimelineTest, FrameTwoSetsTheVariablesAndSkipsTheLoadedPreloader) {
    const auto frame2 = actionsOfFrame(buildAndRead(1), 2);
    ASSERT_EQ(frame2.size(), 1u);
    // state "g" with scene 0 makes the dispatcher's first pass go straight to scene 0;
    // waitForFrame2:2 skips the push and goto when frame 8 is not loaded, so playback falls into
    // the preloader frames instead.
    const Tokens expected = {"push:state",  "push:g",      "setVariable",     "push:scene",
                             "push:0",      "setVariable", "push:numScenes",  "push:1",
                             "setVariable", "push:8",      "waitForFrame2:2", "push:mainplay",
                             "goto:play"};
    EXPECT_EQ(frame2[0], expected);
}

TEST_F(MainTimelineTest, FramesThreeToFiveRunTheProgressBar) {
    const swfread::Movie movie = buildAndRead(2);
    // Runs once, on frame 3, before the progress frame first updates the bar through the same
    // "/_pbsp" path.
    const Tokens setup = {"push:/_pbsp", "push:6", "push:80", "setProperty",
                          "push:/_pbsp", "push:2", "push:1",  "setProperty"};
    EXPECT_EQ(actionsOfFrame(movie, 3), std::vector<Tokens>{setup});
    // Computes 100 * getBytesLoaded() / getBytesTotal(), each call taking zero arguments; with 50
    // of 200 bytes loaded the property becomes 100 * 50 / 200 = 25.
    const Tokens progress = {"push:/_pbsp",         "push:2",       "push:100", "push:0",
                             "push:getBytesLoaded", "callFunction", "multiply", "push:0",
                             "push:getBytesTotal",  "callFunction", "divide",   "setProperty"};
    EXPECT_EQ(actionsOfFrame(movie, 4), std::vector<Tokens>{progress});
    // One goto only: the label left on the stack is "mainplay" when the last frame is there.
    const Tokens loop = {"push:loading", "push:10", "waitForFrame2:1", "push:mainplay",
                         "goto:play"};
    EXPECT_EQ(actionsOfFrame(movie, 5), std::vector<Tokens>{loop});
}

TEST_F(MainTimelineTest, PreloaderTextAndBarSitInTheLowerHalfOfTheStage) {
    const swfread::Movie movie = buildAndRead(1);
    const auto fonts = tagsWithCode(movie.tags, kDefineFont2);
    ASSERT_EQ(fonts.size(), 1u);
    const swfread::Font2 font = swfread::decodeFont2(*fonts[0]);
    EXPECT_EQ(font.name, "_sans");
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_TRUE(font.ansi);
    // No glyphs and no outlines: the text is drawn with the player's own "_sans" font, so the font
    // tag stays small.
    EXPECT_TRUE(font.glyphs.empty());

    const auto texts = tagsWithCode(movie.tags, kDefineEditText);
    ASSERT_EQ(texts.size(), 1u);
    const swfread::EditText text = swfread::decodeEditText(*texts[0]);
    EXPECT_EQ(text.bounds.xMin, 0);
    EXPECT_EQ(text.bounds.xMax, 10000);
    // yMin is half of the 5200 twip stage height, so the text fills the lower half across the full
    // 10000 twip width.
    EXPECT_EQ(text.bounds.yMin, 2600);
    EXPECT_EQ(text.bounds.yMax, 5200);
    EXPECT_EQ(text.fontId, font.id);
    EXPECT_EQ(text.fontHeight, 320);
    EXPECT_EQ(text.color, (swfread::Rgba{0xA0, 0xB0, 0xC0, 255}));
    EXPECT_TRUE(text.readOnly && text.multiline && text.wordWrap && text.noSelect);
    EXPECT_FALSE(text.border || text.hasMaxLength || text.useOutlines || text.html);
    EXPECT_EQ(text.align, 2); // centred
    EXPECT_EQ(text.leftMargin + text.rightMargin + text.indent, 0);
    EXPECT_EQ(text.leading, 40);
    EXPECT_EQ(text.variableName, "_ldMsg123_");
    EXPECT_EQ(text.initialText, "L O A D I N G");

    const auto shapes = tagsWithCode(movie.tags, kDefineShape3);
    ASSERT_EQ(shapes.size(), 1u);
    const swfread::Shape3 bar = swfread::decodeShape3(*shapes[0]);
    // The bar's shape starts at the origin; its position comes only from the placement matrix
    // below.
    EXPECT_EQ(bar.bounds.xMax, 1938);
    EXPECT_EQ(bar.bounds.yMax, 200);
    ASSERT_EQ(bar.fills.size(), 1u);
    EXPECT_EQ(bar.fills[0].color, (swfread::Rgba{0xA0, 0xB0, 0xC0, 255}));
    EXPECT_TRUE(bar.lines.empty());
    ASSERT_EQ(bar.records.size(), 5u);
    EXPECT_TRUE(bar.records[0].moveTo);
    EXPECT_EQ(bar.records[0].moveX, 1938);
    EXPECT_EQ(bar.records[0].moveY, 0);
    EXPECT_EQ(bar.records[0].fill1, 1u);
    // Starting from (1938, 0), the four edges go down, left, up and right, summing to zero so the
    // outline closes on its start.
    const int32_t edges[4][2] = {{0, 200}, {-1938, 0}, {0, -200}, {1938, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar.records[i + 1].deltaX, edges[i][0]);
        EXPECT_EQ(bar.records[i + 1].deltaY, edges[i][1]);
    }

    // The two sprites: the text at depth 1 named "_lsp", the bar at depth 2 named "_pbsp".
    const auto places = tagsWithCode(movie.tags, kPlaceObject2);
    ASSERT_EQ(places.size(), 2u);
    const swfread::PlaceObject2 textPlace = swfread::decodePlaceObject2(*places[0]);
    EXPECT_EQ(textPlace.depth, 1);
    EXPECT_EQ(textPlace.name, "_lsp");
    ASSERT_TRUE(textPlace.matrix);
    EXPECT_FALSE(textPlace.matrix->hasScale || textPlace.matrix->hasRotate);
    EXPECT_EQ(textPlace.matrix->translateX, 0);
    const swfread::PlaceObject2 barPlace = swfread::decodePlaceObject2(*places[1]);
    EXPECT_EQ(barPlace.depth, 2);
    EXPECT_EQ(barPlace.name, "_pbsp");
    ASSERT_TRUE(barPlace.matrix);
    // 4031 is (10000 - 1938) / 2, which centres the 1938 twip bar horizontally on the stage.
    EXPECT_EQ(barPlace.matrix->translateX, 4031);
    EXPECT_EQ(barPlace.matrix->translateY, 3020);

    const swfread::Tag *textSprite = findSprite(movie, *textPlace.characterId);
    ASSERT_NE(textSprite, nullptr);
    ASSERT_EQ(textSprite->spriteTags.size(), 1u); // no ShowFrame
    EXPECT_EQ(swfread::decodePlaceObject2(textSprite->spriteTags[0]).characterId, text.id);
    const swfread::Tag *barSprite = findSprite(movie, *barPlace.characterId);
    ASSERT_NE(barSprite, nullptr);
    ASSERT_EQ(barSprite->spriteTags.size(), 1u);
    EXPECT_EQ(swfread::decodePlaceObject2(barSprite->spriteTags[0]).characterId, bar.id);
}

TEST_F(MainTimelineTest, TheSharedStageRectangleEntersInFrameThree) {
    // Empty bounds are enough here: only the tag's position in the movie and its id are checked.
    auto rectangle = std::make_unique<SwfDefineShape3>(SwfRect{});
    rectangle->addSolidFill(SwfRgba{255, 255, 255, 255});
    rectangle->shape().moveTo(SwfTwips(0), SwfTwips(0));
    // The id is read before the pointer is moved into build, after which rectangle is null.
    const uint16_t id = rectangle->characterId();
    const swfread::Movie movie = buildAndRead(1, std::move(rectangle));
    // SetBackgroundColor, ShowFrame, DoAction, ShowFrame, DoAction, then the rectangle.
    ASSERT_GT(movie.tags.size(), 5u);
    // Index 4 is frame 3's setup action, so the rectangle is defined inside frame 3, after that
    // action and before the preloader sprites.
    EXPECT_EQ(movie.tags[4].code, kDoAction);
    ASSERT_EQ(movie.tags[5].code, kDefineShape3);
    EXPECT_EQ(swfread::decodeShape3(movie.tags[5]).id, id);
}

TEST_F(MainTimelineTest, FrameSixRemovesThePreloaderThenLabelsTheDispatcher) {
    const swfread::Movie movie = buildAndRead(1);
    std::vector<uint16_t> lastFrame;
    int frame = 1;
    for (const swfread::Tag &tag : movie.tags) {
        // Checked before the increment, so frame 6's closing ShowFrame is recorded as its last
        // tag.
        if (frame == 6)
            lastFrame.push_back(tag.code);
        if (tag.code == kShowFrame)
            ++frame;
    }
    // The DoAction comes first, then two code-28 tags that take out the two preloader sprites
    // placed at depths 1 and 2, then the label tag, code 43, before the final ShowFrame.
    const std::vector<uint16_t> expected = {kDoAction, 28, 28, 43, kShowFrame};
    EXPECT_EQ(lastFrame, expected);
}

TEST(MainTimelineDispatcher, OneSceneWrapsBothWaysToSceneZero) {
    // Each "not" then "if" skips a block when its test fails. On "n", scene goes up and wraps to 0
    // at numScenes; on "p", it goes down and wraps at -1 to the last index, here 0. In both cases
    // state returns to "n" and playback goes to the label "sf" plus the scene.
    const Tokens expected = {
        "push:state",   "getVariable", "push:n",      "stringEquals", "not",
        "if:79",        "push:scene",  "push:scene",  "getVariable",  "push:1",
        "add",          "setVariable", "push:scene",  "getVariable",  "push:numScenes",
        "getVariable",  "equals",      "not",         "if:17",        "push:scene",
        "push:0",       "setVariable", "push:state",  "getVariable",  "push:p",
        "stringEquals", "not",         "if:72",       "push:scene",   "push:scene",
        "getVariable",  "push:-1",     "add",         "setVariable",  "push:scene",
        "getVariable",  "push:-1",     "equals",      "not",          "if:17",
        "push:scene",   "push:0",      "setVariable", "push:state",   "push:n",
        "setVariable",  "push:sf",     "push:scene",  "getVariable",  "stringAdd",
        "goto:play"};
    EXPECT_EQ(describe(MainTimeline::dispatcherActions(1)), expected);
}

// previousBranch, wrapToLast and lastIndex are the expected values of tokens 27, 39 and 41.
struct BranchCase {
    int32_t sceneCount;
    int32_t previousBranch;
    int32_t wrapToLast;
    const char *lastIndex;
};

class DispatcherBranchTest : public ::testing::TestWithParam<BranchCase> {};

TEST_P(DispatcherBranchTest, BranchOffsetsFollowTheDigitsOfTheLastIndex) {
    const BranchCase &c = GetParam();
    SCOPED_TRACE(c.sceneCount);
    const Tokens tokens = describe(MainTimeline::dispatcherActions(c.sceneCount));
    // The count stays at 51 for every scene count; only the pushed last index and the two branches
    // that jump over it change.
    ASSERT_EQ(tokens.size(), 51u);
    EXPECT_EQ(tokens[5], "if:79");
    EXPECT_EQ(tokens[18], "if:17");
    EXPECT_EQ(tokens[27], "if:" + std::to_string(c.previousBranch));
    EXPECT_EQ(tokens[39], "if:" + std::to_string(c.wrapToLast));
    EXPECT_EQ(tokens[41], std::string("push:") + c.lastIndex);
}

// Branch offsets are in bytes and the last index is pushed as text, so each extra digit adds one:
// "9" gives 72 and 17, "11" gives 73 and 18, and "100" gives 74 and 19.
INSTANTIATE_TEST_SUITE_P(Scenes, DispatcherBranchTest,
                         ::testing::Values(BranchCase{1, 72, 17, "0"}, BranchCase{10, 72, 17, "9"},
                                           BranchCase{12, 73, 18, "11"},
                                           BranchCase{101, 74, 19, "100"}),
                         [](const auto &info) {
                             return "scenes" + std::to_string(info.param.sceneCount);
                         });

struct NavigationCase {
    uint8_t kind;
    Tokens expected;
};

class NavigationRecordsTest : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(NavigationRecordsTest, KindsSetStateAndReturnToTheDispatcher) {
    const NavigationCase &c = GetParam();
    SCOPED_TRACE(int(c.kind));
    // Each record sets _level0 as the target, sets its variables, goes to "mainplay" and then
    // resets the target with an empty name. Kind 1 also stores the given index, so with 3 the
    // dispatcher goes to "sf3".
    EXPECT_EQ(describe(MainTimeline::navigationActions(c.kind, 3)), c.expected);
}

// Expected actions for the kinds that only change state and leave scene as it is.
Tokens navigation(const char *state) {
    return {"push:_level0", "setTarget2",    "push:state", std::string("push:") + state,
            "setVariable",  "push:mainplay", "goto:play",  "setTarget:"};
}

// Kinds 3 and 5 both step back ("p"), and kinds 0, 6 and 255 yield no actions at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NavigationRecordsTest,
    ::testing::Values(NavigationCase{1,
                                     {"push:_level0", "setTarget2", "push:state", "push:g",
                                      "setVariable", "push:scene", "push:3", "setVariable",
                                      "push:mainplay", "goto:play", "setTarget:"}},
                      NavigationCase{2, navigation("n")}, NavigationCase{3, navigation("p")},
                      NavigationCase{4, navigation("g")}, NavigationCase{5, navigation("p")},
                      NavigationCase{0, {}}, NavigationCase{6, {}}, NavigationCase{255, {}}),
    [](const auto &info) { return "kind" + std::to_string(info.param.kind); });

} // namespace
} // namespace driver_test
