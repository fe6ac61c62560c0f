#pragma once
// One track of a trigger: the scripts that share the continuous flag, the kind (or, for instant
// actions, the kind family) and the target. The track owns its scripts, keeps them sorted by
// start time and chained previous/next, which is what lets a later script of a track start from
// the value the earlier one left. Tracks are not observable and not stored by this system's
// writers: a trigger rebuilds them while it is read.

#include "trov/Pobject.h"

#include <cstdint>
#include <string>
#include <vector>

class AbstractScript;
class Actor;
class ModelVisitor;

class ScriptGroup : public Pobject {
public:
    static constexpr int16_t classId = 1149;

    // An empty track with the continuous flag, kind and target of the script.
    explicit ScriptGroup(const AbstractScript *script);
    explicit ScriptGroup(ObjInputStream &in) : Pobject(in) {}
    ScriptGroup(const ScriptGroup &) = delete;
    ScriptGroup &operator=(const ScriptGroup &) = delete;
    // Runs the duplicate check, then destroys the scripts, last first.
    ~ScriptGroup() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    virtual bool isSame(const ScriptGroup *other) const { return other == this; }
    // Whether a script with these properties belongs in this track.
    virtual bool accepts(bool continuous, uint8_t kind, const Actor *target) const;
    // True when both the given kind and the track's kind lie in [lo, hi].
    virtual bool kindsInRange(uint8_t kind, uint8_t lo, uint8_t hi) const;
    // The model walk: visitGroup, then each script in start order while not done. Returns the
    // done flag.
    virtual bool accept(ModelVisitor &visitor);
    // Takes the script out, joining its neighbours; null when the track does not hold it.
    virtual AbstractScript *removeScript(AbstractScript *script);
    // Removes and destroys the script (its observers hear that it goes away); true while the
    // track still holds scripts.
    virtual bool deleteScript(AbstractScript *script);
    virtual void resetActivations();
    // The row name in the sequencer.
    virtual std::string getName() const;
    // A continuous Path track numbers its waypoints 1, 2, 3 ... in order.
    virtual void renumberWaypoints();

    // Appends the script and sorts the list by start time (stable). The caller links it.
    void insertSorted(AbstractScript *script);
    // Scans for entries equal to an earlier one; when there are any, tells the user (once) and
    // keeps one entry of each script. Returns whether any were found.
    bool removeDuplicates();
    // Links the script to its neighbours in the sorted list; false when it is not there.
    bool linkNeighbours(AbstractScript *script);
    bool holds(const AbstractScript *script) const;
    // Lets go of every script without ending it (a stored track that is dropped after reading:
    // what it lists may be held elsewhere, and the read's cleanup decides about the rest).
    void releaseScripts();

    bool isContinuous() const { return continuous; }
    uint8_t getKind() const { return kind; }
    Actor *getTarget() const { return target; }
    void setTarget(Actor *actor) { target = actor; }
    const std::vector<AbstractScript *> &getScripts() const { return scripts; }

private:
    bool continuous = false;
    uint8_t kind = 0;
    std::vector<AbstractScript *> scripts; // owned, sorted by start time
    Actor *target = nullptr;               // not owned; null when the scripts have none
};
