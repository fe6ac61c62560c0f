// Primitive effects: windows, fades, slides, rotations and names.
#include "EffectTestSupport.h"
#include "tests/TestNames.h"

#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/NoEffect.h"
#include "document/effects/RotateEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ProfileCurve.h"

#include <memory>
#include <string>

namespace effects_test {
namespace {

// Window inputs and expected bounds in ms; span is the phase length.
struct WindowCase {
    const char *name;
    uint8_t direction;
    int32_t startPercent, endPercent, span;
    int32_t windowStart, windowEnd;
};

class WindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowTest, OutWindowsMirrorInWindowsAtTheMiddle) {
    const WindowCase &c = GetParam();
    NoEffect effect(nullptr);
    effect.setDirection(c.direction);
    effect.setStartPercent(c.startPercent);
    effect.setEndPercent(c.endPercent);
    EXPECT_EQ(effect.windowStart(c.span), c.windowStart);
    EXPECT_EQ(effect.windowEnd(c.span), c.windowEnd);
}

// Out windows count percents back from the end: OutFirstFivePercent gives 3000 - 5% = 2850 to
// 3000, OutMiddle gives 1000 - 40% = 600 to 1000 - 20% = 800. InHalfOfOdd: 50% of 999 rounds down
// to 499.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowTest,
    ::testing::Values(WindowCase{"InWhole", Effect::kIn, 0, 100, 3000, 0, 3000},
                      WindowCase{"InHalfOfOdd", Effect::kIn, 50, 100, 999, 499, 999},
                      WindowCase{"OutFirstFivePercent", Effect::kOut, 0, 5, 3000, 2850, 3000},
                      WindowCase{"OutMiddle", Effect::kOut, 20, 40, 1000, 600, 800},
                      // Stored percents beyond 0..100 count as their bounds.
                      WindowCase{"PercentsBeyondTheBounds", Effect::kIn, -50, 150, 1000, 0, 1000}),
    test_names::ByName());

// expected reuses ModelRect with right holding the width and bottom the height, as the checks
// below read it.
struct SlideCase {
    const char *name;
    int8_t mode;
    float scale;
    bool parabola;
    int which;
    ModelRect expected;
};

class SlideRectTest : public EffectFixture, public ::testing::WithParamInterface<SlideCase> {};

// An in slide on an actor at (10, 10) sized 100 x 40, on a 400 x 300 stage, the effect actor at
// the stage origin.
TEST_P(SlideRectTest, OtherSideFollowsTheModeTable) {
    const SlideCase &c = GetParam();
    SlideEffect slide(nullptr);
    slide.setDirection(Effect::kIn);
    slide.setMode(c.mode);
    slide.setScale(c.scale, c.scale);
    // The point (50, 60) matters only for mode 17.
    slide.setPoint(50, 60);
    // With a parabola second profile, mode 17 starts at the actor's own y and, for which = 1,
    // holds the point's y at the actor's own x.
    if (c.parabola)
        slide.getSecondProfile().curve = static_cast<uint8_t>(ProfileCurve::Parabola);
    // which picks the rectangle asked for; Mode1EndsOnItself shows which = 1 giving the actor's
    // own rectangle.
    const ModelRect r = slide.slideRect(c.which, 10, 10, 100, 40);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.width(), c.expected.right);
    EXPECT_EQ(r.height(), c.expected.bottom);
}

