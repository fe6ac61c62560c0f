/*
 * Implements the stage actor's design values, their play-time copies and its versioned record.
 * read clears the play-time values and the container, then takes the fields by format version,
 * widening old 32-bit records and adding scripts from old lists under Start of Scene. write stores
 * the current layout, with absolute positions in player files. resetPlayState copies design values
 * into play-time ones, which scripts then change through the attribute setters and the position
 * and size setters while advanceTo plays the active list. Position queries walk the container
 * chain, and the play-time position gains random jitter only while the production manager plays.
 */
#include "document/elements/Actor.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/PositionChange.h"
#include "document/elements/RandomSource.h"
#include "document/elements/SizeChange.h"
#include "document/files/FileKinds.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "model/property/IntProperty.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/HvVector.h"
#include "util/Rounding.h"

#include "document/paths/PathScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Format versions that changed the actor's record.
constexpr uint16_t kVersionWithTriggers = 34; // below it a scene record ends after the element
constexpr uint16_t kVersionWithShadow = 35;
constexpr uint16_t kVersionWith16BitGeometry = 50; // also: no script lists in the actor record
constexpr uint16_t kVersionWithRotation = 80;
constexpr uint16_t kVersionWithShownFlag = 84;

// Attribute kinds the actor keeps.
constexpr int kPathKind = 1;
// Kinds not listed here fall to the default branches: the attribute reads answer
// kUnknownAttributeValue and the writes do nothing.
constexpr int kIntensityKind = 3;
constexpr int kShadowKind = 4;
constexpr int kJitterKind = 5;
constexpr int kRotationKind = 7;
constexpr int kShownKind = 9;

// Property sheet ranges.
constexpr int kPositionLimit = 32000;
constexpr int kMinSize = 1;
constexpr int kMaxSize = 32000;

// Truncation toward zero of a play-time value, kept within the 32-bit range.
int32_t truncateToInt(double value) {
    // NaN gives 0, and -3.7 gives -3.
    if (std::isnan(value))
        return 0;
    // Clamping comes first because converting an out-of-range double to int32 is undefined
    // behaviour; infinities end at the int32 limits.
    value = std::clamp(value, -2147483648.0, 2147483647.0);
    return static_cast<int32_t>(value);
}

// Halves go towards plus infinity (2.5 gives 3, -0.5 gives 0).
int32_t roundToInt(double value) {
    if (std::isnan(value))
        return 0;
    // The clamp keeps roundHalfUp within the int32 range; NaN is turned away before it.
    return roundHalfUp(std::clamp(value, -2147483648.0, 2147483647.0));
}

} // namespace

Actor::Actor(int16_t x, int16_t y, int16_t width, int16_t height)
    : x(x), y(y), width(width), height(height) {
    // Starts the play-time values equal to the design values. In a constructor only this class's
    // version could run anyway.
    Actor::resetPlayState();
}

Actor::Actor(const Actor &other)
    : DesignElement(other), x(other.x), y(other.y), width(other.width), height(other.height),
      initialIntensity(other.initialIntensity), initialShadow(other.initialShadow),
      initialJitter(other.initialJitter), initialRotation(other.initialRotation),
      initiallyShown(other.initiallyShown), container(other.container), currentX(other.currentX),
      currentY(other.currentY), currentWidth(other.currentWidth),
      currentHeight(other.currentHeight), currentIntensity(other.currentIntensity),
      currentShadow(other.currentShadow), currentJitter(other.currentJitter),
      currentRotation(other.currentRotation), currentShown(other.currentShown) {}

// Members keep their in-class defaults until read fills them.
Actor::Actor(ObjInputStream &in) : DesignElement(in) {}

