// Effect actors: wrapping, the three phases over the scene's thirds, regenerating, unwrapping.
#include "EffectTestSupport.h"
#include "tests/TestNames.h"

#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionScript.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/NoEffect.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/media/ImageActor.h"
#include "document/production/Scene.h"
#include "document/scripts/TriggerEvent.h"
#include "model/IObserver.h"
#include "model/Subject.h"
#include "model/UpdateData.h"

#include <string>
#include <vector>

namespace effects_test {
namespace {

// target keeps the wrapped rectangle so checks can look at it after the wrap.
class EffectActorTest : public EffectFixture {
protected:
    // Appends the 100 x 50 rectangle to the layer, then wraps it. A null wrap is recorded as a
    // failure and returned as is.
    EffectActor *wrapRectangle(int16_t x = 40, int16_t y = 30) {
        target = new RectangleActor(0xFF0000, x, y, 100, 50);
        layer()->appendChild(target);
        EffectActor *wrapper = EffectActor::wrap(target);
        EXPECT_NE(wrapper, nullptr);
        return wrapper;
    }
    // Start and end of the three phase scripts, in phase order 0, 1, 2.
    static std::vector<std::pair<int32_t, int32_t>> phases(EffectActor *wrapper) {
        std::vector<std::pair<int32_t, int32_t>> result;
        for (int phase = 0; phase < 3; ++phase) {
            EffectScript *script = wrapper->getPhaseScript(phase);
            result.emplace_back(script->getStartTime(), script->getEndTime());
        }
        return result;
    }
    using Phases = std::vector<std::pair<int32_t, int32_t>>;

