/*
 * Splits the target into letter actors and gives every letter the same instant fade, with its
 * start and end percent set equal, so the letters switch one after another at evenly spaced points
 * of the phase. The two owned FadeEffect parts are made in the constructor and stored after the
 * compound effect's record. read replaces them in the order write stores them.
 */
#include "document/effects/TypewriterEffect.h"

#include "document/effects/FadeEffect.h"
#include "document/elements/Actor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

TypewriterEffect::TypewriterEffect()
    : instantFade(new FadeEffect(this, true)), gradualFade(new FadeEffect(this, false)) {
    instantFade->claimOwnership();
    gradualFade->claimOwnership();
}

TypewriterEffect::~TypewriterEffect() {
    delete instantFade;
    delete gradualFade;
}

void TypewriterEffect::apply(Actor *target, int32_t start, int32_t end) {
    std::vector<Actor *> *letters = splitIntoLetters(target);
    if (!letters)
        return;
    // Integer division: 4 letters give a step of 25, so the letters switch at 0, 25, 50 and 75
    // percent; 3 letters give 33, and the last letter switches at 66.
    const auto step = static_cast<int32_t>(100 / letters->size());
    int32_t percent = 0;
    for (Actor *letter : *letters) {
        // Unless the effect is outgoing, each letter starts hidden, and its fade marks the moment
        // it switches.
        if (!isOutgoing())
            letter->setInitiallyShown(false);
        // The one instant fade is set up again for each letter, so its percents must be set before
        // each apply.
        instantFade->setStartPercent(percent);
        instantFade->setEndPercent(percent);
        instantFade->apply(letter, start, end);
        percent += step;
    }
}

// Record of a typewriter effect (after the effect's part):
//   instant fade      FadeEffect record
//   gradual fade      FadeEffect record
void TypewriterEffect::write(ObjOutputStream &out) const {
    CompoundEffect::write(out);
    out << instantFade;
    out << gradualFade;
}

void TypewriterEffect::read(ObjInputStream &in) {
    CompoundEffect::read(in);
    // Parts are read in the order write stored them.
    replacePart(instantFade, in, "instant fade");
    replacePart(gradualFade, in, "gradual fade");
}
