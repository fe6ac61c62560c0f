/*
 * Keeps a rectangle's corner rounding and outline width, written and read after the coloured
 * actor's part. read resets each field before checking the stream version, so records older than
 * 35 load with square corners and those older than 51 load filled. Only the outline choice keyed
 * to this class is applied here; everything else goes to ColoredActor.
 */
#include "document/elements/RectangleActor.h"

#include "model/property/ChoiceProperty.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/HvVector.h"

namespace {

// Format versions that changed the rectangle's record.
constexpr uint16_t kVersionWithRounding = 35;
constexpr uint16_t kVersionWithOutline = 51;

} // namespace

RectangleActor::RectangleActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height)
    : ColoredActor(color, x, y, width, height) {}

RectangleActor::RectangleActor(ObjInputStream &in) : ColoredActor(in) {}

// Record of a rectangle (after the coloured actor's part):
//   cornerRoundingX            int8     read since 35; below: 0
//   cornerRoundingY            int8     read since 35; below: 0
//   outlineWidth               uint8    read since 51; below: 0
void RectangleActor::write(ObjOutputStream &out) const {
    ColoredActor::write(out);
    out << cornerRoundingX;
    out << cornerRoundingY;
    out << outlineWidth;
}

void RectangleActor::read(ObjInputStream &in) {
    ColoredActor::read(in);
    const uint16_t version = in.getVersion();
    // Both roundings are reset before the version test, so an old record never keeps values from
    // an earlier state of this object.
    cornerRoundingX = 0;
    cornerRoundingY = 0;
    if (version >= kVersionWithRounding) {
        in >> cornerRoundingX;
        in >> cornerRoundingY;
    }
    outlineWidth = 0;
    if (version >= kVersionWithOutline)
        in >> outlineWidth;
}

std::string RectangleActor::getDescription() const {
    return "Rectangle  " + ColoredActor::getDescription();
}

Actor *RectangleActor::clone() const { return new RectangleActor(*this); }

void RectangleActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    ColoredActor::getProperties(list, unused);
    list->push_back(makeOutlineWidthProperty(classId, kOutlineWidthProperty, outlineWidth));
}

void RectangleActor::applyProperty(AbstractProperty *property) {
    auto *keyed = dynamic_cast<Property *>(property);
    if (!keyed || keyed->classId != classId) {
        ColoredActor::applyProperty(property);
        return;
    }
    auto *choice = dynamic_cast<ChoiceProperty *>(property);
    // Any other property keyed to this class, or an outline property that is not a choice, is
    // ignored.
    if (choice && choice->number == kOutlineWidthProperty)
        applyOutlineChoice(*choice);
}

void RectangleActor::setOutlineWidth(uint8_t width) {
    outlineWidth = width;
    changed();
}

uint8_t RectangleActor::getOutlineWidth() const { return outlineWidth; }

// Both radii change together, with one notification.
void RectangleActor::setCornerRounding(int8_t roundingX, int8_t roundingY) {
    cornerRoundingX = roundingX;
    cornerRoundingY = roundingY;
    changed();
}

// A is the horizontal rounding, B the vertical one.
int8_t RectangleActor::getCornerRoundingA() const { return cornerRoundingX; }

int8_t RectangleActor::getCornerRoundingB() const { return cornerRoundingY; }
