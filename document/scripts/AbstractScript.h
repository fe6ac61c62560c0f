#pragma once
// Base of every script (an "action" in the user interface): one entry on the time line of a
// design element, acting at a time in ms measured from the moment its trigger event fires.
// Fixes what the tracks, the triggers, the model walks, the sequencer and the exporter use on
// any script: times, kind, target, owner, continuous or instant, the chain within a track and
// the walk hook.
//
// The previous/next links join the scripts of one track in start order. They are not stored:
// the track sets them whenever a script enters it, and the trigger rebuilds them after loading.

#include "model/Subject.h"

#include <cstdint>

class Actor;
class DesignElement;
class ModelVisitor;
class ScriptGroup;

class AbstractScript : public Subject {
public:
    static constexpr int16_t classId = 1163;

    AbstractScript() = default;
    // A copy belongs to no track yet: its links start null.
    AbstractScript(const AbstractScript &other) : Subject(other) {}
    explicit AbstractScript(ObjInputStream &in) : Subject(in) {}

    int16_t getClassId() const override { return classId; }

    virtual int32_t getStartTime() const = 0;
    virtual void setStartTime(int32_t ms) = 0;
    virtual int32_t getEndTime() const = 0;
    virtual void setEndTime(int32_t ms) = 0;
    // The action kind of an instant action, the attribute kind of an attribute script, 127 for
    // an effect phase.
    virtual uint8_t getKind() const = 0;
    // The model walk: the visitor's visitScript with this script. Returns the done flag.
    virtual bool accept(ModelVisitor &visitor);
    virtual Actor *getTarget() const = 0;
    virtual void setTarget(Actor *actor) = 0;
    // The design element whose trigger holds the script.
    virtual DesignElement *getOwner() const = 0;
    virtual void setOwner(DesignElement *element) = 0;
    // True for scripts with a duration (attribute scripts, effect phases); chooses the track.
    virtual bool isContinuous() const = 0;
    // True when the script acts on the actor; with excludeOwner, false when the actor is also
    // the script's owner. Asked with null it finds the scripts that have no target.
    virtual bool usesActor(const Actor *actor, bool excludeOwner) const;
    virtual AbstractScript *getNext() const { return next; }
    virtual void setNext(AbstractScript *script) { next = script; }
    virtual AbstractScript *getPrevious() const { return previous; }
    virtual void setPrevious(AbstractScript *script) { previous = script; }
    virtual bool isSame(const AbstractScript *other) const { return other == this; }
    // The sort order of a track: this start time is strictly less than the other's.
    virtual bool startsBefore(const AbstractScript *other) const;
    // Repairs references after a design has been read.
    virtual void resolveReferences() = 0;

    // The track that holds (and owns) the script, or null; maintained by the track, never
    // stored. A script belongs to one track at a time.
    ScriptGroup *getTrack() const { return track; }
    void setTrack(ScriptGroup *group) { track = group; }

    // Whether a reader may take a script it has just read (a trigger, a stored track, a scene's
    // end action, an old actor's script list): not when a track or an element holds it already
    // (it would be ended twice), nor while its own record is still open (the reader lies inside
    // it). A refused script is told to the user with the repair box and left to the read's
    // stray collection. Duplicates within one reader are the reader's own to report first.
    static bool mayTakeRead(ObjInputStream &in, const AbstractScript &script);

private:
    ScriptGroup *track = nullptr;       // not owned
    AbstractScript *next = nullptr;     // not owned
    AbstractScript *previous = nullptr; // not owned
};

// Reference forms that keep an object only when it is an AbstractScript (else null).
AbstractScript *readAbstractScriptRef(ObjInputStream &in);
void writeAbstractScriptRef(ObjOutputStream &out, const AbstractScript *script);
