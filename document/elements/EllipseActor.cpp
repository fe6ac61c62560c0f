/*
 * Keeps an ellipse's outline width and design sweep angle, and a play-time sweep that
 * resetPlayState copies from the design sweep and sweep scripts (kind 8) overwrite. write stores
 * outline and sweep after the coloured actor's part, and read accepts every older record layout by
 * checking the stream version. Properties go out keyed to this class id and come back through
 * applyProperty, which passes anything else on to ColoredActor.
 */
#include "document/elements/EllipseActor.h"

#include "model/property/ChoiceProperty.h"
#include "model/property/IntProperty.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/HvVector.h"

namespace {

// Format versions that changed the ellipse's record.
constexpr uint16_t kVersionWithOutline = 51; // outline width and sweep; start angle until 79
// From this version on, the start angle is no longer in the ellipse's record.
constexpr uint16_t kVersionWithRotationInActor = 80;

constexpr int kRotationKind = 7;
constexpr int kSweepKind = 8;

} // namespace

EllipseActor::EllipseActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height)
    : ColoredActor(color, x, y, width, height) {}

EllipseActor::EllipseActor(ObjInputStream &in) : ColoredActor(in) {}

// Record of an ellipse (after the coloured actor's part):
//   outlineWidth               uint8    read since 51; below nothing more: outline 0, sweep 360
//   start angle                int16    read only in 51 to 79, into initialRotation; never written
//   sweepAngle                 int16    read since 51
void EllipseActor::write(ObjOutputStream &out) const {
    ColoredActor::write(out);
    out << outlineWidth;
    out << sweepAngle;
}

void EllipseActor::read(ObjInputStream &in) {
    ColoredActor::read(in);
    const uint16_t version = in.getVersion();
    // Defaults come first, so a record older than 51 ends here as a full, filled ellipse: outline
    // 0, sweep 360.
    currentSweepAngle = kFullSweep;
    outlineWidth = 0;
    sweepAngle = kFullSweep;
    if (version < kVersionWithOutline)
        return;
    in >> outlineWidth;
    // A record from 51 to 79 carries the start angle between outline and sweep; it lands in
    // initialRotation.
    if (version < kVersionWithRotationInActor)
        in >> initialRotation;
    in >> sweepAngle;
}

std::string EllipseActor::getDescription() const {
    return "Ellipse  " + ColoredActor::getDescription();
}

Actor *EllipseActor::clone() const { return new EllipseActor(*this); }

void EllipseActor::resetPlayState() {
    ColoredActor::resetPlayState();
    // The play-time sweep starts over from the design sweep, dropping whatever a sweep script set.
    currentSweepAngle = sweepAngle;
}

bool EllipseActor::acceptsScript(bool continuous, int kind) {
    // Continuous rotation and sweep scripts are accepted here, on top of whatever the base
    // accepts.
    if (continuous && (kind == kRotationKind || kind == kSweepKind))
        return true;
    return ColoredActor::acceptsScript(continuous, kind);
}

void EllipseActor::setCurrentAttribute(int kind, int16_t value) {
    if (kind == kSweepKind)
        currentSweepAngle = value;
    else
        ColoredActor::setCurrentAttribute(kind, value);
}

int16_t EllipseActor::getCurrentAttribute(int kind) const {
    if (kind == kSweepKind)
        return currentSweepAngle;
    return ColoredActor::getCurrentAttribute(kind);
}

void EllipseActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    ColoredActor::getProperties(list, unused);
    list->push_back(makeOutlineWidthProperty(classId, kOutlineWidthProperty, outlineWidth));
    list->push_back(new IntProperty("Sweep Angle", "Sweep angle of ellipse (degrees)", classId,
                                    kSweepAngleProperty, sweepAngle, 0, kFullSweep));
}

void EllipseActor::applyProperty(AbstractProperty *property) {
    auto *keyed = dynamic_cast<Property *>(property);
    // A property that is not keyed, or is keyed to another class, is the base's to apply.
    if (!keyed || keyed->classId != classId) {
        ColoredActor::applyProperty(property);
        return;
    }
    if (keyed->number == kOutlineWidthProperty) {
        auto *choice = dynamic_cast<ChoiceProperty *>(property);
        if (choice)
            applyOutlineChoice(*choice);
    } else if (keyed->number == kSweepAngleProperty) {
        // A sweep property that is not an IntProperty is ignored; the value is cut to 16 bits, and
        // getProperties offered it with a range of 0 to 360.
        if (auto *number = dynamic_cast<IntProperty *>(property)) {
            sweepAngle = static_cast<int16_t>(number->value);
            changed();
        }
    }
}

void EllipseActor::setOutlineWidth(uint8_t width) {
    outlineWidth = width;
    changed();
}

uint8_t EllipseActor::getOutlineWidth() const { return outlineWidth; }
