/*
 * Checks the banner actor's text styles against fixed letter metrics on a 400 x 300 stage. Each
 * style case rebuilds a FixedBanner and compares the banner's position, its child count and one
 * probe child's rectangle, initial intensity and start-of-scene scripts. scriptsOf flattens those
 * scripts into sorted ScriptRow values. playedLetters plays a rebuilt banner to a given time and
 * reads each letter's stage position and intensity, for the compress and exploding checks. The
 * scattering styles are made repeatable by seeding RandomSource before a rebuild.
 */
#include "BannerTestSupport.h"
#include "document/elements/RandomSource.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace banner_test;
using namespace elementtest;

namespace {

// One generated script. Path steps: profile bytes X and Y, then the waypoint (a, b); attribute
// steps: the profile byte, then the target value (a); colour steps: the profile byte and the
// target colour (a).
struct ScriptRow {
    int kind;
    int32_t start;
    int32_t end;
    // For colour and attribute scripts only this byte is set; yProfile stays 0 for them.
    int profile;
    int yProfile;
    int64_t a;
    // Stays 0 except for path scripts, where it holds the waypoint's Y.
    int64_t b;
};

// Compares all seven fields, so EXPECT_EQ on vectors of rows matches them element by element.
bool operator==(const ScriptRow &x, const ScriptRow &y) {
    return std::tie(x.kind, x.start, x.end, x.profile, x.yProfile, x.a, x.b) ==
           std::tie(y.kind, y.start, y.end, y.profile, y.yProfile, y.a, y.b);
}

// Lets gtest print a mismatched row in the form {kind K, [start, end], profile P/Y, a, b}.
std::ostream &operator<<(std::ostream &out, const ScriptRow &row) {
    return out << "{kind " << row.kind << ", [" << row.start << ", " << row.end << "], profile "
               << row.profile << "/" << row.yProfile << ", " << row.a << ", " << row.b << "}";
}

// An actor with no start-of-scene trigger yields an empty vector, which matches a case expecting
// no scripts.
std::vector<ScriptRow> scriptsOf(Actor *actor) {
    std::vector<ScriptRow> rows;
    ScriptTrigger *trigger = actor->findTrigger(TriggerEvent::StartOfScene);
    if (!trigger)
        return rows;
    for (ScriptGroup *group : trigger->getGroups()) {
        for (AbstractScript *script : group->getScripts()) {
            // Each generated script must act on the actor whose trigger holds it; a mismatch is
            // recorded, but the row is still collected.
            EXPECT_EQ(script->getTarget(), actor);
            ScriptRow row{
                script->getKind(), script->getStartTime(), script->getEndTime(), 0, 0, 0, 0};
            // Only the first cast that succeeds fills the row; a script of none of the three kinds
            // keeps its profile and values at 0.
            if (auto *path = dynamic_cast<WaypointScript *>(script)) {
                int16_t x = 0, y = 0;
                path->getWaypoint(x, y);
                row.profile = path->getProfileByte();
                row.yProfile = path->getYProfileByte();
                row.a = x;
                row.b = y;
            } else if (auto *colour = dynamic_cast<ColorScript *>(script)) {
                row.profile = colour->getProfileByte();
                row.a = colour->getTargetColor();
            } else if (auto *attribute = dynamic_cast<AttributeScript *>(script)) {
                row.profile = attribute->getProfileByte();
                row.a = attribute->getTargetValue();
            }
            rows.push_back(row);
        }
    }
    // Sorting by kind, then start, makes the comparison independent of group and script order.
    // std::sort is not stable, so two rows of one kind with the same start could come out in
    // either order.
    std::sort(rows.begin(), rows.end(), [](const ScriptRow &x, const ScriptRow &y) {
        return std::tie(x.kind, x.start) < std::tie(y.kind, y.start);
    });
    return rows;
}

constexpr int kPath = AttributeKind::Path;
constexpr int kColour = AttributeKind::Color;
constexpr int kIntensity = AttributeKind::Intensity;
constexpr int kRotation = AttributeKind::Rotation;
// A flag bit in a profile byte; the cases OR it with the other bits, as in kRepeating | 7 for the
// cursor's blink.
constexpr int kRepeating = 0x80;

// On the 400 x 300 stage, letters 64 pixels high (48 points), letter i's box at 10 x i.
struct StyleCase {
    const char *name;
    BannerStyle style;
    const char *text;
    int32_t duration;
    std::vector<int> bannerPosition; // after the first build
    size_t childCount;
    size_t probe; // the child looked at
    // Left empty to skip the rectangle check, as for Imploding, whose letters start at scattered
    // places.
    std::vector<int> probeRect;
    // 10000 for a letter visible from the start, 0 for one that fades or is shown in later.
    int16_t probeIntensity;
    // Compared whole against scriptsOf(probe), so a missing or extra script fails the case.
    std::vector<ScriptRow> probeScripts;
};

// Under the fixed metrics these ten letters are 100 pixels wide. A centred line therefore starts
// at (400 - 100) / 2 = 150, and a 64-pixel-high line at (300 - 64) / 2 = 118.
const char kTen[] = "ABCDEFGHIJ";

// Banner positions follow the same arithmetic. Typewriter's five letters are 50 wide: (400 - 50) /
// 2 = 175. ScaleDown's 192-high letters: (300 - 192) / 2 = 54. Flying's extent 9 x 37 + 10 = 343
// gives (400 - 343) / 2 = 28 after truncation, with the line one letter height above the stage.
// The compress styles' spread extent is 9 x 458 + 10 = 4132. That gives (400 - 4132) / 2 = -1866
// for centre, -15 - 4132 = -4147 for right, and 400 + 15 = 415 for left.
const StyleCase kStyles[] = {
    // The whole text crosses the stage: it ends at 405 - 530 = -125, wholly outside.
    {"TickerTape",
     BannerStyle::TickerTape,
     kTen,
     2500,
     {405, 0},
     1,
     0,
     {0, 0, 100, 64},
     10000,
     {{kPath, 0, 2500, 0, 0, -530, 0}}},
    // Step 100, base 2000: letter 1 waves during [100, 2100].
    {"Waving",
     BannerStyle::Waving,
     kTen,
     2500,
     {150, 118},
     10,
     1,
     {10, 0, 10, 64},
     0,
     {{kPath, 100, 2100, kRepeating, 3, 10, 64}, {kIntensity, 100, 2100, 0, 0, 10000, 0}}},
    {"WavingLastLetter",
     BannerStyle::Waving,
     kTen,
     2500,
     {150, 118},
     10,
     9,
     {90, 0, 10, 64},
     0,
     {{kPath, 900, 2900, kRepeating, 3, 90, 64}, {kIntensity, 900, 2900, 0, 0, 10000, 0}}},
    // Too short for 100 ms steps: step 50, base 1500.
    {"WavingShort",
     BannerStyle::Waving,
     kTen,
     1500,
     {150, 118},
     10,
     1,
     {10, 0, 10, 64},
     0,
     {{kPath, 50, 1550, kRepeating, 3, 10, 64}, {kIntensity, 50, 1550, 0, 0, 10000, 0}}},
    // Spread letters 37 apart (4 advances); extent 343; gathered at ((343 - 100) / 2, 118);
    // d5 500, rest 1000, half 500, step 50.
    {"Flying",
     BannerStyle::Flying,
     kTen,
     2500,
     {28, -64},
     10,
     1,
     {37, 0, 10, 64},
     10000,
     {{kPath, 50, 550, 1, 1, 131, 118}, {kColour, 1550, 2050, 4, 0, 0xFFFFFF, 0}}},
    // Letters 458 apart (7 letter heights of spacing); the compressed text ends 15 pixels left
    // of the stage's right edge: letter 1 at -4147 + 4442 = 295.
    {"CompressToRight",
     BannerStyle::CompressToRight,
     kTen,
     2500,
     {-4147, 0},
     10,
     1,
     {458, 0, 10, 64},
     10000,
     {{kPath, 0, 2500, 0, 0, 4442, 0}}},
    // 15 pixels right of the stage; the text ends 15 pixels from its left edge.
    {"CompressToLeft",
     BannerStyle::CompressToLeft,
     kTen,
     2500,
     {415, 0},
     10,
     0,
     {0, 0, 10, 64},
     10000,
     {{kPath, 0, 2500, 0, 0, -400, 0}}},
    // Centred on the stage both spread and compressed: -1866 + 2016 = 150.
    {"CompressToCentre",
     BannerStyle::CompressToCentre,
     kTen,
     2500,
     {-1866, 0},
     10,
     0,
     {0, 0, 10, 64},
     10000,
     {{kPath, 0, 2500, 0, 0, 2016, 0}}},
    // The banner sits at the stage's origin; letters gather at the centred text's place.
    {"Imploding",
     BannerStyle::Imploding,
     kTen,
     2500,
     {0, 0},
     10,
     1,
     {},
     0,
     {{kPath, 0, 2500, 1, 1, 160, 118}, {kIntensity, 0, 1250, 0, 0, 10000, 0}}},
    // Child 0 is the cursor: it blinks until 2499, steps behind each letter, hides at 2500.
    {"TypewriterCursor",
     BannerStyle::Typewriter,
     "ABCDE",
     2500,
     {175, 118},
     6,
     0,
     {0, 56, 10, 8},
     0,
     {{kPath, 0, 1, 0, 0, 9, 56},
      {kPath, 500, 501, 0, 0, 19, 56},
      {kPath, 1000, 1001, 0, 0, 29, 56},
      {kPath, 1500, 1501, 0, 0, 39, 56},
      {kPath, 2000, 2001, 0, 0, 49, 56},
      {kIntensity, 0, 2499, kRepeating | 7, 0, 10000, 0},
      {kIntensity, 2500, 2500, 0, 0, 0, 0}}},
    // A letter every 500 ms, shown within 1 ms.
    {"TypewriterLetter",
     BannerStyle::Typewriter,
     "ABCDE",
     2500,
     {175, 118},
     6,
     2,
     {10, 0, 10, 64},
     0,
     {{kIntensity, 500, 501, 0, 0, 10000, 0}}},
    // Letters three times too large (30 x 192) shrink to (10 x i + 10, 64); half 1250, step 125.
    {"ScaleDown",
     BannerStyle::ScaleDown,
     kTen,
     2500,
     {150, 54},
     10,
     1,
     {10, 0, 30, 192},
     0,
     {{kPath, 125, 1375, 1, 1, 20, 64}, {kIntensity, 125, 1375, 1, 0, 10000, 0}}},
    {"RotateAndScaleDown",
     BannerStyle::RotateAndScaleDown,
     kTen,
     2500,
     {150, 54},
     10,
     1,
     {10, 0, 30, 192},
     0,
     {{kPath, 125, 1375, 1, 1, 20, 64},
      {kIntensity, 125, 1375, 1, 0, 10000, 0},
      {kRotation, 125, 1375, 6, 0, 360, 0}}},
};

// Each case gets a fresh Stage and banner, and SCOPED_TRACE tags every failure with the case name.
// An ASSERT failure returns from the whole test, so the remaining cases are skipped too. This
// keeps getChildren()[probe] from indexing past the end.
TEST(BannerStyleTest, EachStyleGeneratesItsLettersAndScripts) {
    for (const StyleCase &row : kStyles) {
        SCOPED_TRACE(row.name);
        Stage stage;
        Owned<FixedBanner> banner(new FixedBanner(row.text));
        banner->setStyle(static_cast<uint8_t>(row.style));
        banner->setDuration(row.duration);
        banner->rebuild();
        // The first two rectOf values are the banner's position after the build.
        EXPECT_EQ(rectOf(banner.get())[0], row.bannerPosition[0]);
        EXPECT_EQ(rectOf(banner.get())[1], row.bannerPosition[1]);
        ASSERT_EQ(banner->getChildCount(), row.childCount);
        // In the Typewriter cases child 0 is the cursor, so child 2 is the second letter, whose
        // box starts at 10.
        Actor *probe = banner->getChildren()[row.probe];
        if (!row.probeRect.empty()) {
            EXPECT_EQ(rectOf(probe), row.probeRect);
        }
        EXPECT_EQ(probe->getInitialIntensity(), row.probeIntensity);
        EXPECT_EQ(scriptsOf(probe), row.probeScripts);
    }
}

TEST(BannerStyleTest, OnlyTheFadingInStylesStartWithInvisibleLetters) {
    // Indexed by the style's numeric value; true marks a style whose letters start at intensity 0.
    const bool startsInvisible[BannerActor::kStyleCount] = {false, true, false, false, false, false,
                                                            true,  true, false, true,  true};
    for (int style = 0; style < BannerActor::kStyleCount; ++style) {
        SCOPED_TRACE(style);
        Stage stage;
        Owned<FixedBanner> banner(new FixedBanner("Hello"));
        banner->setStyle(static_cast<uint8_t>(style));
        banner->rebuild();
        // Guards against a style that builds nothing, where the loop below would pass without
        // checking anything.
        ASSERT_FALSE(banner->getChildren().empty());
        for (Actor *child : banner->getChildren()) {
            // Only letters are checked, which leaves out the Typewriter cursor.
            if (dynamic_cast<TextActor *>(child)) {
                EXPECT_EQ(child->getInitialIntensity(), startsInvisible[style] ? 0 : 10000);
            }
        }
    }
}

// Where the letters are on the stage when the scene has played to the time.
std::vector<std::vector<int>> playedLetters(BannerActor &banner, int32_t t) {
    // Resetting first lets the same banner be played again from the start of the scene.
    banner.resetPlayState();
    banner.activateTrigger(TriggerEvent::StartOfScene);
    banner.advanceTo(t);
    std::vector<std::vector<int>> letters;
    int16_t bx = 0, by = 0;
    banner.getPosition(bx, by);
    for (Actor *child : banner.getChildren()) {
        // Skips the cursor and any other non-text child, so index i is letter i.
        if (!dynamic_cast<TextActor *>(child))
            continue;
        float x = 0, y = 0;
        // The child's position is relative to the banner, so the banner's stage position is added.
        // The float is truncated toward zero before the addition.
        child->getCurrentPosition(x, y);
        letters.push_back(
            {static_cast<int>(x) + bx, static_cast<int>(y) + by, child->getCurrentIntensity()});
    }
    return letters;
}

TEST(BannerStyleTest, PlayedToTheEndTheCompressedTextLiesFifteenPixelsInside) {
    struct Row {
        const char *name;
        BannerStyle style;
        int firstLetterX;
    };
    // For right, letter 0 lands at 400 - 15 - 100 = 285, so the last letter ends 15 pixels inside
    // the right edge. For left it lands at 15, and for centre at (400 - 100) / 2 = 150.
    const Row rows[] = {
        {"right", BannerStyle::CompressToRight, 400 - 15 - 100},
        {"left", BannerStyle::CompressToLeft, 15},
        {"centre", BannerStyle::CompressToCentre, 150},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Stage stage;
        Owned<FixedBanner> banner(new FixedBanner(kTen));
        banner->setStyle(static_cast<uint8_t>(row.style));
        banner->rebuild();
        const auto letters = playedLetters(*banner, 2500);
        ASSERT_EQ(letters.size(), 10u);
        for (size_t i = 0; i < letters.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(letters[i][0], row.firstLetterX + 10 * static_cast<int>(i));
            EXPECT_EQ(letters[i][2], 10000);
        }
    }
}

TEST(BannerStyleTest, ExplodingLettersLandInTheirOwnSlotOfTheStageAndFadeOut) {
    Stage stage;
    // The checks below are ranges, not exact places, so they depend on the slot rule rather than
    // on particular drawn numbers.
    RandomSource::seed(7);
    Owned<FixedBanner> banner(new FixedBanner(kTen));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Exploding));
    banner->rebuild();
    const auto letters = playedLetters(*banner, 2500);
    ASSERT_EQ(letters.size(), 10u);
    for (size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        // The stage width is cut into 11 slots by integer division. Letter 9's slot runs from 3600
        // / 11 = 327 up to 327 + 400 / 11 = 363, and the eleventh slot stays unused by ten
        // letters.
        const int slot = 400 * static_cast<int>(i) / 11;
        EXPECT_GE(letters[i][0], slot);
        EXPECT_LT(letters[i][0], slot + 400 / 11);
        EXPECT_GE(letters[i][1], 0);
        // Y keeps the whole 64-pixel letter on the 300-pixel stage, 0 to 235.
        EXPECT_LT(letters[i][1], 300 - 64);
        EXPECT_EQ(letters[i][2], 0);
    }
}

