#pragma once
// The targets of one mouse event of one element: every actor that a script of the event's
// trigger acts on, in the order first added, and how long the longest of those scripts runs.

#include "trov/Pobject.h"

#include <cstdint>
#include <ostream>
#include <vector>

class AbstractScript;
class Actor;

class EventTargetSet : public Pobject {
public:
    static constexpr int16_t classId = 12440;

    EventTargetSet() = default;
    explicit EventTargetSet(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Adds the script's target once (a script without target adds none) and raises the duration
    // to the script's end time.
    virtual void addScript(AbstractScript *script);
    // Plays every target to the time (ms), except those that `playedAlready` holds: a container
    // (the stretch's scene or layer) that was just played to the same time, so that no script
    // steps twice in one frame. Targets elsewhere, such as an actor of a common layer aimed at
    // from a scene, are played here.
    virtual void setTime(int32_t timeMs, Actor *playedAlready = nullptr);
    // A tab and the target's description, one line per target.
    virtual void dump(std::ostream &out) const;

    const std::vector<Actor *> &getTargets() const { return targets; }
    int32_t getDuration() const { return duration; }

private:
    std::vector<Actor *> targets; // not owned; each once, in the order added
    int32_t duration = 0;         // ms
    // The targets that the last `playedAlready` does not hold, found once per container.
    std::vector<Actor *> outside; // not owned
    Actor *outsideOf = nullptr;   // not owned
    bool outsideKnown = false;
};
