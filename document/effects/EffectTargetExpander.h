#pragma once
// Makes the actors an effect works on: one copy of the target, or one text actor per letter of
// a text target. One stateless expander serves the whole process (getEffectTargetExpander).

#include "document/effects/TextSplitter.h"

#include <vector>

class Actor;

// Nothing claims one: a record of it read from a file is a stray.
class EffectTargetExpander : public Pobject, public SingleOwner {
public:
    static constexpr int16_t classId = 3323;

    EffectTargetExpander() = default;
    explicit EffectTargetExpander(ObjInputStream &in) : Pobject(in) {}
    // Tells the read's tracker, which cannot watch a part that is no subject.
    ~EffectTargetExpander() override;

    int16_t getClassId() const override { return classId; }
    // Record: the splitter's fields in place (it has none).
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Clears the list, then appends the letters of a text actor (split) or the actor's copy
    // (no split). A kind that cannot be split or copied adds nothing. The caller owns what
    // was appended.
    virtual void expand(std::vector<Actor *> &list, Actor *actor, bool split);
    // Empties the list without deleting the actors it pointed at.
    virtual void clearList(std::vector<Actor *> &list);

private:
    TextSplitter splitter;
};

EffectTargetExpander &getEffectTargetExpander();
