#include "document/effects/FlyEffect.h"

#include "document/effects/FadeEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/Actor.h"
#include "document/scripts/ProfileCurve.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <cmath>
#include <cstring>

namespace {

// A height times the spacing factor, truncated toward zero; a factor that is not a number
// gives no spacing, and the product is held within the 16-bit design range.
int32_t spacingFor(int32_t height, double factor) {
    const double product = height * factor;
    if (std::isnan(product))
        return 0;
    return static_cast<int32_t>(std::fmax(-32768.0, std::fmin(32767.0, product)));
}

} // namespace

FlyEffect::FlyEffect() : slide(new SlideEffect(this)), fade(new FadeEffect(this, false)) {
    slide->claimOwnership();
    fade->claimOwnership();
}

FlyEffect::~FlyEffect() {
    delete slide;
    delete fade;
}

void FlyEffect::apply(Actor *target, int32_t start, int32_t end) {
    std::vector<Actor *> *letters = splitIntoLetters(target);
    if (!letters)
        return;
    const auto count = static_cast<int32_t>(letters->size());
    const uint8_t curve =
        static_cast<uint8_t>(isOutgoing() ? ProfileCurve::Log : ProfileCurve::Exponential);
    slide->setMode(SlideEffect::kPoint);
    slide->getProfile().curve = curve;
    slide->getSecondProfile().curve = curve;

    int16_t tx = 0;
    int16_t ty = 0;
    int16_t tw = 0;
    int16_t th = 0;
    target->getPosition(tx, ty);
    target->getSize(tw, th);
    const int32_t spacing = spacingFor(th, spacingFactor);
    int32_t x = tx - ((count - 1) * spacing) / 2 + tw / 2;
    const int32_t rowY = ty - 3 * th;

    const int32_t span = end - start;
    const auto stagger = static_cast<int32_t>(static_cast<int64_t>(staggerPercent) * span / 100);
    const int32_t rest = span - stagger;
    const int32_t step = stagger / count;
    fade->setStartPercent(0);
    fade->setEndPercent(fadePercent);

    int32_t t = start;
    for (Actor *letter : *letters) {
        slide->setPoint(x, rowY);
        slide->apply(letter, t, t + rest);
        fade->apply(letter, start, end);
        x += spacing;
        t += step;
    }
}

// Record of a fly effect (after the effect's part):
//   stagger percent   uint8
//   spacing factor    the double's 64 bits as two uint32, high half first
//   fade percent      uint8
//   slide             SlideEffect record
//   fade              FadeEffect record
void FlyEffect::write(ObjOutputStream &out) const {
    CompoundEffect::write(out);
    out << staggerPercent;
    uint64_t bits = 0;
    std::memcpy(&bits, &spacingFactor, sizeof bits);
    out << bits;
    out << fadePercent;
    out << slide;
    out << fade;
}

void FlyEffect::read(ObjInputStream &in) {
    CompoundEffect::read(in);
    in >> staggerPercent;
    uint64_t bits = 0;
    in >> bits;
    std::memcpy(&spacingFactor, &bits, sizeof bits);
    in >> fadePercent;
    replacePart(slide, in, "slide");
    replacePart(fade, in, "fade");
}
