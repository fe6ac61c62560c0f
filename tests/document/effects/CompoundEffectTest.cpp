// Compound effects: the letters of a text, each with its own window or destination.
#include "EffectTestSupport.h"

#include "document/effects/CompressEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/ExImplodeEffect.h"
#include "document/effects/FlyEffect.h"
#include "document/effects/RotateScaleEffect.h"
#include "document/effects/TypewriterEffect.h"
#include "document/effects/WaveEffect.h"
#include "document/elements/Layer.h"
#include "document/elements/RandomSource.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptProfile.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"

namespace effects_test {
namespace {

// effectActor keeps the last wrapper built, so a test can delete it before building again.
class CompoundEffectTest : public EffectFixture {
protected:
    // Wraps a text and gives the phase the effect over a phase of `length` ms; the letters the
    // phase generated.
    std::vector<Actor *> lettersOf(const char *text, int phase, Effect *effect, int32_t length,
                                   int16_t width = 100, int16_t height = 20) {
        // The text's box starts at (0, 0) with the given size; wrap puts it inside a new effect
        // actor.
        TextActor *target = addText(text, 0, 0, width, height);
        effectActor = EffectActor::wrap(target);
        // The phase's length is set before the effect and the rebuild, which generates the letters
        // from it.
        effectActor->getPhaseScript(phase)->setEndAnchorValue(length);
        effectActor->setEffect(phase, effect);
        effectActor->rebuild();
        return effectActor->getPhaseScript(phase)->getGeneratedActors();
    }
    // Returns the first waypoint script in the letter's start-of-scene groups, or null. The letter
    // must have a start-of-scene trigger, because findTrigger's result is used unchecked.
    static WaypointScript *waypointOf(Actor *letter) {
        for (ScriptGroup *group : letter->findTrigger(TriggerEvent::StartOfScene)->getGroups())
            for (AbstractScript *script : group->getScripts())
                if (auto *waypoint = dynamic_cast<WaypointScript *>(script))
                    return waypoint;
        return nullptr;
    }
    // Keeps only the spans of one attribute kind, in the order startOfSceneScripts returns them.
    static std::vector<ScriptSpan> ofKind(Actor *letter, int kind) {
        std::vector<ScriptSpan> found;
        for (const ScriptSpan &span : startOfSceneScripts(letter))
            if (span.kind == kind)
                found.push_back(span);
        return found;
    }
    static int16_t xOf(Actor *actor) {
        int16_t x = 0, y = 0;
        actor->getPosition(x, y);
        return x;
    }
    static int16_t yOf(Actor *actor) {
        int16_t x = 0, y = 0;
        actor->getPosition(x, y);
        return y;
    }

    EffectActor *effectActor = nullptr;
};

// Letter 3's hop window is 2811 - 561 = 2250 ms, which holds three 750 ms cycles of its repeating
// Y profile. Only letter 0's fade is checked: it covers the first 150 ms.
TEST_F(CompoundEffectTest, WaveStaggersTheLettersHopsAndFadesTheWholeText) {
    std::vector<Actor *> letters = lettersOf("ABCD", 0, new WaveEffect, 3000);
    ASSERT_EQ(letters.size(), 4u);
    WaypointScript *hops = waypointOf(letters[3]);
    ASSERT_NE(hops, nullptr);
    EXPECT_EQ(hops->getStartTime(), 561);
    EXPECT_EQ(hops->getEndTime(), 2811);
    ScriptProfile y;
    hops->getYProfile(y);
    EXPECT_TRUE(y.repeating);
    EXPECT_EQ(y.cycleLength, 750);
    const std::vector<ScriptSpan> fades = ofKind(letters[0], AttributeKind::Intensity);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].start, 0);
    EXPECT_EQ(fades[0].end, 150);
}

TEST_F(CompoundEffectTest, WaveCountOfZeroWavesOnceInsteadOfDividingByZero) {
    auto *wave = new WaveEffect;
    wave->waveCount = 0;
    std::vector<Actor *> letters = lettersOf("AB", 0, wave, 3000);
    ASSERT_EQ(letters.size(), 2u);
    ScriptProfile y;
    waypointOf(letters[0])->getYProfile(y);
    // With no wave count, the single cycle is letter 0's whole hop window, 2250 ms, the same
    // length as letter 3's window above.
    EXPECT_EQ(y.cycleLength, 2250);
}

TEST_F(CompoundEffectTest, WaveCyclesAboveTheProfileRangeAreHeldAtItsTop) {
    auto *wave = new WaveEffect;
    wave->waveCount = 1;
    // A 60000 ms phase with one wave would need a cycle far beyond the profile's range, so the
    // cycle is clamped to 32767, the largest 16-bit signed value.
    std::vector<Actor *> letters = lettersOf("AB", 0, wave, 60000);
    ScriptProfile y;
    waypointOf(letters[0])->getYProfile(y);
    EXPECT_EQ(y.cycleLength, 32767);
}

TEST_F(CompoundEffectTest, RotateScaleLetterWindowsOverlap) {
    std::vector<Actor *> letters = lettersOf("ABC", 0, new RotateScaleEffect, 3000);
    ASSERT_EQ(letters.size(), 3u);
    // Each rotation lasts 1500 ms and starts 500 ms after the one before. Letter 0's [0, 1500]
    // overlaps letter 1's [500, 2000], and the last rotation ends at 2500, inside the 3000 ms
    // phase.
    const int32_t starts[] = {0, 500, 1000};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::vector<ScriptSpan> turns = ofKind(letters[i], AttributeKind::Rotation);
        ASSERT_EQ(turns.size(), 1u);
        EXPECT_EQ(turns[0].start, starts[i]);
        EXPECT_EQ(turns[0].end, starts[i] + 1500);
    }
}

