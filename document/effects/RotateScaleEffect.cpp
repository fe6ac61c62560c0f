/*
 * Drives three owned parts across every letter of the target: a slide from double size about the
 * letter's own centre, a fade over the first letterPercent of each letter's window, and a
 * rotation. The slide's mode and scale, the fade's percents and the rotation's degrees are set
 * afresh on every apply. Letter windows are staggered evenly, and read replaces each part from the
 * record in the order write puts them.
 */
#include "document/effects/RotateScaleEffect.h"

#include "document/effects/FadeEffect.h"
#include "document/effects/RotateEffect.h"
#include "document/effects/SlideEffect.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/Rounding.h"

RotateScaleEffect::RotateScaleEffect()
    : slide(new SlideEffect(this)), fade(new FadeEffect(this, false)),
      rotate(new RotateEffect(this)) {
    // Marks each part as held by this compound under the one-owner rule.
    slide->claimOwnership();
    fade->claimOwnership();
    rotate->claimOwnership();
}

RotateScaleEffect::~RotateScaleEffect() {
    delete slide;
    delete fade;
    delete rotate;
}

void RotateScaleEffect::apply(Actor *target, int32_t start, int32_t end) {
    std::vector<Actor *> *letters = splitIntoLetters(target);
    if (!letters)
        return;
    const int32_t span = end - start;
    // Single precision, as the letter windows have always been computed.
    const float letterSpan = static_cast<float>(static_cast<int64_t>(letterPercent) * span) * 0.01f;
    // Example: letterPercent 50, span 1000 ms and four letters give letterSpan 500 and spread 125,
    // so letter i runs from start + 125i for 500 ms, and the last ends at start + 875.
    const float spread = letterSpan / static_cast<float>(letters->size());

    slide->setMode(SlideEffect::kOwnCentre);
    slide->setScale(2.0f, 2.0f);
    fade->setStartPercent(0);
    fade->setEndPercent(letterPercent);
    rotate->setDegrees(degrees);

    for (size_t i = 0; i < letters->size(); ++i) {
        Actor *letter = (*letters)[i];
        const int32_t s = roundHalfUp(static_cast<double>(start) + static_cast<double>(i) * spread);
        // Each letter's start is rounded half up, while its length is letterSpan truncated.
        const int32_t e = s + static_cast<int32_t>(letterSpan);
        slide->apply(letter, s, e);
        fade->apply(letter, s, e);
        rotate->apply(letter, s, e);
    }
}

// Record of a rotate/scale effect (after the effect's part):
//   letter percent    uint8
//   degrees           int16
//   slide             SlideEffect record
//   fade              FadeEffect record
//   rotate            RotateEffect record
void RotateScaleEffect::write(ObjOutputStream &out) const {
    CompoundEffect::write(out);
    out << letterPercent;
    out << degrees;
    out << slide;
    out << fade;
    out << rotate;
}

void RotateScaleEffect::read(ObjInputStream &in) {
    CompoundEffect::read(in);
    in >> letterPercent;
    in >> degrees;
    replacePart(slide, in, "slide");
    replacePart(fade, in, "fade");
    replacePart(rotate, in, "rotate");
}
