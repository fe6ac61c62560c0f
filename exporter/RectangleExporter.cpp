/*
 * Exports a rectangle actor as an SWF shape centred on its origin: a white fill, or a white
 * outline inset so the stroke stays within the actor's bounds. An actor that is not a
 * RectangleActor is exported as a substitute, a red rectangle with a one-pixel outline. When the
 * session shares its stage rectangle and no outline is wanted, the session's single stage shape is
 * reused instead of defining a new one, and designSize then reports the stage's size.
 */
#include "exporter/RectangleExporter.h"

#include "document/RectangleActor.h"
#include "exporter/SwfExportSession.h"
#include "exporter/swf/SwfDefineShape3.h"

#include <algorithm>
#include <memory>

namespace {

constexpr SwfRgba kWhite{255, 255, 255, 255};
// The substitute's outline, in pixels.
constexpr int32_t kSubstituteLineWidth = 1;

} // namespace

// `substitute` is fixed here, from whether the element really is a RectangleActor; define() relies
// on it before casting.
RectangleExporter::RectangleExporter(Actor *element)
    : ColoredActorExporter(element),
      substitute(dynamic_cast<RectangleActor *>(element) == nullptr) {}

// A substitute ignores the actor's colour and is always opaque red.
void RectangleExporter::updateColor() {
  if (substitute)
    currentColor = SwfRgba{255, 0, 0, 255};
  else
    ColoredActorExporter::updateColor();
}

void RectangleExporter::endOfFrame() {
  // A substitute's colour never changes, so each frame only reapplies the red and skips the base
  // class's per-frame work.
  if (substitute)
    updateColor();
  else
    ColoredActorExporter::endOfFrame();
}

void RectangleExporter::define(int32_t depth) {
  updateColor();
  const int32_t line =
      substitute ? kSubstituteLineWidth
                 : static_cast<RectangleActor *>(element)->getOutlineWidth();
  // Only a filled rectangle can share the stage shape, because the shared shape has no outline.
  if (session().sharesStageRectangle() && line == 0) {
    installShared(session().useStageRectangle(), depth);
    return;
  }
  int16_t designWidth = 0;
  int16_t designHeight = 0;
  element->getSize(designWidth, designHeight);
  int32_t width = pixelsToTwips(designWidth);
  int32_t height = pixelsToTwips(designHeight);
  const SwfRect bounds{SwfTwips(-width / 2), SwfTwips(width / 2),
                       SwfTwips(-height / 2), SwfTwips(height / 2)};
  auto shape = std::make_unique<SwfDefineShape3>(bounds);
  // The start is the top right corner (SWF y points down).
  SwfShape::StyleChange start;
  start.moves = true;
  // Path order from the top right corner: down, left, up, right, which returns to the start and
  // closes the outline.
  int32_t startX = width / 2;
  int32_t startY = -height / 2;
  if (line > 0) {
    // The stroke is centred on the path: moving the path inward by half the
    // line keeps the stroke inside the bounds.
    const int32_t lineTwips = pixelsToTwips(line);
    // Example: a width of 600 twips and a 60-twip line give an inset of 30, a start at (270, -270)
    // and a 540-twip path. An odd twip count rounds the inset down.
    const int32_t inset = lineTwips / 2;
    startX -= inset;
    startY += inset;
    // std::max keeps a line wider than the rectangle from turning the edge lengths negative.
    width = std::max(0, width - 2 * inset);
    height = std::max(0, height - 2 * inset);
    start.lineStyle = shape->addLineStyle(SwfTwips(lineTwips), kWhite);
  } else {
    start.fillStyle1 = shape->addSolidFill(kWhite);
  }
  start.moveX = SwfTwips(startX);
  start.moveY = SwfTwips(startY);
  SwfShape &records = shape->shape();
  records.styleChange(start);
  records.straightEdge(SwfTwips(0), SwfTwips(height));
  records.straightEdge(SwfTwips(-width), SwfTwips(0));
  records.straightEdge(SwfTwips(0), SwfTwips(-height));
  records.straightEdge(SwfTwips(width), SwfTwips(0));
  records.end();
  install(std::move(shape), depth);
}

ExportSize RectangleExporter::designSize() const {
  if (!sharedDefinition)
    return ColoredActorExporter::designSize();
  // Once the stage shape is shared, the actor spans a stage-sized square, so its size is reported
  // in pixels from the shape.
  const auto stage = static_cast<float>(kStageSizeTwips / SwfTwips::kPerPixel);
  return {stage, stage};
}
