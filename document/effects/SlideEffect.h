#pragma once
// Moves the actor along a straight (or, with a parabola Y profile, arched) path between its
// own rectangle and another: a stage edge or corner, the stage centre, its own centre scaled,
// or a given point. An in slide ends on the actor's own rectangle, an out slide starts there.
//
// Positions are those of the generated actors, relative to the effect actor; the stage edges
// and centre are turned into that frame with the effect actor's place on the stage.

#include "document/effects/PrimitiveEffect.h"
#include "document/elements/ModelRect.h"

class SlideEffect : public PrimitiveEffect {
public:
    static constexpr int16_t classId = 3314;
    // Where the other side lies (see slideRect). Modes 14 to 16 and above 17 are unused and
    // behave as kOwnCentre.
    static constexpr int32_t kOwnCentre = 13;
    static constexpr int32_t kPoint = 17;

    explicit SlideEffect(CompoundEffect *compound);
    explicit SlideEffect(ObjInputStream &in) : PrimitiveEffect(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    std::string getName() const override { return isOutgoing() ? "Slide out" : "Slide in"; }
    void buildFor(Actor *actor, int32_t start, int32_t end) override;
    virtual void setMode(int8_t value) { mode = value; }
    virtual void setPoint(int32_t x, int32_t y);
    // fx scales widths, fy heights.
    virtual void setScale(float fx, float fy);
    // The rectangle at the window's start (which = 0) or end (1) for an actor at (x, y) sized
    // w x h.
    virtual ModelRect slideRect(int which, int32_t x, int32_t y, int32_t w, int32_t h) const;

    int32_t getMode() const { return mode; }
    int32_t getPointX() const { return pointX; }
    int32_t getPointY() const { return pointY; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }

private:
    int32_t mode = kOwnCentre;
    int32_t pointX = 0;
    int32_t pointY = 0;
    float scaleY = 1.0f;
    float scaleX = 1.0f;
};