// Record of an actor (after the design element's part):
//   initiallyShown             bool     read since 84; below: on
//   initialIntensity           int16    since 50; below: int32 kept in 16 bits
//   x                          int16    as intensity; player files: absolute
//   y                          int16    as intensity; player files: absolute
//   width                      int16    as intensity
//   height                     int16    as intensity
//   initialJitter              uint8
//   initialShadow              uint8    read since 35; below: 0
//   initialRotation            int16    read since 80; below: 0
//   two script lists           each uint16 count + TargetedScript refs; only below 50
// A scene record below version 34 ends after the design element's part.
void Actor::write(ObjOutputStream &out) const {
    DesignElement::write(out);
    int16_t storedX = x;
    int16_t storedY = y;
    // Only player files store absolute positions. For example, an actor at (10,5) in a container
    // at absolute (100,200) is stored as (110,205); the sum is cut to 16 bits.
    if (out.getFileId() == kPlayerFileId && container) {
        int16_t containerX = 0;
        int16_t containerY = 0;
        container->getAbsolutePosition(containerX, containerY);
        storedX = static_cast<int16_t>(x + containerX);
        storedY = static_cast<int16_t>(y + containerY);
    }
    // The field order must match read.
    out << initiallyShown;
    out << initialIntensity;
    out << storedX;
    out << storedY;
    out << width;
    out << height;
    out << initialJitter;
    out << initialShadow;
    out << initialRotation;
}

void Actor::read(ObjInputStream &in) {
    DesignElement::read(in);
    // These are reset before any early return, so even a scene record that ends early leaves the
    // play-time values and the container defined. The container is set again when a container
    // adopts the actor.
    currentShown = true;
    currentIntensity = 10000;
    currentRotation = 0;
    container = nullptr;
    const uint16_t version = in.getVersion();
    // dynamic_cast also matches kinds derived from Scene.
    if (version < kVersionWithTriggers && dynamic_cast<Scene *>(this))
        return;

    // Records before version 84 have no shown flag, so such actors start shown.
    initiallyShown = true;
    if (version >= kVersionWithShownFlag)
        in >> initiallyShown;
    if (version >= kVersionWith16BitGeometry) {
        in >> initialIntensity;
        in >> x;
        in >> y;
        in >> width;
        in >> height;
    } else {
        // Old records hold 32-bit values; only their low 16 bits are kept, so 70000 becomes 4464.
        int32_t wide = 0;
        in >> wide;
        initialIntensity = static_cast<int16_t>(wide);
        in >> wide;
        x = static_cast<int16_t>(wide);
        in >> wide;
        y = static_cast<int16_t>(wide);
        in >> wide;
        width = static_cast<int16_t>(wide);
        in >> wide;
        height = static_cast<int16_t>(wide);
    }
    in >> initialJitter;
    // Records before these versions lack the field, so 0 stays.
    initialShadow = 0;
    if (version >= kVersionWithShadow)
        in >> initialShadow;
    initialRotation = 0;
    if (version >= kVersionWithRotation)
        in >> initialRotation;
    if (version < kVersionWith16BitGeometry) {
        // Both old lists go to Start of Scene. A null reference, or a script that mayTakeRead
        // turns away, is skipped; every other script is aimed at this actor.
        for (int list = 0; list < 2; ++list) {
            uint16_t count = 0;
            in >> count;
            for (uint16_t i = 0; i < count; ++i) {
                TargetedScript *script = nullptr;
                in >> script;
                if (!script)
                    continue;
                if (!AbstractScript::mayTakeRead(in, *script))
                    continue;
                script->setTarget(this);
                addScript(TriggerEvent::StartOfScene, script);
            }
        }
    }
}

std::string Actor::getDescription() const {
    // Even four values of -2147483648 fill only 61 characters plus the terminator, so the text is
    // never cut. The format begins with the quote that closes the name.
    char text[64];
    std::snprintf(text, sizeof text, "' x: %d y: %d w: %d h: %d", truncateToInt(currentX),
                  truncateToInt(currentY), truncateToInt(currentWidth),
                  truncateToInt(currentHeight));
    return "'" + getName() + text;
}

void Actor::resetPlayState() {
    DesignElement::resetPlayState();
    currentX = x;
    currentY = y;
    currentWidth = width;
    currentHeight = height;
    currentIntensity = initialIntensity;
    currentJitter = initialJitter;
    currentShadow = initialShadow;
    currentShown = initiallyShown;
    // Unlike the other attributes, rotation is not copied from its initial value.
    currentRotation = 0;
}

