#pragma once
// All scripts of one design element for one trigger event, filed in tracks (ScriptGroup). An
// element has at most one trigger per event, made when its first script for that event is
// added. The trigger stores its scripts only; reading adds each one again, which rebuilds the
// tracks, their start-time order and the previous/next chains.

#include "document/scripts/TriggerEvent.h"
#include "model/Subject.h"

#include <cstdint>
#include <vector>

class AbstractScript;
class Actor;
class DesignElement;
class ModelVisitor;
class ScriptGroup;

class ScriptTrigger : public Subject {
public:
    static constexpr int16_t classId = 1134;

    explicit ScriptTrigger(TriggerEvent event);
    explicit ScriptTrigger(ObjInputStream &in) : Subject(in) {}
    ScriptTrigger(const ScriptTrigger &) = delete;
    ScriptTrigger &operator=(const ScriptTrigger &) = delete;
    // Deletes the tracks, last first, which destroys their scripts.
    ~ScriptTrigger() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    virtual TriggerEvent getEvent() const { return event; }
    virtual void setEvent(TriggerEvent value) { event = value; }
    virtual bool isSame(const ScriptTrigger *other) const { return other == this; }
    // The track that holds the script, or null.
    virtual ScriptGroup *findGroupOf(const AbstractScript *script) const;
    // The model walk: visitTrigger, then each track while not done. Returns the done flag.
    virtual bool accept(ModelVisitor &visitor);
    // The first track that accepts the script; a new one made from the script when none does.
    virtual ScriptGroup *groupFor(const AbstractScript *script);
    // Deletes the track (and its scripts) when it is one of this trigger's.
    virtual void deleteGroup(ScriptGroup *group);
    // Files the script: sets its owner, moves it 1 ms later while its track already has a
    // script starting at the same time, sorts and links it, lengthens the owner's scene to
    // cover it and, with notify, tells its target (or owner) about the new member. False, with
    // a box, when the script is already in a track.
    virtual bool addScript(AbstractScript *script, DesignElement *owner, bool notify);
    // Takes the script out without destroying it (also out of its target's active list);
    // null when no track of this trigger holds it.
    virtual AbstractScript *removeScript(AbstractScript *script);
    // Drops the undo history, removes and destroys the script, and plays the owner again.
    virtual void deleteScript(AbstractScript *script);
    // The first script that acts on the actor; with detach, every such script (and its track)
    // loses the actor as target and the result is null.
    virtual AbstractScript *findScriptUsing(const Actor *actor, bool detach);
    virtual void setOwnerOfAll(DesignElement *element);
    // After a design has been read: resolves references and rebuilds the chains.
    virtual void relinkScripts();
    virtual void resetActivations();
    virtual void deleteAllGroups();
    virtual void renumberWaypoints();

    // Files a script again by its target, for a script whose target became known only after
    // it was filed (an effect actor confirms its phases as its own after its triggers are
    // read): into the track that accepts it when there is one; else its track takes the target
    // where it stands when all of its scripts have it, so the scripts are written in the same
    // order; else into a new track right after its old one.
    void refileScript(AbstractScript *script);

    const std::vector<ScriptGroup *> &getGroups() const { return groups; }
    // The element holding the trigger, set by setOwnerOfAll and by addScript with an owner;
    // never stored. A trigger read with an owner already set is shared by two elements.
    DesignElement *getOwner() const { return owner; }

    // Tells the user that a file made two elements name one trigger (the second was skipped).
    static void reportSharedTrigger();

    // While a scope is open a model is being read: adding scripts then lengthens no scene
    // (the scenes of the file are not complete, and the current scene belongs to the previous
    // production).
    class LoadingScope {
    public:
        LoadingScope();
        ~LoadingScope();
        LoadingScope(const LoadingScope &) = delete;
        LoadingScope &operator=(const LoadingScope &) = delete;
    };
    static bool isLoading();

private:
    void lengthenSceneFor(const AbstractScript *script, DesignElement *scriptOwner);

    TriggerEvent event = TriggerEvent::StartOfScene;
    std::vector<ScriptGroup *> groups; // owned, in creation order
    DesignElement *owner = nullptr;    // not owned
};

// Reference forms that keep an object only when it is a ScriptTrigger (else null).
ScriptTrigger *readScriptTriggerRef(ObjInputStream &in);
void writeScriptTriggerRef(ObjOutputStream &out, const ScriptTrigger *trigger);
