/*
 * Builds implode and explode from two owned parts, a point slide and a fade, that are reused for
 * every letter. apply splits the target into letters. For each letter it picks a point on an arc
 * above it and applies the slide toward it and the fade over the whole window.
 */
#include "document/effects/ExImplodeEffect.h"

#include "document/effects/FadeEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/Actor.h"
#include "document/elements/RandomSource.h"
#include "document/scripts/ProfileCurve.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/Rounding.h"

#include <cmath>

ExImplodeEffect::ExImplodeEffect()
    : slide(new SlideEffect(this)), fade(new FadeEffect(this, false)) {
    // Claimed so that no other owner takes the parts; the destructor deletes them.
    slide->claimOwnership();
    fade->claimOwnership();
}

ExImplodeEffect::~ExImplodeEffect() {
    delete slide;
    delete fade;
}

void ExImplodeEffect::apply(Actor *target, int32_t start, int32_t end) {
    std::vector<Actor *> *letters = splitIntoLetters(target);
    if (!letters)
        return;
    // The shared parts are set up once per apply; within the loop only the point changes.
    fade->setEndPercent(fadePercent);
    slide->setMode(SlideEffect::kPoint);
    slide->getSecondProfile().curve = static_cast<uint8_t>(ProfileCurve::Parabola);

    // Splits 180 degrees into letters plus one steps, by integer division: 5 letters give step 30,
    // so the angles are 30 to 150 and never 0 or 180.
    const auto step = static_cast<int32_t>(180 / (letters->size() + 1));
    const int32_t half = radius / 2;
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    int32_t k = 1;
    for (Actor *letter : *letters) {
        int16_t x = 0;
        int16_t y = 0;
        letter->getPosition(x, y);
        // With half 0 (radius 0 or 1) no random draw is made, so there is no modulo by zero.
        const int32_t r = half + (half > 0 ? RandomSource::next() % half : 0);
        const double angle = static_cast<double>(step) * k * kRadiansPerDegree;
        // The sine is positive for these angles, so dy is always negative; x is stretched 1.5
        // times. Example: angle 30, r 60 gives dx -78 and dy -30.
        const int32_t dx = roundHalfUp(std::cos(angle) * r * -1.5);
        const int32_t dy = roundHalfUp(std::sin(angle) * r * -1.0);
        slide->setPoint(x + dx, y + dy);
        slide->apply(letter, start, end);
        fade->apply(letter, start, end);
        ++k;
    }
}

// Record of an implode/explode effect (after the effect's part):
//   radius            int32
//   fade percent      int32
//   fade              FadeEffect record
//   slide             SlideEffect record
void ExImplodeEffect::write(ObjOutputStream &out) const {
    CompoundEffect::write(out);
    out << radius;
    out << fadePercent;
    out << fade;
    out << slide;
}

void ExImplodeEffect::read(ObjInputStream &in) {
    CompoundEffect::read(in);
    in >> radius;
    in >> fadePercent;
    // Read in the order written: fade, then slide.
    replacePart(fade, in, "fade");
    replacePart(slide, in, "slide");
}
