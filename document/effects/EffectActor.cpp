#include "document/effects/EffectActor.h"

#include "didavude/undo/ChangeManager.h"
#include "document/effects/Effect.h"
#include "document/effects/EffectScript.h"
#include "document/effects/NoEffect.h"
#include "document/effects/TimeAnchorHandle.h"
#include "document/paths/PathSteps.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/ScriptTrigger.h"
#include "model/UpdateData.h"
#include "platform/MessageService.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>

namespace {

constexpr int16_t kGeneratedSize = 32000;

// Holds rebuilding for a scope.
class RebuildHold {
public:
    explicit RebuildHold(int32_t &hold) : hold(hold) { ++hold; }
    ~RebuildHold() { --hold; }

private:
    int32_t &hold;
};

ActorContainer *makeGeneratedContainer(EffectActor *owner) {
    auto *container = new ActorContainer(0, 0, kGeneratedSize, kGeneratedSize);
    container->setVisible(false);
    container->setContainer(owner);
    return container;
}

} // namespace

EffectActor::EffectActor(Actor *wrapped, int16_t x, int16_t y, int16_t width, int16_t height)
    : CompositeActor(x, y, width, height) {
    RebuildHold hold(rebuildHold);
    generatedContainer = makeGeneratedContainer(this);

    Scene *scene = wrapped->getScene();
    // Taken out, not removed: the actions of other actors aimed at it keep their target, for
    // it lives on inside the wrapper.
    if (ActorContainer *former = wrapped->getContainer())
        former->takeOutChild(wrapped);
    // Quietly: the wrap is one edit of its own, and an undo step here would move the target
    // inside the wrapper by its old offset.
    wrapped->setPosition(0, 0, Actor::kSetQuietly);
    wrapped->resetPlayState();
    appendChild(wrapped);
    target = wrapped;

    int32_t span = scene ? scene->getDuration(true) : kNeverEndingSpan;
    if (span >= kNeverEndingScene)
        span = kNeverEndingSpan;
    span = std::max<int32_t>(0, span);
    const int32_t third = span / 3;

    auto *arrivalStart = new TimeAnchorHandle(0);
    auto *arrivalEnd = new TimeAnchorHandle(arrivalStart, third, false);
    arrivalScript = new EffectScript(this, EffectPhase::Arrival, arrivalStart, arrivalEnd);
    auto *viewStart = new TimeAnchorHandle(arrivalEnd, 0, true);
    auto *viewEnd = new TimeAnchorHandle(viewStart, third, false);
    viewScript = new EffectScript(this, EffectPhase::View, viewStart, viewEnd);
    auto *departureStart = new TimeAnchorHandle(viewEnd, 0, true);
    auto *departureEnd = new TimeAnchorHandle(departureStart, third, false);
    departureScript = new EffectScript(this, EffectPhase::Departure, departureStart, departureEnd);

    addScript(TriggerEvent::StartOfScene, arrivalScript);
    addScript(TriggerEvent::StartOfScene, viewScript);
    addScript(TriggerEvent::StartOfScene, departureScript);
}

EffectActor::EffectActor(ObjInputStream &in) : CompositeActor(in) {}

std::string EffectActor::wrapRefusal(const Actor *target) {
    if (!target || !target->getContainer() || !target->getScene())
        return "Effects can be given only to an actor of a scene.";
    // The generated actors are copies of the target: a kind without copies shows nothing.
    Actor *copy = target->clone();
    if (!copy)
        return "Effects cannot be given to this actor: images, image cyclers, audio clips and "
               "multi-line texts cannot be copied.";
    copy->destroy();
    return std::string();
}

EffectActor *EffectActor::wrap(Actor *target) {
    const std::string refusal = wrapRefusal(target);
    if (!refusal.empty()) {
        platform::showMessage(refusal, "Effects", platform::MessageIcon::Information);
        return nullptr;
    }
    ActorContainer *container = target->getContainer();
    uint32_t index = 0;
    container->containsActor(target, &index);
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    target->getPosition(x, y);
    target->getSize(width, height);
    // Found while the target still stands in its container.
    const std::vector<PathScript *> paths = pathStepsOf({target});
    auto *effectActor = new EffectActor(target, x, y, width, height);
    // The waypoints were in the container's coordinates, and are in the effect actor's, whose
    // origin stands where the target stood.
    shiftPathSteps(paths, target, -x, -y);
    container->insertChild(effectActor, index);
    return effectActor;
}

EffectActor::~EffectActor() {
    if (generatedContainer)
        generatedContainer->destroy();
}

