#include "stage/EffectCommands.h"

#include "document/effects/CompressEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/ExImplodeEffect.h"
#include "document/effects/FlyEffect.h"
#include "document/effects/NoEffect.h"
#include "document/effects/RotateScaleEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/effects/TypewriterEffect.h"
#include "document/effects/WaveEffect.h"
#include "document/elements/ActorContainer.h"
#include "document/production/ProductionManager.h"
#include "menu/PlatformMenu.h"
#include "stage/StageProductionManager.h"
#include "stage/StageRoduzCore.h"

namespace {

using namespace effectcommand;

constexpr int kArrival = 0;
constexpr int kDeparture = 2;

struct MenuEntry {
    int32_t offset;
    const char *arrivalText;   // null: not in the arrival pop-up
    const char *departureText; // null: not in the departure pop-up
};

// The effects on offer, in pop-up order.
const MenuEntry kOffered[] = {
    {kSlide, "Slide in/Scale...", "Slide out/Scale..."},
    {kFadeRotateScale, "Fade in/Rotate/Scale...", "Fade out/Rotate/Scale..."},
    {kWave, "Waving...", "Waving..."},
    {kFly, "Flying...", nullptr},
    {kCompress, "Compress...", "Compress..."},
    {kImplode, "Implode...", "Implode..."},
    {kTypewriter, "Typewriter...", nullptr},
};

int32_t firstIdOf(int phase) { return phase == kArrival ? kArrivalFirst : kDepartureFirst; }

bool hasEffect(const EffectActor *effectActor, int phase) {
    Effect *effect = effectActor ? effectActor->getEffect(phase) : nullptr;
    return effect && !dynamic_cast<NoEffect *>(effect);
}

// A new effect with its defaults for a command offset; null for "no effect".
Effect *makeEffect(int32_t offset) {
    switch (offset) {
    case kSlide: {
        auto *slide = new SlideEffect(nullptr);
        slide->setMode(0);
        return slide;
    }
    case kFadeRotateScale:
        return new RotateScaleEffect();
    case kWave:
        return new WaveEffect();
    case kFly:
        return new FlyEffect();
    case kCompress:
        return new CompressEffect();
    case kImplode:
        return new ExImplodeEffect();
    case kTypewriter:
        return new TypewriterEffect();
    default:
        return nullptr;
    }
}

int setEffect(Actor *actor, int phase, int32_t offset) {
    auto *effectActor = dynamic_cast<EffectActor *>(actor);
    if (!effectActor) {
        // Takes the actor's place in its container; refused, after saying why, for an actor
        // whose effects could show nothing.
        effectActor = EffectActor::wrap(actor);
        if (!effectActor)
            return 0;
        for (int other = 0; other < 3; ++other) {
            if (other != phase)
                effectActor->setEffect(other, nullptr);
        }
    }
    const bool wrapped = effectActor != actor;
    effectActor->setEffect(phase, makeEffect(offset));
    // Regenerates and tells the phases' bars their effect changed.
    effectActor->effectsChanged();
    if (wrapped)
        replayEditedScene();
    return -1;
}

int removeEffect(Actor *actor, int phase) {
    auto *effectActor = dynamic_cast<EffectActor *>(actor);
    if (!effectActor)
        return 0;
    bool othersEmpty = true;
    for (int other = 0; other < 3; ++other) {
        if (other != phase && hasEffect(effectActor, other))
            othersEmpty = false;
    }
    if (!othersEmpty) {
        effectActor->setEffect(phase, nullptr);
        effectActor->effectsChanged();
        return 0;
    }
    // The last effect goes and the effect actor with it. The question whether to detach the
    // actions that use the effect actor comes first: declined, nothing has changed.
    ActorContainer *container = effectActor->getContainer();
    uint32_t index = 0;
    if (!container || !container->containsActor(effectActor, &index))
        return 0;
    if (!container->removeChild(effectActor, true))
        return 0;
    effectActor->setEffect(phase, nullptr);
    // Handed back where it stands on the stage, with its path.
    effectActor->unwrapInto(container, index);
    effectActor->deleteAllScripts();
    effectActor->destroy();
    replayEditedScene();
    return -1;
}

} // namespace

bool offersEffects(const Actor *actor) {
    return dynamic_cast<const EffectActor *>(actor) || EffectActor::canWrap(actor);
}

int buildEffectMenu(PlatformMenu &menu, DesignElement *element, int phase,
                    std::vector<std::unique_ptr<PlatformMenu>> &subMenus) {
    if (phase != kArrival && phase != kDeparture)
        return 1;
    auto *effectActor = dynamic_cast<EffectActor *>(element);
    const int32_t first = firstIdOf(phase);
    auto popup = std::make_unique<PlatformMenu>();
    if (hasEffect(effectActor, phase)) {
        // An effect has no settings of its own to edit: the entry is shown but not offered.
        popup->append("Properties...", first + kProperties, PlatformMenu::kGrayed);
        popup->append("Remove", first + kRemove);
    } else {
        for (const MenuEntry &entry : kOffered) {
            const char *text = phase == kArrival ? entry.arrivalText : entry.departureText;
            if (text)
                popup->append(text, first + entry.offset);
        }
    }
    menu.appendSubMenu(phase == kArrival ? "Arrival Effect" : "Departure Effect", popup.get(), 0,
                       nullptr);
    subMenus.push_back(std::move(popup));
    return 1;
}

int executeEffectCommand(HvRoduzCore *, int32_t commandId, Actor *actor, int phase) {
    if (!actor || (phase != kArrival && phase != kDeparture))
        return 0;
    const int32_t offset = commandId - firstIdOf(phase);
    if (offset < 0 || offset >= kCount)
        return 0;
    switch (offset) {
    case kProperties:
        // Effects have no settings of their own to edit here.
        return 0;
    case kRemove:
        return removeEffect(actor, phase);
    default:
        return setEffect(actor, phase, offset);
    }
}
