#pragma once
// Owns one time anchor and forwards to it: what an effect phase holds for its start and end.
// Relative anchors refer to handles, so replacing a phase's anchor never breaks the chain.

#include "document/effects/SingleOwner.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <vector>

class EffectScript;
class TimeAnchor;

class TimeAnchorHandle : public Pobject, public SingleOwner {
public:
    static constexpr int16_t classId = 3702;
    // Longest chain of relative anchors accepted from a file (an effect actor makes chains of
    // at most six).
    static constexpr int kMaxChainLength = 64;

    // Owning a new absolute anchor at that time.
    explicit TimeAnchorHandle(int32_t ms);
    // Owning a new anchor relative to the reference handle.
    TimeAnchorHandle(TimeAnchorHandle *reference, int32_t offset, bool locked);
    explicit TimeAnchorHandle(ObjInputStream &in) : Pobject(in) {}
    ~TimeAnchorHandle() override;
    TimeAnchorHandle(const TimeAnchorHandle &) = delete;
    TimeAnchorHandle &operator=(const TimeAnchorHandle &) = delete;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    virtual int32_t getTime() const;
    virtual void setTime(int32_t ms);

    TimeAnchor *getAnchor() const { return anchor; }
    // The effect phase that owns the handle (not stored).
    const EffectScript *getHolder() const { return holder; }
    void setHolder(const EffectScript *script) { holder = script; }
    // Replaces the anchor with an absolute one at the current time: the handle no longer
    // depends on any other.
    void freeze();
    // Whether the chain from this handle ends at an absolute anchor within kMaxChainLength
    // steps, every handle on the way holding an anchor: what a read checks before any time is
    // asked of it.
    bool hasSoundChain() const;
    // The same, and every handle on the chain belongs to one of the phases listed.
    bool hasChainHeldBy(const std::vector<const EffectScript *> &holders) const;

private:
    TimeAnchor *anchor = nullptr;         // owned
    const EffectScript *holder = nullptr; // not owned
};