bool Actor::acceptsScript(bool continuous, int kind) {
    // One-shot scripts are left to the base class. Of the continuous kinds only path, intensity,
    // jitter, rotation and shown are taken, so shadow is refused even though it has a play-time
    // value.
    if (!continuous)
        return DesignElement::acceptsScript(continuous, kind);
    return kind == kPathKind || kind == kIntensityKind || kind == kJitterKind ||
           kind == kRotationKind || kind == kShownKind;
}

void Actor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    DesignElement::getProperties(list, unused);
    // Positions are offered within -32000 to 32000 and sizes within 1 to 32000.
    list->push_back(new IntProperty("X", "X position", classId, kXProperty, x, -kPositionLimit,
                                    kPositionLimit));
    list->push_back(new IntProperty("Y", "Y position", classId, kYProperty, y, -kPositionLimit,
                                    kPositionLimit));
    list->push_back(new IntProperty("Width", "Actor width", classId, kWidthProperty, width,
                                    kMinSize, kMaxSize));
    list->push_back(new IntProperty("Height", "Actor height", classId, kHeightProperty, height,
                                    kMinSize, kMaxSize));
}

void Actor::applyProperty(AbstractProperty *property) {
    auto *keyed = dynamic_cast<Property *>(property);
    // Only properties keyed to this class are handled here; others go to the base class.
    if (!keyed || keyed->classId != classId) {
        DesignElement::applyProperty(property);
        return;
    }
    auto *number = dynamic_cast<IntProperty *>(property);
    // A property keyed to this class that is not an IntProperty is ignored.
    if (!number)
        return;
    switch (number->number) {
    case kXProperty:
        // Each edit keeps the other coordinate and goes through setPosition or setSize with
        // kRecordChange, so it can be undone.
        setPosition(number->value, y, kRecordChange);
        break;
    case kYProperty:
        setPosition(x, number->value, kRecordChange);
        break;
    case kWidthProperty:
        setSize(number->value, height, kRecordChange);
        break;
    case kHeightProperty:
        setSize(width, number->value, kRecordChange);
        break;
    default:
        break;
    }
}

// The base kind cannot be copied. copyChildren skips null clones, so such children are left out of
// a container copy.
Actor *Actor::clone() const { return nullptr; }

void Actor::setColor(uint32_t) {}

void Actor::setContainer(ActorContainer *newContainer) { container = newContainer; }

ActorContainer *Actor::getContainer() const { return container; }

Scene *Actor::getScene() const {
    // The walk starts at the container, so for a scene this gives the nearest scene above it, not
    // the scene itself.
    for (Actor *level = container; level; level = level->getContainer()) {
        if (auto *scene = dynamic_cast<Scene *>(level))
            return scene;
    }
    return nullptr;
}

bool Actor::hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) {
    if (excludeSelf && actor == this)
        return false;
    // The first trigger that reports a use ends the walk.
    for (ScriptTrigger *trigger : getTriggers()) {
        if (trigger->findScriptUsing(actor, detach))
            return true;
    }
    return false;
}

void Actor::advanceTo(int32_t timeMs) {
    // The length is read afresh at every step: a script that an action of this pass appends
    // is played in the same pass. Finished scripts leave the list only after the walk.
    std::vector<TargetedScript *> finished;
    for (size_t i = 0; i < activeScripts.size(); ++i) {
        TargetedScript *script = activeScripts[i];
        if (!script->advanceTo(timeMs))
            finished.push_back(script);
    }
    // Removing inside the loop would shift the indices and skip the script after each finished
    // one.
    for (TargetedScript *script : finished)
        removeActiveScript(script);
}

ModelRect Actor::getBounds(bool withPath) {
    // Right and bottom are exclusive edges: x 10 and width 30 give left 10 and right 40.
    ModelRect bounds{x, y, x + width, y + height};
    if (!withPath)
        return bounds;
    const ModelRect extent = pathExtent(TriggerEvent::StartOfScene);
    // An extent with zero width or zero height is ignored, so a purely horizontal or vertical path
    // does not widen the bounds.
    if (extent.right != extent.left && extent.bottom != extent.top) {
        bounds.left = std::min(bounds.left, extent.left);
        bounds.top = std::min(bounds.top, extent.top);
        bounds.right = std::max(bounds.right, extent.right);
        bounds.bottom = std::max(bounds.bottom, extent.bottom);
    }
    return bounds;
}

