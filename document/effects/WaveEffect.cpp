/*
 * Splits the target into letter actors and drives each one with one shared slide and one shared
 * fade. The slide's second profile is set to a repeating cosine cycle, with Out direction and
 * Point mode, aimed at a point one letter height above the letter. The first staggerPercent of the
 * phase spreads the letters' starts; the rest is each letter's slide length, which is divided into
 * waveCount cycles. The fade runs over the whole phase for every letter. Settings and parts are
 * stored after the compound record in the order read takes them.
 */
#include "document/effects/WaveEffect.h"

#include "document/effects/FadeEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/Actor.h"
#include "document/scripts/ProfileCurve.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

WaveEffect::WaveEffect() : fade(new FadeEffect(this, false)), slide(new SlideEffect(this)) {
    fade->claimOwnership();
    slide->claimOwnership();
}

WaveEffect::~WaveEffect() {
    delete fade;
    delete slide;
}

void WaveEffect::apply(Actor *target, int32_t start, int32_t end) {
    std::vector<Actor *> *letters = splitIntoLetters(target);
    if (!letters)
        return;
    const auto count = static_cast<int32_t>(letters->size());
    const int32_t span = end - start;
    // The product is taken in 64 bits so that long phases do not overflow. For example, a span of
    // 4000 ms at 25 percent gives a stagger of 1000 and a rest of 3000; 4 letters then give a step
    // of 250, and a waveCount of 3 gives a cycle of 1000.
    const auto stagger = static_cast<int32_t>(static_cast<int64_t>(staggerPercent) * span / 100);
    const int32_t rest = span - stagger;
    const int32_t step = stagger / count;
    // A count below one waves once; the profile's cycle holds at most 32767 ms.
    const int32_t cycle = rest / std::max<int32_t>(1, waveCount);

    // These settings are the same for every letter, so they are set once before the loop; only the
    // point and the times change per letter.
    ScriptProfile &hop = slide->getSecondProfile();
    hop.curve = static_cast<uint8_t>(ProfileCurve::Cosinusoidal);
    hop.repeating = true;
    // cycleLength is 16 bits, so a negative or oversized cycle is clamped here rather than
    // wrapped.
    hop.cycleLength = static_cast<uint16_t>(std::clamp<int32_t>(cycle, 0, 32767));
    slide->setDirection(Effect::kOut);
    slide->setMode(SlideEffect::kPoint);
    fade->setStartPercent(0);
    fade->setEndPercent(fadePercent);

    int32_t t = start;
    for (Actor *letter : *letters) {
        int16_t x = 0;
        int16_t y = 0;
        int16_t width = 0;
        int16_t height = 0;
        letter->getPosition(x, y);
        letter->getSize(width, height);
        // The point is one letter height above the letter's design position.
        slide->setPoint(x, y - height);
        slide->apply(letter, t, t + rest);
        // The fade is not staggered: each letter fades over the full start to end.
        fade->apply(letter, start, end);
        t += step;
    }
}

// Record of a wave effect (after the effect's part):
//   stagger percent   uint8
//   wave count        int16
//   fade percent      uint8
//   slide             SlideEffect record
//   fade              FadeEffect record
void WaveEffect::write(ObjOutputStream &out) const {
    CompoundEffect::write(out);
    out << staggerPercent;
    out << waveCount;
    out << fadePercent;
    out << slide;
    out << fade;
}

// The three settings come before the two parts, matching write.
void WaveEffect::read(ObjInputStream &in) {
    CompoundEffect::read(in);
    in >> staggerPercent;
    in >> waveCount;
    in >> fadePercent;
    replacePart(slide, in, "slide");
    replacePart(fade, in, "fade");
}