void EffectActor::notify(UpdateData *data) {
    const bool changedNotice = data && data->getKind() == UpdateData::kChanged;
    CompositeActor::notify(data);
    if (changedNotice)
        rebuild();
}

std::string EffectActor::getDescription() const {
    return "Effects: " + Actor::getDescription() +
           ", Effects applied to: " + (target ? target->getDescription() : std::string());
}

void EffectActor::resetPlayState() {
    CompositeActor::resetPlayState();
    if (generatedContainer)
        generatedContainer->resetPlayState();
}

bool EffectActor::accept(ModelVisitor &visitor) {
    if (CompositeActor::accept(visitor))
        return true;
    return generatedContainer ? generatedContainer->accept(visitor) : visitor.isDone();
}

void EffectActor::activateTrigger(TriggerEvent event) {
    CompositeActor::activateTrigger(event);
    if (generatedContainer)
        generatedContainer->activateTrigger(event);
}

void EffectActor::relinkScripts() {
    CompositeActor::relinkScripts();
    if (generatedContainer)
        generatedContainer->relinkScripts();
}

void EffectActor::deleteAllScripts() {
    CompositeActor::deleteAllScripts();
    arrivalScript = nullptr;
    viewScript = nullptr;
    departureScript = nullptr;
    if (generatedContainer)
        generatedContainer->deleteAllScripts();
}

void EffectActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    if (target)
        target->getProperties(list, unused);
}

void EffectActor::applyProperty(AbstractProperty *property) {
    if (!target)
        return;
    target->applyProperty(property);
    rebuild();
}

void EffectActor::advanceTo(int32_t timeMs) {
    // The target is not played: what plays of it is the generated actors, which carry none of its
    // own scripts, so it stands as it is initially wherever it is shown.
    Actor::advanceTo(timeMs);
    if (generatedContainer)
        generatedContainer->advanceTo(timeMs);
}

bool EffectActor::ownsChild(const Actor *actor) const {
    return CompositeActor::ownsChild(actor) || (actor && actor == generatedContainer);
}

void EffectActor::rebuild() {
    if (!generatedContainer)
        return;
    {
        // The copies are this effect actor's own work, made and replaced without undo records:
        // no recorded step can name them or their path steps, so their going must not drop the
        // history (a move or resize of the effect actor that asked for the rebuild is one).
        ChangeManager::KeepHistoryScope keep;
        generatedContainer->destroyChildren();
    }
    for (int phase = 0; phase < 3; ++phase) {
        if (EffectScript *script = getPhaseScript(phase))
            script->getGeneratedActors().clear();
    }
    if (rebuildHold != 0 || !target)
        return;
    for (int phase = 0; phase < 3; ++phase) {
        if (EffectScript *script = getPhaseScript(phase))
            script->generate(target);
    }
    // The new actors are what this effect actor shows: they stand as played to the current time
    // at once, like the rest of the scene, not as copied. (An effect actor of a scene not on
    // show, or of a common layer, is played again from its start when its scene is chosen.)
    if (ProductionManager *manager = getProductionManager())
        manager->preparePlayback(generatedContainer);
}

EffectScript *EffectActor::getPhaseScript(int phase) const {
    switch (phase) {
    case 0:
        return arrivalScript;
    case 1:
        return viewScript;
    case 2:
        return departureScript;
    default:
        return nullptr;
    }
}

void EffectActor::setEffect(int phase, Effect *effect) {
    if (EffectScript *script = getPhaseScript(phase))
        script->setEffect(effect);
    else
        delete effect; // handed over all the same
}

Effect *EffectActor::getEffect(int phase) const {
    EffectScript *script = getPhaseScript(phase);
    return script ? script->getEffect() : nullptr;
}

bool EffectActor::hasNoEffects() const {
    for (int phase = 0; phase < 3; ++phase) {
        Effect *effect = getEffect(phase);
        if (effect && !dynamic_cast<NoEffect *>(effect))
            return false;
    }
    return true;
}

Actor *EffectActor::unwrap() {
    RebuildHold hold(rebuildHold);
    if (ScriptTrigger *trigger = findTrigger(TriggerEvent::StartOfScene)) {
        for (int phase = 0; phase < 3; ++phase) {
            if (EffectScript *script = getPhaseScript(phase)) {
                trigger->removeScript(script);
                script->destroy();
            }
        }
    }
    arrivalScript = nullptr;
    viewScript = nullptr;
    departureScript = nullptr;
    Actor *wrapped = target;
    target = nullptr;
    // Taken out, not removed: the actions aimed at it keep their target.
    if (wrapped)
        takeOutChild(wrapped);
    generatedContainer->destroyChildren();
    return wrapped;
}