bool Actor::containsActor(Actor *actor, uint32_t *index) {
    // A plain actor contains only itself, as judged by isSame, and always at index 0.
    if (!actor || !actor->isSame(this))
        return false;
    if (index)
        *index = 0;
    return true;
}

void Actor::setCurrentAttribute(int kind, int16_t value) {
    switch (kind) {
    case kIntensityKind:
        currentIntensity = value;
        break;
    case kShadowKind:
        // Shadow and jitter keep 8 bits: 300 becomes 44 and -1 becomes 255. For shown, any nonzero
        // value means true.
        currentShadow = static_cast<uint8_t>(value);
        break;
    case kJitterKind:
        currentJitter = static_cast<uint8_t>(value);
        break;
    case kRotationKind:
        currentRotation = value;
        break;
    case kShownKind:
        currentShown = value != 0;
        break;
    default:
        break;
    }
}

int16_t Actor::getCurrentAttribute(int kind) const {
    switch (kind) {
    case kIntensityKind:
        return currentIntensity;
    case kShadowKind:
        return currentShadow;
    case kJitterKind:
        return currentJitter;
    case kRotationKind:
        return currentRotation;
    case kShownKind:
        return currentShown ? 1 : 0;
    default:
        // This covers the path kind too.
        return kUnknownAttributeValue;
    }
}

void Actor::setInitialAttribute(int kind, int16_t value) {
    switch (kind) {
    case kIntensityKind:
        initialIntensity = value;
        break;
    case kShadowKind:
        // The same 8-bit truncation and nonzero test as the play-time setter.
        initialShadow = static_cast<uint8_t>(value);
        break;
    case kJitterKind:
        initialJitter = static_cast<uint8_t>(value);
        break;
    case kRotationKind:
        initialRotation = value;
        break;
    case kShownKind:
        initiallyShown = value != 0;
        break;
    default:
        break;
    }
}

int16_t Actor::getInitialAttribute(int kind) const {
    switch (kind) {
    case kIntensityKind:
        return initialIntensity;
    case kShadowKind:
        return initialShadow;
    case kJitterKind:
        return initialJitter;
    case kRotationKind:
        return initialRotation;
    case kShownKind:
        return initiallyShown ? 1 : 0;
    default:
        return kUnknownAttributeValue;
    }
}

void Actor::getCurrentPositionInt(int32_t &outX, int32_t &outY) const {
    float fx = 0;
    float fy = 0;
    getCurrentPosition(fx, fy);
    // The rounded values include jitter, since getCurrentPosition adds it.
    outX = roundToInt(fx);
    outY = roundToInt(fy);
}

void Actor::getUnjitteredPositionInt(int32_t &outX, int32_t &outY) const {
    outX = roundToInt(currentX);
    outY = roundToInt(currentY);
}

void Actor::getCurrentPosition(float &outX, float &outY) const {
    outX = currentX;
    outY = currentY;
    // Jitter applies only when it is nonzero and the production manager is playing; otherwise the
    // stored play-time position is given.
    if (currentJitter == 0)
        return;
    ProductionManager *manager = getProductionManager();
    if (!manager || !manager->isPlaying())
        return;
    // Bounded so that twice the amplitude stays a valid divisor whatever a script left in the
    // play-time height.
    const double wanted = currentJitter * static_cast<double>(currentHeight) * 0.01;
    const int32_t amplitude = truncateToInt(std::clamp(wanted, -1.0e6, 1.0e6));
    if (amplitude == 0)
        return;
    const int32_t span = 2 * amplitude;
    outX += static_cast<float>(RandomSource::next() % span - amplitude);
    outY += static_cast<float>(RandomSource::next() % span - amplitude);
}

