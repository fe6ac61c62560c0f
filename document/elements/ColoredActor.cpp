/*
 * Keeps an actor's design colour and a play-time copy of it. resetPlayState copies the design
 * colour into the copy, while colour scripts and setCurrentColor change only the copy.
 * displayColor blends the copy with the current scene's background by the play-time intensity.
 * Only the design colour is stored, resolved to RGB on write, and it is edited through a colour
 * property keyed by this class. Outline width is an empty hook here, with a shared choice list for
 * the shapes that keep one.
 */
#include "document/elements/ColoredActor.h"

#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "model/property/ChoiceProperty.h"
#include "model/property/ColorProperty.h"
#include "platform/Color.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/HvVector.h"

#include <cstdio>
#include <optional>

namespace {

constexpr int kColorKind = 2;
constexpr int kShadowKind = 4;
constexpr int32_t kFullIntensity = 10000;

// One 8-bit channel of a colour value: shift 0 gives the low byte, 8 the next and 16 the third.
int32_t channel(uint32_t rgb, int shift) { return static_cast<int32_t>((rgb >> shift) & 0xFFu); }

} // namespace

ColoredActor::ColoredActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height)
    : Actor(x, y, width, height), color(color), currentColor(color) {}

ColoredActor::ColoredActor(ObjInputStream &in) : Actor(in) {}

uint32_t ColoredActor::toRgb(uint32_t value) { return platform::resolveColor(value); }

// Record of a coloured actor (after the actor's part):
//   color                      uint32   a system colour is written resolved to RGB
void ColoredActor::write(ObjOutputStream &out) const {
    Actor::write(out);
    // Resolving here stores a system colour as the RGB it had when written, and read takes the
    // value back as it is.
    out << toRgb(color);
}

void ColoredActor::read(ObjInputStream &in) {
    Actor::read(in);
    in >> color;
}

std::string ColoredActor::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "  color: (%d, %d, %d)", channel(currentColor, 0),
                  channel(currentColor, 8), channel(currentColor, 16));
    return Actor::getDescription() + text;
}

void ColoredActor::resetPlayState() {
    Actor::resetPlayState();
    // Each playback starts from the design colour, which undoes whatever colour scripts left in
    // the play-time copy.
    currentColor = color;
}

bool ColoredActor::acceptsScript(bool continuous, int kind) {
    // Colour and shadow kinds are accepted only as continuous scripts; every other case follows
    // the actor's rules.
    if (continuous && (kind == kColorKind || kind == kShadowKind))
        return true;
    return Actor::acceptsScript(continuous, kind);
}

void ColoredActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    Actor::getProperties(list, unused);
    list->push_back(
        new ColorProperty("Color", "Color of the actor", classId, kColorProperty, color));
}

void ColoredActor::applyProperty(AbstractProperty *property) {
    auto *keyed = dynamic_cast<Property *>(property);
    // Properties keyed by another class go to the actor; one keyed by this class but with another
    // number is ignored.
    if (!keyed || keyed->classId != classId) {
        Actor::applyProperty(property);
        return;
    }
    auto *colorProperty = dynamic_cast<ColorProperty *>(property);
    if (colorProperty && colorProperty->number == kColorProperty)
        setColor(colorProperty->value);
}

void ColoredActor::setColor(uint32_t newColor) {
    color = newColor;
    changed();
}

uint32_t ColoredActor::displayColor(const uint32_t *given) const {
    const uint32_t drawn = toRgb(given ? *given : currentColor);
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    if (!scene)
        return drawn;
    const uint32_t background = toRgb(scene->getBackgroundColor());
    uint32_t result = 0;
    // Each channel moves from the background toward the drawn colour in proportion to the
    // intensity. With background 200, drawn 100 and intensity 5000: 200 + 5000 * (100 - 200) /
    // 10000 = 150. Intensity 10000 gives the drawn 100, and 0 gives the background 200.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int32_t b = channel(background, shift);
        const int32_t c = channel(drawn, shift);
        const int32_t mixed = b + currentIntensity * (c - b) / kFullIntensity;
        result |= static_cast<uint32_t>(mixed & 0xFF) << shift;
    }
    return result;
}

uint32_t ColoredActor::getColor() const { return color; }

void ColoredActor::setCurrentColor(uint32_t newColor) { currentColor = newColor; }

uint32_t ColoredActor::getCurrentColor() const { return currentColor; }

void ColoredActor::setOutlineWidth(uint8_t) {}

uint8_t ColoredActor::getOutlineWidth() const { return 0; }

AbstractProperty *ColoredActor::makeOutlineWidthProperty(int ownerClassId, int number,
                                                         uint8_t current) {
    constexpr int kWidestOutline = 15;
    auto *property = new ChoiceProperty("Outline width", "Outline thickness or fill instead",
                                        ownerClassId, number);
    // Sixteen entries: value 0 for a fill, then the widths 1 to 15, each labelled by its number.
    property->addChoice(new Choice(0, "Filled, no outline"), current);
    for (int width = 1; width <= kWidestOutline; ++width)
        property->addChoice(new Choice(width, std::to_string(width)), current);
    return property;
}

void ColoredActor::applyOutlineChoice(const ChoiceProperty &choice) {
    if (const std::optional<int> width = choice.selectedValue())
        setOutlineWidth(static_cast<uint8_t>(*width));
}