TEST_F(CompoundEffectTest, FlyStartsEachLetterOnARowHighAboveTheText) {
    std::vector<Actor *> letters = lettersOf("ABCDE", 0, new FlyEffect, 2000);
    ASSERT_EQ(letters.size(), 5u);
    // Letters start 20 pixels apart on the row y = -60. Each 1000 ms flight starts 200 ms after
    // the previous one, so letter 4 flies during [800, 1800] of the 2000 ms phase.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(xOf(letters[i]), 10 + 20 * static_cast<int>(i));
        EXPECT_EQ(yOf(letters[i]), -60);
        WaypointScript *flight = waypointOf(letters[i]);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->getStartTime(), 200 * static_cast<int>(i));
        EXPECT_EQ(flight->getEndTime(), 200 * static_cast<int>(i) + 1000);
    }
}

TEST_F(CompoundEffectTest, TypewriterShowsTheLettersOneByOne) {
    std::vector<Actor *> letters = lettersOf("ABC", 0, new TypewriterEffect, 1000);
    ASSERT_EQ(letters.size(), 3u);
    // The shows come 330 ms apart in the 1000 ms phase, the last at 660.
    const int32_t shows[] = {0, 330, 660};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(letters[i]->isInitiallyShown());
        const std::vector<ScriptSpan> spans = startOfSceneScripts(letters[i]);
        // The letter's Show, then the phase's Hide at its end.
        ASSERT_EQ(spans.size(), 2u);
        EXPECT_EQ(spans[0].start, shows[i]);
        EXPECT_EQ(spans[1].start, 1000);
    }
}

TEST_F(CompoundEffectTest, TypewriterEraseHidesTheLastLetterFirst) {
    std::vector<Actor *> letters = lettersOf("ABC", 2, new TypewriterEffect, 1000);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0]->isInitiallyShown(), false); // shown at the phase start instead
    // Phase 2 hides the letters in reverse order: C at 6340, B at 6670, A at 7000, 330 ms apart.
    // The check only needs some span starting at that time.
    const int32_t hides[] = {7000, 6670, 6340};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        bool found = false;
        for (const ScriptSpan &span : startOfSceneScripts(letters[i]))
            found = found || span.start == hides[i];
        EXPECT_TRUE(found);
    }
}

TEST_F(CompoundEffectTest, ImplodeSendsTheMiddleLetterStraightUpAndRepeatsWithTheSameSeed) {
    // Reseeds, builds five letters and returns each letter's start Y minus its waypoint Y, which
    // is positive when the waypoint lies at a smaller Y.
    auto rises = [this]() {
        RandomSource::seed(7);
        std::vector<Actor *> letters = lettersOf("ABCDE", 0, new ExImplodeEffect, 3000);
        std::vector<int> result;
        for (Actor *letter : letters) {
            int16_t x = 0, y = 0;
            waypointOf(letter)->getWaypoint(x, y);
            result.push_back(yOf(letter) - y);
        }
        return result;
    };
    const std::vector<int> first = rises();
    ASSERT_EQ(first.size(), 5u);
    // The middle letter, index 2, rises between 50 and 99 pixels.
    EXPECT_GE(first[2], 50);
    EXPECT_LE(first[2], 99);
    // Deletes the first wrapper before the second build. Equal results show that the rises depend
    // only on the seed.
    layer()->deleteChild(effectActor);
    EXPECT_EQ(rises(), first);
}

TEST_F(CompoundEffectTest, CompressRightAlignedStartsFarLeft) {
    auto *compress = new CompressEffect;
    compress->alignment = CompressEffect::kRightAligned;
    // A 30 x 10 text. Right alignment starts its letters at -210, -140 and -70, 70 pixels apart,
    // all left of the text's place at 0.
    std::vector<Actor *> letters = lettersOf("ABC", 0, compress, 3000, 30, 10);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(xOf(letters[0]), -210);
    EXPECT_EQ(xOf(letters[1]), -140);
    EXPECT_EQ(xOf(letters[2]), -70);
}

// Design text is one byte a character: "Caf\xE9" (Windows-1252) is four letters, the last the
// accented one, never two halves of a multi-byte sequence.
TEST_F(CompoundEffectTest, AnAccentedWordMakesOneLetterActorPerCharacter) {
    std::vector<Actor *> letters = lettersOf("Caf\xE9", 0, new WaveEffect, 3000);
    ASSERT_EQ(letters.size(), 4u);
    const char *expected[] = {"C", "a", "f", "\xE9"};
    for (size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        auto *letter = dynamic_cast<TextActor *>(letters[i]);
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->getText(), expected[i]);
    }
    // The accented letter still gets its own place, to the right of 'f'.
    EXPECT_LT(xOf(letters[2]), xOf(letters[3]));
}

// A rectangle holds no letters, so the wave phase generates none.
TEST_F(CompoundEffectTest, ANonTextTargetMakesNoLetters) {
    auto *rectangle = new RectangleActor(0xFF, 0, 0, 50, 50);
    layer()->appendChild(rectangle);
    EffectActor *wrapper = EffectActor::wrap(rectangle);
    wrapper->setEffect(0, new WaveEffect);
    wrapper->rebuild();
    EXPECT_TRUE(wrapper->getPhaseScript(0)->getGeneratedActors().empty());
    // The view phase's copy and the departure's copy are still made.
    EXPECT_EQ(wrapper->getGeneratedContainer()->getChildCount(), 2u);
}

} // namespace
} // namespace effects_test