Actor *EffectActor::unwrapInto(ActorContainer *container, uint32_t index) {
    if (!target)
        return nullptr;
    const std::vector<PathScript *> paths = pathStepsOf({target});
    int16_t originX = 0, originY = 0;
    getAbsolutePosition(originX, originY);
    Actor *wrapped = unwrap();
    if (!container)
        return wrapped;
    // From the effect actor's coordinates into the container's, the waypoints as the position.
    int16_t containerX = 0, containerY = 0;
    container->getAbsolutePosition(containerX, containerY);
    int16_t x = 0, y = 0;
    wrapped->getPosition(x, y);
    wrapped->setPosition(x - containerX, y - containerY, kSetQuietly);
    shiftPathSteps(paths, wrapped, originX - containerX, originY - containerY);
    wrapped->resetPlayState();
    container->insertChild(wrapped, index);
    return wrapped;
}

void EffectActor::effectsChanged() {
    rebuild();
    for (int phase = 0; phase < 3; ++phase) {
        if (EffectScript *script = getPhaseScript(phase))
            script->changed();
    }
}

void EffectActor::confirmPhases() {
    ScriptTrigger *trigger = findTrigger(TriggerEvent::StartOfScene);
    std::vector<const EffectScript *> mine;
    for (EffectScript **slot : {&arrivalScript, &viewScript, &departureScript}) {
        EffectScript *script = *slot;
        const bool own = script && trigger && findTriggerOf(script) == trigger &&
                         script->getStoredEffectActor() == this &&
                         std::find(mine.begin(), mine.end(), script) == mine.end();
        *slot = own ? script : nullptr;
        if (own)
            mine.push_back(script);
    }
    // Every phase's anchors may lean only on this effect actor's own phases, which live and
    // die with it.
    for (const EffectScript *script : mine) {
        if (!script->getStartHandle()->hasChainHeldBy(mine) ||
            !script->getEndHandle()->hasChainHeldBy(mine))
            throw TrovException("EffectActor: phases: time anchors lean on another element");
    }
    for (const EffectScript *script : mine)
        const_cast<EffectScript *>(script)->attachTo(this);
    // Their trigger filed them while their target was still unknown: their track must aim at
    // this effect actor, which the sequencer shows as the track's target. Refiled once all of
    // them are attached, so that they keep their one track.
    for (const EffectScript *script : mine)
        trigger->refileScript(const_cast<EffectScript *>(script));
}

// Record of an effect actor:
//   composite actor part     the container's record (its only child is the target)
//   arrival phase            EffectScript back-reference
//   view phase               EffectScript back-reference
//   departure phase          EffectScript back-reference
//   target                   Actor back-reference
//   generated container      ActorContainer record, with the generated actors and their scripts
// The same in every kind of stream. Reading never rebuilds: the generated actors come back as
// they were saved. A phase that is not on this actor's own time line, a target that is not its
// child, or a generated container that something else holds is left out.
void EffectActor::write(ObjOutputStream &out) const {
    CompositeActor::write(out);
    out << static_cast<AbstractScript *>(arrivalScript);
    out << static_cast<AbstractScript *>(viewScript);
    out << static_cast<AbstractScript *>(departureScript);
    out << target;
    out << generatedContainer;
}

void EffectActor::read(ObjInputStream &in) {
    CompositeActor::read(in);
    rebuildHold = 0;
    arrivalScript = readObjectAs<EffectScript>(in);
    viewScript = readObjectAs<EffectScript>(in);
    departureScript = readObjectAs<EffectScript>(in);
    confirmPhases();

    Actor *storedTarget = readActorRef(in);
    const auto &children = getChildren();
    target = std::find(children.begin(), children.end(), storedTarget) != children.end()
                 ? storedTarget
                 : nullptr;

    if (generatedContainer) {
        generatedContainer->destroy();
        generatedContainer = nullptr;
    }
    auto *stored = readObjectAs<ActorContainer>(in);
    const bool usable = stored && stored->getClassId() == ActorContainer::classId &&
                        !stored->getContainer() && !in.isBeingRead(stored) &&
                        stored != static_cast<Actor *>(this) && stored != target;
    generatedContainer = usable ? stored : makeGeneratedContainer(this);
    generatedContainer->setContainer(this);
}
