#pragma once
// The actors being copied while the copied-actor stream is written. While an instance exists it
// is the registered set (getClipboardActorSet): writers on that stream drop references to actors
// that are neither members nor inside a member. Never streamed.

#include "trov/Pobject.h"

#include <cstddef>
#include <vector>

class Actor;

class ClipboardActorSet : public Pobject {
public:
    static constexpr int16_t classId = 2832;

    ClipboardActorSet();
    ClipboardActorSet(const ClipboardActorSet &) = delete;
    ClipboardActorSet &operator=(const ClipboardActorSet &) = delete;
    ~ClipboardActorSet() override;

    int16_t getClassId() const override { return classId; }

    // Appends the actor (not owned); members that lie inside it leave the set, so the set holds
    // outermost actors only.
    virtual void add(Actor *actor);
    // True when the actor is a member or lies inside one, at any depth (the actors an effect
    // actor generates included).
    virtual bool contains(Actor *actor) const;
    virtual size_t count() const;

    const std::vector<Actor *> &getMembers() const { return members; }

private:
    std::vector<Actor *> members;
};

// The set registered by the one that exists, or null.
ClipboardActorSet *getClipboardActorSet();
