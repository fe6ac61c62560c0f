/*
 * Turns a coloured actor's play-time colour and intensity into the exporter's current RGBA, and
 * decides at frame end whether the frame goes through the base exporter's end-of-frame step or
 * only adds the navigation action.
 */
#include "exporter/shapes/ColoredActorExporter.h"

#include "document/elements/ColoredActor.h"

#include <algorithm>

namespace {

// Intensity runs 0 (invisible) to 10000 (opaque).
constexpr int32_t kFullIntensity = 10000;

// Takes one byte of a packed RGB value: shift 0 gives the lowest byte, so 0x123456 with shift 8
// gives 0x34.
uint8_t channel(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xFFu); }

} // namespace

ColoredActorExporter::ColoredActorExporter(Actor *element) : ElementExporter(element) {}

void ColoredActorExporter::updateColor() {
    auto *colored = dynamic_cast<ColoredActor *>(element);
    if (!colored) {
        currentColor = SwfRgba{255, 0, 0, 255};
        return;
    }
    const uint32_t rgb = ColoredActor::toRgb(colored->getCurrentColor());
    // A stored intensity outside 0 to 10000 would not fit the alpha byte.
    const int32_t alpha = std::clamp(int32_t(colored->getCurrentIntensity()) * 255 / kFullIntensity,
                                     int32_t(0), int32_t(255));
    // The lowest byte fills the first, red channel; alpha truncates, so intensity 5000 gives 5000
    // * 255 / 10000 = 127.
    currentColor =
        SwfRgba{channel(rgb, 0), channel(rgb, 8), channel(rgb, 16), static_cast<uint8_t>(alpha)};
}

void ColoredActorExporter::endOfFrame() {
    // The colour is refreshed before either branch, so both see this frame's colour.
    updateColor();
    if (dynamic_cast<ColoredActor *>(element))
        ElementExporter::endOfFrame();
    else
        addNavigationAction();
}
