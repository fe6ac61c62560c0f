#pragma once
// An anchor at an offset from another handle's time. A locked anchor keeps its offset and moves
// its reference when set; an unlocked one changes its offset, and moves the reference along
// only when set before it (it never lies before its reference).

#include "document/effects/TimeAnchor.h"

class TimeAnchorHandle;

class RelativeTimeAnchor : public TimeAnchor {
public:
    static constexpr int16_t classId = 3703;

    // The reference is not owned; it outlives the anchor.
    RelativeTimeAnchor(TimeAnchorHandle *reference, int32_t offset, bool locked);
    explicit RelativeTimeAnchor(ObjInputStream &in) : TimeAnchor(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // The reference's time plus the offset.
    int32_t getTime() const override;
    void setTime(int32_t ms) override;
    virtual void setOffset(int32_t ms) { offset = ms; }
    virtual int32_t getOffset() const { return offset; }

    TimeAnchorHandle *getReference() const { return reference; }
    bool isLocked() const { return locked; }

private:
    int32_t offset = 0;
    bool locked = false;
    TimeAnchorHandle *reference = nullptr; // not owned
};