// Expected rectangles as (left, top, width, height).
INSTANTIATE_TEST_SUITE_P(
    Modes, SlideRectTest,
    ::testing::Values(SlideCase{"Mode0LeftEdgeOwnHeight", 0, 1, false, 0, {-100, 10, 100, 40}},
                      SlideCase{"Mode0Scaled", 0, 2, false, 0, {-200, -10, 200, 80}},
                      SlideCase{"Mode1TopLeftCorner", 1, 1, false, 0, {-100, -40, 100, 40}},
                      SlideCase{"Mode1EndsOnItself", 1, 1, false, 1, {10, 10, 100, 40}},
                      SlideCase{"Mode4RightEdge", 4, 1, false, 0, {400, 10, 100, 40}},
                      SlideCase{"Mode8TopMiddle", 8, 1, false, 0, {150, -40, 100, 40}},
                      SlideCase{"Mode10BelowItself", 10, 1, false, 0, {10, 300, 100, 40}},
                      SlideCase{"Mode12StageCentre", 12, 1, false, 0, {150, 130, 100, 40}},
                      SlideCase{"Mode13Scaled", 13, 2, false, 0, {-40, -10, 200, 80}},
                      SlideCase{"Mode13Unscaled", 13, 1, false, 0, {10, 10, 100, 40}},
                      SlideCase{"UnusedModeIsOwnCentre", 15, 2, false, 0, {-40, -10, 200, 80}},
                      SlideCase{"Mode17Point", 17, 1, false, 0, {50, 60, 100, 40}},
                      SlideCase{
                          "Mode17ParabolaStartsAtOwnHeight", 17, 1, true, 0, {50, 10, 100, 40}},
                      SlideCase{"Mode17ParabolaTopIsThePoint", 17, 1, true, 1, {10, 60, 100, 40}}),
    test_names::ByName());

// Each test wraps one rectangle, then sets effects and reads the generated actors of a single
// phase.
class PhaseEffectTest : public EffectFixture {
protected:
    // Wraps a rectangle of initial intensity 6000 at (10, 10) sized 100 x 40.
    void wrapRectangle() {
        target = new RectangleActor(0xFF, 10, 10, 100, 40);
        target->setInitialIntensity(6000);
        layer()->appendChild(target);
        effectActor = EffectActor::wrap(target);
        ASSERT_NE(effectActor, nullptr);
    }
    // The generated actors of one phase after a rebuild.
    std::vector<Actor *> generated(int phase) {
        // Rebuild runs on every call, so the actors reflect the effect set just before.
        effectActor->rebuild();
        return effectActor->getPhaseScript(phase)->getGeneratedActors();
    }

    RectangleActor *target = nullptr;
    EffectActor *effectActor = nullptr;
};

