#pragma once
// An anchor at a fixed time.

#include "document/effects/TimeAnchor.h"

class AbsoluteTimeAnchor : public TimeAnchor {
public:
    static constexpr int16_t classId = 3701;

    explicit AbsoluteTimeAnchor(int32_t ms) : time(ms) {}
    explicit AbsoluteTimeAnchor(ObjInputStream &in) : TimeAnchor(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    int32_t getTime() const override { return time; }
    // Stores the time as it is: no bound applies.
    void setTime(int32_t ms) override { storeTime(ms); }
    virtual void storeTime(int32_t ms) { time = ms; }

private:
    int32_t time = 0;
};