TEST(BannerStyleTest, ScatteringDrawsFromTheSeedableSourceAndDiffersEachRebuild) {
    // For both scattering styles, a second rebuild draws new numbers, so its scatter differs. A
    // twin reseeded with 99 reproduces the first scatter exactly.
    for (BannerStyle style : {BannerStyle::Exploding, BannerStyle::Imploding}) {
        SCOPED_TRACE(static_cast<int>(style));
        Stage stage;
        // The scatter is every child's scripts and rectangle, compared together as one pair.
        auto scatter = [&](FixedBanner &banner) {
            std::vector<std::vector<ScriptRow>> all;
            for (Actor *child : banner.getChildren())
                all.push_back(scriptsOf(child));
            std::vector<std::vector<int>> rects;
            for (Actor *child : banner.getChildren())
                rects.push_back(rectOf(child));
            return std::make_pair(all, rects);
        };
        Owned<FixedBanner> banner(new FixedBanner(kTen));
        banner->setStyle(static_cast<uint8_t>(style));
        RandomSource::seed(99);
        banner->rebuild();
        const auto first = scatter(*banner);
        // There is no reseed here, so this rebuild continues the random sequence left by the first
        // one.
        banner->rebuild();
        EXPECT_NE(scatter(*banner), first);

        Owned<FixedBanner> twin(new FixedBanner(kTen));
        twin->setStyle(static_cast<uint8_t>(style));
        // Reseeding restarts the shared source, so the twin's rebuild draws the same numbers as
        // the first rebuild of the other banner.
        RandomSource::seed(99);
        twin->rebuild();
        EXPECT_EQ(scatter(*twin), first);
    }
}

} // namespace