    RectangleActor *target = nullptr;
};

struct ThirdsCase {
    const char *name;
    int32_t duration;
    int32_t third;
};

// Runs PhasesCoverTheScenesThirds once per ThirdsCase, named after its name field.
class PhaseThirdsTest : public EffectActorTest, public ::testing::WithParamInterface<ThirdsCase> {};

TEST_P(PhaseThirdsTest, PhasesCoverTheScenesThirds) {
    scene()->setDuration(GetParam().duration);
    EffectActor *wrapper = wrapRectangle();
    const int32_t t = GetParam().third;
    // The phases are contiguous: each ends where the next starts, as in [0, 3000], [3000, 6000],
    // [6000, 9000] for 9000 ms.
    EXPECT_EQ(phases(wrapper), (Phases{{0, t}, {t, 2 * t}, {2 * t, 3 * t}}));
}

// 600000 ms yields thirds of 3333 rather than 200000. 599999 ms yields 599999 / 3 rounded down,
// 199999.
INSTANTIATE_TEST_SUITE_P(Durations, PhaseThirdsTest,
                         ::testing::Values(ThirdsCase{"NineSeconds", 9000, 3000},
                                           ThirdsCase{"NeverEnding", 600000, 3333},
                                           ThirdsCase{"JustBelowNeverEnding", 599999, 199999}),
                         test_names::ByName());

// Thirds of 0 ms: the time line keeps no two starts on one millisecond, so the later phases
// start 1 ms apart.
TEST_F(EffectActorTest, PhasesOfAVeryShortSceneStartOneMillisecondApart) {
    scene()->setDuration(2);
    // 2 ms gives thirds of 0, so phase 1 starts at 1 and phase 2 at 2, leaving phase 2 empty.
    EXPECT_EQ(phases(wrapRectangle()), (Phases{{0, 1}, {1, 2}, {2, 2}}));
}

TEST_F(EffectActorTest, DraggingAPhaseMovesItsNeighboursAndKeepsLengths) {
    EffectActor *wrapper = wrapRectangle();
    // Moving phase 1's start to 2000 moves phase 0's end with it. Phases 1 and 2 shift by 1000 and
    // keep their 3000 ms lengths.
    wrapper->getPhaseScript(1)->setStartTime(2000);
    EXPECT_EQ(phases(wrapper), (Phases{{0, 2000}, {2000, 5000}, {5000, 8000}}));
    // Ending phase 0 before its start pulls the start along, collapsing the phase to [-500, -500].
    wrapper->getPhaseScript(0)->setEndTime(-500);
    EXPECT_EQ(phases(wrapper)[0], (std::pair<int32_t, int32_t>{-500, -500}));
}

TEST_F(EffectActorTest, WithoutEffectsEachPhaseShowsOneCopyForItsWindow) {
    EffectActor *wrapper = wrapRectangle();
    EXPECT_TRUE(wrapper->hasNoEffects());
    wrapper->rebuild();
    ASSERT_EQ(wrapper->getGeneratedContainer()->getChildCount(), 3u);
    // Each of the three copies is hidden at first, shown at its phase's start and hidden 3000 ms
    // later, one phase length.
    int32_t phaseStart = 0;
    for (Actor *copy : wrapper->getGeneratedContainer()->getChildren()) {
        SCOPED_TRACE(phaseStart);
        EXPECT_FALSE(copy->isInitiallyShown());
        const std::vector<ScriptSpan> spans = startOfSceneScripts(copy);
        ASSERT_EQ(spans.size(), 2u);
        EXPECT_EQ(spans[0].start, phaseStart);
        EXPECT_EQ(spans[1].start, phaseStart + 3000);
        phaseStart += 3000;
    }
    wrapper->setEffect(1, new FadeEffect(nullptr, false));
    EXPECT_FALSE(wrapper->hasNoEffects());
    wrapper->setEffect(7, new FadeEffect(nullptr, false)); // no such phase: nothing, no leak
    EXPECT_EQ(wrapper->getEffect(7), nullptr);
}

// The copies stand where the target stood: the generated actors share the effect actor's
// frame, in which the target lies at (0, 0).
TEST_F(EffectActorTest, CopiesStandWhereTheTargetStoodOnTheStage) {
    // Inside the wrapper the target sits at (0, 0) and the wrapper takes its stage place. Each
    // copy's absolute position adds the two back up to (40, 30).
    EffectActor *wrapper = wrapRectangle(40, 30);
    int16_t x = 0, y = 0;
    wrapper->getPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    target->getPosition(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    wrapper->rebuild();
    for (Actor *copy : wrapper->getGeneratedContainer()->getChildren()) {
        copy->getAbsolutePosition(x, y);
        EXPECT_EQ(x, 40);
        EXPECT_EQ(y, 30);
    }
    // The generated container belongs to the wrapper's scene, so that scene plays the copies.
    EXPECT_EQ(wrapper->getGeneratedContainer()->getScene(), scene());
}

// The scene plays the copies, never the target: a script of the target's own leaves it as it is
// initially, while a copy shows in its phase.
TEST_F(EffectActorTest, PlayingTheSceneLeavesTheTargetAsItIsInitially) {
    EffectActor *wrapper = wrapRectangle();
    target->addShowHide(1000, false, TriggerEvent::StartOfScene);
    wrapper->rebuild();
    scene()->resetPlayState();
    scene()->activateTrigger(TriggerEvent::StartOfScene);
    // Advances in 500 ms steps up to 4500. This passes the target's Hide at 1000 and reaches the
    // middle of the view phase, [3000, 6000].
    for (int32_t now = 0; now <= 4500; now += 500)
        scene()->advanceTo(now);
    EXPECT_TRUE(target->isCurrentlyShown()) << "its own Hide at 1 s is not played";
    ASSERT_EQ(wrapper->getGeneratedContainer()->getChildCount(), 3u);
    // Child 1 is phase 1's copy.
    EXPECT_TRUE(wrapper->getGeneratedContainer()->getChildren()[1]->isCurrentlyShown())
        << "the view phase's copy at 4.5 s";
}

TEST_F(EffectActorTest, WrappingLeavesNothingToUndo) {
    auto *rectangle = new RectangleActor(0xFF0000, 40, 30, 100, 50);
    layer()->appendChild(rectangle);
    // The move is recorded just before the wrap, yet no change is left to undo after it.
    rectangle->setPosition(45, 30, Actor::kRecordChange);
    EffectActor::wrap(rectangle);
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
}

// Counts going-away notices from one subject. It detaches on the first one, so later updates from
// that subject no longer reach it.
class GoingAwayCounter : public IObserver {
public:
    explicit GoingAwayCounter(Subject *subject) : subject(subject) { subject->attach(this); }
    void update(UpdateData *data) override {
        if (data->getKind() == UpdateData::kGoingAway) {
            ++count;
            subject->detach(this);
        }
    }
    Subject *getSubject() const override { return subject; }
    Subject *subject;
    int count = 0;
};

TEST_F(EffectActorTest, MovingRegeneratesAndTellsTheOldCopiesTheyAreGoing) {
    EffectActor *wrapper = wrapRectangle();
    wrapper->rebuild();
    // Watches the first copy from the build; moving the wrapper replaces all three copies.
    GoingAwayCounter old(wrapper->getGeneratedContainer()->getChildren().front());
    // A quiet move still regenerates: the old copy is told once that it is going away, and three
    // new copies take its place.
    wrapper->setPosition(60, 30, Actor::kSetQuietly);
    EXPECT_EQ(old.count, 1);
    EXPECT_EQ(wrapper->getGeneratedContainer()->getChildCount(), 3u);
}

TEST_F(EffectActorTest, DescriptionNamesItselfAndItsTarget) {
    EffectActor *wrapper = wrapRectangle();
    wrapper->resetPlayState();
    const std::string text = wrapper->getDescription();
    // rfind starting at position 0 can match only at the start, so this checks the description's
    // prefix.
    EXPECT_EQ(text.rfind("Effects: '", 0), 0u) << text;
    EXPECT_NE(text.find("x: 40 y: 30 w: 100 h: 50, Effects applied to: "), std::string::npos)
        << text;
}

TEST_F(EffectActorTest, UnwrapHandsTheTargetBackAtItsPlace) {
    EffectActor *wrapper = wrapRectangle(40, 30);
    wrapper->rebuild();
    // Unwrap returns the target with its stage position restored from (0, 0) to (40, 30). It also
    // strips the wrapper's start-of-scene scripts.
    Actor *back = wrapper->unwrap();
    ASSERT_EQ(back, target);
    int16_t x = 0, y = 0;
    back->getPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    EXPECT_TRUE(startOfSceneScripts(wrapper).empty());
    // The caller places the returned target; deleting the wrapper then leaves only the target in
    // the layer.
    layer()->appendChild(back);
    layer()->deleteChild(wrapper);
    EXPECT_EQ(layer()->getChildCount(), 1u);
}

// The actor lives on inside the wrapper (and back outside it): another actor's action aimed
// at it keeps its target through the wrap and the unwrap.
TEST_F(EffectActorTest, WrappingAndUnwrappingKeepOtherActorsActionsAimedAtTheTarget) {
    auto *clicker = new RectangleActor(0x00FF00, 200, 30, 40, 40);
    layer()->appendChild(clicker);
    target = new RectangleActor(0xFF0000, 40, 30, 100, 50);
    layer()->appendChild(target);
    // An action on the clicker aimed at the target; neither the wrap nor the unwrap may re-aim it.
    auto *show = new ActionScript(110);
    show->setTarget(target);
    show->setStartTime(0);
    clicker->addScript(TriggerEvent::MouseClicked, show);

    EffectActor *wrapper = EffectActor::wrap(target);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(show->getTarget(), target) << "after the wrap";
    EXPECT_EQ(clicker->firstScript(TriggerEvent::MouseClicked), show);

    Actor *back = wrapper->unwrap();
    ASSERT_EQ(back, target);
    EXPECT_EQ(show->getTarget(), target) << "after the unwrap";
    layer()->appendChild(back);
    layer()->deleteChild(wrapper);
    // Deleting the now-empty wrapper still leaves the target as the action's target.
    EXPECT_EQ(show->getTarget(), target);
}

TEST_F(EffectActorTest, ActorsThatCannotBeCopiedAreRefusedWithAMessage) {
    auto *image = new ImageActor("picture.gif", false, 0, 0, 20, 20);
    layer()->appendChild(image);
    // An image actor cannot be copied. The wrap returns null, the image stays in the layer, and
    // exactly one message is shown.
    EXPECT_EQ(EffectActor::wrap(image), nullptr);
    EXPECT_EQ(image->getContainer(), layer());
    ASSERT_EQ(messages->shown().size(), 1u);
}

} // namespace
} // namespace effects_test
