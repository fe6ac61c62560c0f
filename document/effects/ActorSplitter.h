#pragma once
// Base of the splitters that cut an actor into parts an effect can move one by one.

#include "document/effects/SingleOwner.h"
#include "trov/Pobject.h"

// Nothing claims one: a record of it read from a file is a stray.
class ActorSplitter : public Pobject, public SingleOwner {
public:
    static constexpr int16_t classId = 3900;

    ActorSplitter() = default;
    explicit ActorSplitter(ObjInputStream &in) : Pobject(in) {}
    // Tells the read's tracker, which cannot watch a part that is no subject.
    ~ActorSplitter() override;

    int16_t getClassId() const override { return classId; }
};
