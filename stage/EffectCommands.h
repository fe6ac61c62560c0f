#pragma once
// The effect commands of an actor: the "Arrival Effect" and "Departure Effect" pop-ups and what
// their entries do. The first effect given to an actor wraps it in an effect actor, which takes
// the actor's place in its layer; removing the last effect puts the actor back in the effect
// actor's place and ends the effect actor.
//
// Arrival ids run 23031 to 23040, departure ids 23041 to 23050, in the same order: slide,
// fade/rotate/scale, wave, fly, compress, implode, typewriter, no effect, properties, remove.

#include <cstdint>
#include <memory>
#include <vector>

class Actor;
class DesignElement;
class HvRoduzCore;
class PlatformMenu;

namespace effectcommand {

constexpr int32_t kArrivalFirst = 23031;
constexpr int32_t kDepartureFirst = 23041;
// Offsets from a phase's first id.
constexpr int32_t kSlide = 0;
constexpr int32_t kFadeRotateScale = 1;
constexpr int32_t kWave = 2;
constexpr int32_t kFly = 3;
constexpr int32_t kCompress = 4;
constexpr int32_t kImplode = 5;
constexpr int32_t kTypewriter = 6;
constexpr int32_t kNoEffect = 7;
constexpr int32_t kProperties = 8;
constexpr int32_t kRemove = 9;
constexpr int32_t kCount = 10;

} // namespace effectcommand

// Whether an actor's menu holds the effect pop-ups: an effect actor's always, any other actor's
// exactly when an effect actor would take it (EffectActor::canWrap), so no entry leads to a
// refusal.
bool offersEffects(const Actor *actor);

// Appends the effect pop-up of phase 0 (arrival) or 2 (departure); any other phase appends
// nothing. An element that is an effect actor with an effect in that phase gets "Properties..."
// and "Remove", anything else the effects on offer. The pop-up is kept in `subMenus` (the menu
// only points at it). Answers 1.
int buildEffectMenu(PlatformMenu &menu, DesignElement *element, int phase,
                    std::vector<std::unique_ptr<PlatformMenu>> &subMenus);

// Carries out an effect command for the phase it belongs to; an id of another phase, or phase
// 1, does nothing. -1 when the model changed (the caller's icon may be gone), 0 otherwise. The
// roduz is not used.
int executeEffectCommand(HvRoduzCore *core, int32_t commandId, Actor *actor, int phase);
