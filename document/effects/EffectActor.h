#pragma once
// Wraps one actor, its target, and gives it up to three effects: arrival, view and departure.
// The phases are effect scripts on the effect actor's own Start of Scene time line. Whenever the
// effect actor changes it throws away and regenerates its generated actors: copies of the target
// or one text actor per letter, each with ordinary scripts that realise the effect. They live in
// a private container and are what plays and what the movie shows.
//
// Coordinates: the target lies at (0, 0) inside the effect actor, and the generated container
// sits at the effect actor's origin (its container pointer names the effect actor, though the
// effect actor does not list it as a child), so every generated actor is placed relative to the
// effect actor, exactly as the target is. A copy at (0, 0) therefore stands where the target
// stood, on the stage and in the movie.

#include "document/effects/EffectPhase.h"
#include "document/elements/CompositeActor.h"

#include <string>

class Effect;
class EffectScript;

class EffectActor : public CompositeActor {
public:
    static constexpr int16_t classId = 3302;
    // A scene at least this long never ends; the phases then share this span instead.
    static constexpr int32_t kNeverEndingScene = 600000;
    static constexpr int32_t kNeverEndingSpan = 10000;

    // Wraps an actor that lies in a scene; the rectangle is the target's before wrapping. The
    // caller inserts the effect actor where the target was, then sets the effects and rebuilds.
    EffectActor(Actor *target, int16_t x, int16_t y, int16_t width, int16_t height);
    explicit EffectActor(ObjInputStream &in);
    // Why an actor cannot be wrapped, as the message that says so; empty when it can. Refused
    // are an actor outside every scene and one of a kind whose copies cannot be made (images,
    // image cyclers, audio clips, multi-line texts): effects would make nothing of it, and it
    // would vanish from play and from the movie.
    static std::string wrapRefusal(const Actor *target);
    static bool canWrap(const Actor *target) { return wrapRefusal(target).empty(); }
    // Wraps the actor and puts the effect actor where the actor was; null, after a message box
    // giving the refusal, for an actor that cannot be wrapped. The paths that move the actor go
    // with it into the effect actor's coordinates, so they stay where they were on the stage.
    static EffectActor *wrap(Actor *target);
    ~EffectActor() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Then rebuilds after a change notice (kind 2).
    void notify(UpdateData *data) override;
    // "Effects: <own description>, Effects applied to: <target's description>".
    std::string getDescription() const override;
    void resetPlayState() override;
    bool accept(ModelVisitor &visitor) override;
    void activateTrigger(TriggerEvent event) override;
    void relinkScripts() override;
    void deleteAllScripts() override;
    // Shown and edited on the target; an edit regenerates the copies.
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;
    // Itself and the generated actors; never the target, which keeps its initial state while it
    // is wrapped.
    void advanceTo(int32_t timeMs) override;
    // Its children and its generated container.
    bool ownsChild(const Actor *actor) const override;

    // Destroys the generated actors and, unless held, generates them anew.
    virtual void rebuild();
    // For phase 0, 1 or 2; the effect actor takes the effect over either way (for another
    // phase it is deleted). No rebuild.
    virtual void setEffect(int phase, Effect *effect);
    virtual Effect *getEffect(int phase) const;
    // True when every phase holds no effect.
    virtual bool hasNoEffects() const;
    // Removes and destroys the phases and hands the target back at its absolute position; the
    // caller puts it into a container and destroys the effect actor.
    virtual Actor *unwrap();
    // Unwraps and puts the target into the container at the index, where it stood on the stage,
    // with the paths that move it; null when there was no target. The effect actor must be out
    // of its own container already (its position is then where it stands on the stage).
    Actor *unwrapInto(ActorContainer *container, uint32_t index);
    // Rebuilds, then tells the phases' observers they changed.
    virtual void effectsChanged();

    Actor *getTarget() const { return target; }
    ActorContainer *getGeneratedContainer() const { return generatedContainer; }
    EffectScript *getPhaseScript(int phase) const;
    int32_t getRebuildHold() const { return rebuildHold; }

private:
    // The phases that this effect actor's record confirms (see read).
    void confirmPhases();

    int32_t rebuildHold = 0;
    EffectScript *arrivalScript = nullptr;        // owned by the Start of Scene trigger
    EffectScript *viewScript = nullptr;           // owned by the Start of Scene trigger
    EffectScript *departureScript = nullptr;      // owned by the Start of Scene trigger
    Actor *target = nullptr;                      // owned as the composite's child
    ActorContainer *generatedContainer = nullptr; // owned
};
