#pragma once
// A point in time that bounds an effect phase: an absolute time, or a time relative to another
// anchor's handle. Times are ms from the moment the phase's trigger event fires; negative times
// are allowed.

#include "document/effects/SingleOwner.h"
#include "trov/Pobject.h"

#include <cstdint>

class TimeAnchor : public Pobject, public SingleOwner {
public:
    static constexpr int16_t classId = 3700;

    TimeAnchor() = default;
    explicit TimeAnchor(ObjInputStream &in) : Pobject(in) {}
    // Tells the read's tracker, which cannot watch a part that is no subject.
    ~TimeAnchor() override;

    int16_t getClassId() const override { return classId; }

    virtual int32_t getTime() const = 0;
    virtual void setTime(int32_t ms) = 0;
};