TEST_F(PhaseEffectTest, GradualFadeInRisesFromNothingToTheTargetsIntensity) {
    wrapRectangle();
    EffectScript *arrival = effectActor->getPhaseScript(0);
    // The arrival keeps its 3000 ms length, so moving its start to 1000 carries its end to 4000.
    arrival->setStartTime(1000);
    EXPECT_EQ(arrival->getEndTime(), 4000);
    effectActor->setEffect(0, new FadeEffect(nullptr, false));
    std::vector<Actor *> copies = generated(0);
    ASSERT_EQ(copies.size(), 1u);
    // The copy starts invisible and the intensity script raises it to the target's 6000.
    EXPECT_EQ(copies[0]->getInitialIntensity(), 0);
    const std::vector<ScriptSpan> spans = startOfSceneScripts(copies[0]);
    ASSERT_EQ(spans.size(), 3u); // the intensity script, Show at 1000, Hide at 4000
    bool found = false;
    for (const ScriptSpan &span : spans) {
        if (span.kind == AttributeKind::Intensity) {
            found = true;
            EXPECT_EQ(span.start, 1000);
            EXPECT_EQ(span.end, 4000);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(PhaseEffectTest, FadeOutOverTheLastFivePercentOfTheDeparture) {
    wrapRectangle();
    auto *fade = new FadeEffect(nullptr, false);
    // 5% of the 3000 ms departure ending at 9000 gives the window 8850 to 9000.
    fade->setEndPercent(5);
    effectActor->setEffect(2, fade);
    std::vector<Actor *> copies = generated(2);
    ASSERT_EQ(copies.size(), 1u);
    // A fade out starts from the target's intensity.
    EXPECT_EQ(copies[0]->getInitialIntensity(), 6000);
    for (const ScriptSpan &span : startOfSceneScripts(copies[0])) {
        if (span.kind == AttributeKind::Intensity) {
            EXPECT_EQ(span.start, 8850);
            EXPECT_EQ(span.end, 9000);
        }
    }
}

TEST_F(PhaseEffectTest, InstantFadeShowsAtItsWindowAndMakesNoIntensityScript) {
    wrapRectangle();
    auto *fade = new FadeEffect(nullptr, true);
    fade->setStartPercent(40);
    fade->setEndPercent(40);
    // The arrival runs 0 to 1000, so 40% falls at 400.
    effectActor->getPhaseScript(0)->setEndTime(1000);
    effectActor->setEffect(0, fade);
    std::vector<Actor *> copies = generated(0);
    ASSERT_EQ(copies.size(), 1u);
    std::vector<int32_t> starts;
    for (const ScriptSpan &span : startOfSceneScripts(copies[0])) {
        // An instant fade only adds a Show; it never ramps intensity.
        EXPECT_NE(span.kind, AttributeKind::Intensity);
        starts.push_back(span.start);
    }
    // Show at the phase start, the fade's Show at 400, Hide at the phase end.
    EXPECT_EQ(starts, (std::vector<int32_t>{0, 400, 1000}));
}

TEST_F(PhaseEffectTest, RotationTurnsOverTheWholeWindow) {
    wrapRectangle();
    effectActor->setEffect(1, new RotateEffect(nullptr));
    std::vector<Actor *> copies = generated(1);
    ASSERT_EQ(copies.size(), 1u);
    int rotations = 0;
    for (const ScriptSpan &span : startOfSceneScripts(copies[0])) {
        if (span.kind == AttributeKind::Rotation) {
            ++rotations;
            // The rotation's window is the whole view phase, 3000 to 6000.
            EXPECT_EQ(span.start, 3000);
            EXPECT_EQ(span.end, 6000);
        }
    }
    EXPECT_EQ(rotations, 1);
}

TEST_F(PhaseEffectTest, SlideMovesTheCopyToItsStartAndAWaypointTakesItHome) {
    wrapRectangle();
    auto *slide = new SlideEffect(nullptr);
    slide->setMode(1);
    effectActor->setEffect(0, slide);
    std::vector<Actor *> copies = generated(0);
    ASSERT_EQ(copies.size(), 1u);
    int16_t x = 0, y = 0;
    copies[0]->getPosition(x, y);
    // The effect actor stands at (10, 10): the top-left corner of the stage is (-10, -10) in
    // its frame, and the copy comes from just beyond it.
    EXPECT_EQ(x, -110);
    EXPECT_EQ(y, -50);
    // Absolute position adds the effect actor's (10, 10): -110 + 10 = -100 and -50 + 10 = -40.
    copies[0]->getAbsolutePosition(x, y);
    EXPECT_EQ(x, -100);
    EXPECT_EQ(y, -40);
}

struct NameCase {
    const char *name;
    int phase;
    std::string fade, slide, rotate;
};

class EffectNameTest : public PhaseEffectTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EffectNameTest, DirectionFromThePhaseNamesTheEffect) {
    const NameCase &c = GetParam();
    wrapRectangle();
    // Each call replaces the phase's effect, so the names are checked one effect at a time;
    // nullptr clears the phase.
    auto check = [&](Effect *effect, const std::string &expected) {
        effectActor->setEffect(c.phase, effect);
        EXPECT_EQ(effectActor->getEffect(c.phase)->getName(), expected);
        EXPECT_EQ(effectActor->getPhaseScript(c.phase)->getDescription(), expected);
    };
    check(new FadeEffect(nullptr, false), c.fade);
    check(new SlideEffect(nullptr), c.slide);
    check(new RotateEffect(nullptr), c.rotate);
    check(nullptr, "No effect");
}

// Phases 1 and 2 both name fades and slides as out; rotation's name does not depend on the phase.
INSTANTIATE_TEST_SUITE_P(Phases, EffectNameTest,
                         ::testing::Values(NameCase{"Arrival", 0, "Fade in", "Slide in", "Rotate"},
                                           NameCase{"View", 1, "Fade out", "Slide out", "Rotate"},
                                           NameCase{"Departure", 2, "Fade out", "Slide out",
                                                    "Rotate"}),
                         test_names::ByName());

} // namespace
} // namespace effects_test
