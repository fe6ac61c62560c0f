/*
 * Decides once, at construction, whether this is a real rectangle or a red outline substitute, and
 * routes colour, frame end and definition through that choice. A rectangle with no outline may
 * reuse the session's shared stage rectangle instead of its own definition.
 */
#include "exporter/shapes/RectangleExporter.h"

#include "document/elements/RectangleActor.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineShape3.h"

namespace {

// The substitute's outline, in pixels.
constexpr int32_t kSubstituteLineWidth = 1;

} // namespace

RectangleExporter::RectangleExporter(Actor *element)
    : ColoredActorExporter(element),
      substitute(dynamic_cast<RectangleActor *>(element) == nullptr) {}

void RectangleExporter::updateColor() {
    if (substitute)
        currentColor = SwfRgba{255, 0, 0, 255};
    else
        ColoredActorExporter::updateColor();
}

void RectangleExporter::endOfFrame() {
    if (!substitute) {
        ColoredActorExporter::endOfFrame();
        return;
    }
    updateColor();
    addNavigationAction();
}

void RectangleExporter::define(int32_t depth) {
    updateColor();
    const int32_t line = substitute ? kSubstituteLineWidth
                                    : static_cast<RectangleActor *>(element)->getOutlineWidth();
    // Only an outline width of 0 can share; the substitute's width is 1, so it always gets its own
    // definition.
    if (session().sharesStageRectangle() && line == 0) {
        installShared(session().useStageRectangle(), depth);
        return;
    }
    int16_t designWidth = 0;
    int16_t designHeight = 0;
    element->getSize(designWidth, designHeight);
    // Design pixels become twips, and the outline width is passed on in pixels.
    install(makeWhiteRectangle(pixelsToTwips(designWidth), pixelsToTwips(designHeight), line),
            depth);
}

ExportSize RectangleExporter::designSize() const {
    if (!sharedDefinition)
        return ColoredActorExporter::designSize();
    // The stage size converted from twips to pixels, used for both width and height.
    const auto stage = static_cast<float>(kStageSizeTwips / SwfTwips::kPerPixel);
    return {stage, stage};
}
