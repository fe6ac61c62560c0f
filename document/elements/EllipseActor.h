#pragma once
// An ellipse filling the actor's rectangle, a pie wedge or an arc. The arc starts at the
// actor's initial rotation plus its play-time rotation (degrees) and runs over the play-time
// sweep angle.

#include "document/elements/ColoredActor.h"

class EllipseActor : public ColoredActor {
public:
    static constexpr int16_t classId = 1116;
    static constexpr int kOutlineWidthProperty = 1;
    static constexpr int kSweepAngleProperty = 2;
    static constexpr int16_t kFullSweep = 360;

    // A full, filled ellipse.
    EllipseActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height);
    EllipseActor(const EllipseActor &other) = default;
    explicit EllipseActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "Ellipse  " and the coloured actor's text.
    std::string getDescription() const override;
    Actor *clone() const override;
    void resetPlayState() override;
    bool acceptsScript(bool continuous, int kind) override;
    // Kind 8 (arc sweep angle) is the play-time sweep.
    void setCurrentAttribute(int kind, int16_t value) override;
    int16_t getCurrentAttribute(int kind) const override;
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;
    // 0 fills (a pie wedge below 360 degrees); 1 to 15 draws an arc of that many pixels.
    void setOutlineWidth(uint8_t width) override;
    uint8_t getOutlineWidth() const override;

    int16_t getSweepAngle() const { return sweepAngle; }
    // The arc prompt writes the design sweep directly; no notification.
    void setSweepAngle(int16_t degrees) { sweepAngle = degrees; }
    int16_t getCurrentSweepAngle() const { return currentSweepAngle; }

private:
    uint8_t outlineWidth = 0;
    int16_t sweepAngle = kFullSweep;
    int16_t currentSweepAngle = kFullSweep;
};
