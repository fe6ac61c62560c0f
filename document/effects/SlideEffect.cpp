/*
 * Works out the two rectangles a slide runs between and turns them into a waypoint script.
 * buildFor puts the actor on the start rectangle, then gives a WaypointScript aimed at the end
 * rectangle, with the second profile as its Y profile, to the shared window logic. slideRect
 * returns the actor's own rectangle on one side and, on the other, a scaled rectangle placed by
 * mode against the stage, shifted by the effect actor's absolute position. Scale factors are
 * stored as raw float bits, Y first.
 */
#include "document/effects/SlideEffect.h"

#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/ProfileCurve.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <cmath>
#include <cstring>

namespace {

// A length times a scale factor, truncated toward zero; a factor that is not a number, or a
// product beyond the 16-bit design range, is held at that range.
int32_t scaled(int32_t length, float factor) {
    // Computed in double, so the range checks see the true product: 100 × 2.0 gives 200, while
    // 30000 × 2.0 is held at 32767.
    const double product = static_cast<double>(length) * factor;
    // A NaN factor leaves the length unscaled.
    if (std::isnan(product))
        return length;
    if (product > 32767.0)
        return 32767;
    if (product < -32768.0)
        return -32768;
    return static_cast<int32_t>(product);
}

// memcpy copies the float's bits without breaking aliasing rules; floatOf is the inverse, so a
// written scale reads back bit for bit.
uint32_t bitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

SlideEffect::SlideEffect(CompoundEffect *compound) : PrimitiveEffect(compound) {}

void SlideEffect::setPoint(int32_t x, int32_t y) {
    pointX = x;
    pointY = y;
}

void SlideEffect::setScale(float fx, float fy) {
    scaleX = fx;
    scaleY = fy;
}

ModelRect SlideEffect::slideRect(int which, int32_t x, int32_t y, int32_t w, int32_t h) const {
    auto rect = [](int32_t left, int32_t top, int32_t width, int32_t height) {
        return ModelRect{left, top, left + width, top + height};
    };
    const bool parabola = getSecondProfile().curve == static_cast<uint8_t>(ProfileCurve::Parabola);
    // True for the end of an in slide or the start of an out slide: which 0 with isOutgoing true
    // gives false != true, so true.
    const bool ownSide = (which == 1) != isOutgoing();
    if (ownSide)
        return rect(x, parabola && which == 1 ? pointY : y, w, h);

    const int32_t sw = scaled(w, scaleX);
    const int32_t sh = scaled(h, scaleY);
    // The stage, in the frame of the generated actors (the effect actor's place on the stage
    // is their origin).
    int16_t stageWidth = 0;
    int16_t stageHeight = 0;
    if (ProductionManager *manager = getProductionManager()) {
        if (Production *production = manager->getProduction())
            production->getPlayerSize(stageWidth, stageHeight);
    }
    int16_t originX = 0;
    int16_t originY = 0;
    EffectScript *script = getOwnerScript();
    if (EffectActor *effectActor = script ? script->getEffectActor() : nullptr)
        effectActor->getAbsolutePosition(originX, originY);
    const int32_t left = -originX;
    const int32_t top = -originY;
    const int32_t right = stageWidth - originX;
    const int32_t bottom = stageHeight - originY;
    // Centres the scaled width on the stage: stage 640, sw 200 and origin 100 give 320 - 100 - 100
    // = 120.
    const int32_t middleX = stageWidth / 2 - sw / 2 - originX;
    const int32_t middleY = stageHeight / 2 - sh / 2 - originY;
    // Keeps the scaled rectangle centred on the actor's own row: y 50, h 40 and sh 80 give 50 - 20
    // = 30.
    const int32_t ownHeight = y - (sh - h) / 2;

    // Modes 0 to 3 lie off the left edge and 4 to 7 off the right: at the actor's height, above
    // the top, at mid-stage, or below the bottom.
    switch (mode) {
    case 0:
        return rect(left - sw, ownHeight, sw, sh);
    case 1:
        return rect(left - sw, top - sh, sw, sh);
    case 2:
        return rect(left - sw, middleY, sw, sh);
    case 3:
        return rect(left - sw, bottom, sw, sh);
    case 4:
        return rect(right, ownHeight, sw, sh);
    case 5:
        return rect(right, top - sh, sw, sh);
    case 6:
        return rect(right, middleY, sw, sh);
    case 7:
        return rect(right, bottom, sw, sh);
    case 8:
    case 9:
        return rect(middleX, top - sh, sw, sh);
    case 10:
        return rect(x - (sw - w) / 2, bottom, sw, sh);
    case 11:
        return rect(middleX, bottom, sw, sh);
    case 12:
        return rect(middleX, middleY, sw, sh);
    case kPoint:
        return rect(pointX, parabola && which == 0 ? y : pointY, sw, sh);
    default:
        // Any other mode, kOwnCentre among them, scales the rectangle about the actor's own
        // centre.
        return rect(x + (w - sw) / 2, y + (h - sh) / 2, sw, sh);
    }
}

void SlideEffect::buildFor(Actor *actor, int32_t start, int32_t end) {
    int16_t x = 0;
    int16_t y = 0;
    int16_t w = 0;
    int16_t h = 0;
    actor->getPosition(x, y);
    actor->getSize(w, h);
    const ModelRect from = slideRect(0, x, y, w, h);
    const ModelRect to = slideRect(1, x, y, w, h);
    // The start rectangle is applied quietly; the script holds only the end rectangle, narrowed to
    // int16.
    actor->setPosition(from.left, from.top, Actor::kSetQuietly);
    actor->setSize(from.width(), from.height(), Actor::kSetQuietly);
    auto *script =
        new WaypointScript(static_cast<int16_t>(to.left), static_cast<int16_t>(to.top),
                           static_cast<int16_t>(to.width()), static_cast<int16_t>(to.height()));
    script->setYProfile(getSecondProfile());
    addWindowScript(actor, script, start, end);
}

// Record of a slide effect (after the primitive effect's part):
//   mode        int32
//   point x     int32
//   point y     int32
//   scale y     uint32 (the IEEE single's bits)
//   scale x     uint32 (the IEEE single's bits)
void SlideEffect::write(ObjOutputStream &out) const {
    PrimitiveEffect::write(out);
    out << mode;
    out << pointX;
    out << pointY;
    out << bitsOf(scaleY);
    out << bitsOf(scaleX);
}

void SlideEffect::read(ObjInputStream &in) {
    PrimitiveEffect::read(in);
    in >> mode;
    in >> pointX;
    in >> pointY;
    uint32_t bits = 0;
    in >> bits;
    scaleY = floatOf(bits);
    in >> bits;
    scaleX = floatOf(bits);
}
