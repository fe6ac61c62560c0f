#pragma once
// Base of the walks over the model. Subclasses set the done flag to stop a walk. Its stored
// record is the flag as a bool.

#include "trov/Pobject.h"

#include <cstdint>

class Visitor : public Pobject {
public:
    static constexpr int16_t classId = 28660;

    Visitor() = default;
    explicit Visitor(ObjInputStream &in) : Pobject(in) {}
    ~Visitor() override;

    int16_t getClassId() const override { return classId; }
    // done: bool
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    virtual bool isDone() const { return done; }

protected:
    void setDone(bool value) { done = value; }
    bool done = false;
};