void Actor::getAbsoluteCurrentPosition(float &outX, float &outY) const {
    // The container's absolute position is found the same way, so every container's jitter is
    // added too.
    getCurrentPosition(outX, outY);
    if (!container)
        return;
    float containerX = 0;
    float containerY = 0;
    container->getAbsoluteCurrentPosition(containerX, containerY);
    outX += containerX;
    outY += containerY;
}

void Actor::setCurrentPosition(float newX, float newY) {
    // Only play-time values change; the design position stays as it is and changed is not called.
    currentX = newX;
    currentY = newY;
}

void Actor::moveCurrentPosition(float dx, float dy) {
    currentX += dx;
    currentY += dy;
}

void Actor::getCurrentSizeInt(int32_t &outWidth, int32_t &outHeight) const {
    // Halves round up: 2.5 gives 3.
    outWidth = roundToInt(currentWidth);
    outHeight = roundToInt(currentHeight);
}

void Actor::getCurrentSize(float &outWidth, float &outHeight) const {
    outWidth = currentWidth;
    outHeight = currentHeight;
}

void Actor::setCurrentSize(float newWidth, float newHeight) {
    currentWidth = newWidth;
    currentHeight = newHeight;
}

PathScript *Actor::findPathScript(TriggerEvent event) {
    // Only the trigger for this event is searched; in each group that accepts the path kind for
    // this actor, only the first script is checked.
    ScriptTrigger *trigger = findTrigger(event);
    if (!trigger)
        return nullptr;
    for (ScriptGroup *group : trigger->getGroups()) {
        if (!group->accepts(true, kPathKind, this) || group->getScripts().empty())
            continue;
        if (auto *path = dynamic_cast<PathScript *>(group->getScripts().front()))
            return path;
    }
    return nullptr;
}

void Actor::getPosition(int16_t &outX, int16_t &outY) const {
    outX = x;
    outY = y;
}

void Actor::getAbsolutePosition(int16_t &outX, int16_t &outY) const {
    outX = x;
    outY = y;
    if (!container)
        return;
    int16_t containerX = 0;
    int16_t containerY = 0;
    container->getAbsolutePosition(containerX, containerY);
    // The sums are cut to 16 bits at each level.
    outX = static_cast<int16_t>(outX + containerX);
    outY = static_cast<int16_t>(outY + containerY);
}

void Actor::getSize(int16_t &outWidth, int16_t &outHeight) const {
    outWidth = width;
    outHeight = height;
}

void Actor::setPosition(int32_t newX, int32_t newY, int mode) {
    if (mode == kRecordChange)
        ChangeManager::instance()->add(new PositionChange(this, newX - x, newY - y));
    editmode::applyToPair(x, y, newX, newY, mode);
    changed();
}

void Actor::setSize(int32_t newWidth, int32_t newHeight, int mode) {
    if (mode == kRecordChange)
        ChangeManager::instance()->add(new SizeChange(this, newWidth - width, newHeight - height));
    editmode::applyToPair(width, height, newWidth, newHeight, mode);
    changed();
}

int16_t Actor::getInitialIntensity() const { return initialIntensity; }
void Actor::setInitialIntensity(int16_t value) { initialIntensity = value; }
uint8_t Actor::getInitialShadow() const { return initialShadow; }
void Actor::setInitialShadow(uint8_t value) { initialShadow = value; }
uint8_t Actor::getInitialJitter() const { return initialJitter; }
void Actor::setInitialJitter(uint8_t value) { initialJitter = value; }
int16_t Actor::getInitialRotation() const { return initialRotation; }
void Actor::setInitialRotation(int16_t value) { initialRotation = value; }
bool Actor::isInitiallyShown() const { return initiallyShown; }
void Actor::setInitiallyShown(bool value) { initiallyShown = value; }

void Actor::setFontStyle(uint8_t) {}

// Identity only. containsActor relies on this test, and a kind that overrides it changes what
// counts as contained.
bool Actor::isSame(const Actor *actor) const { return actor == this; }

// readObjectAs decides whether the object read is an actor.
Actor *readActorRef(ObjInputStream &in) { return readObjectAs<Actor>(in); }

// A null actor is written as a null reference.
void writeActorRef(ObjOutputStream &out, const Actor *actor) { out << actor; }
