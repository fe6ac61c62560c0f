#pragma once
// An actor container with a duration in ms; the base of the scene.

#include "document/elements/ActorContainer.h"

#include <cstdint>

class TimedContainer : public ActorContainer {
public:
    static constexpr int16_t classId = 1138;
    // A duration that never ends.
    static constexpr int32_t kNeverEnds = 0x7FFFFFFF;
    // What a capped duration reports at most (ms).
    static constexpr int32_t kCappedDuration = 600000;

    // At 0, 0 with size 0 x 0; never ends.
    TimedContainer();
    // Lasts 10000 ms.
    TimedContainer(int16_t x, int16_t y, int16_t width, int16_t height);
    TimedContainer(const TimedContainer &other) = default;
    explicit TimedContainer(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // With capped, values above kCappedDuration report kCappedDuration.
    virtual int32_t getDuration(bool capped) const;
    // Stores the duration, then Subject::changed.
    virtual void setDuration(int32_t ms);

private:
    int32_t duration = kNeverEnds;
};
