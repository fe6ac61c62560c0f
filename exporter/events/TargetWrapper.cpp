/*
 * Wraps one element's exporter in a sprite. setInner makes the wrapper the inner exporter's
 * parent, and the inner exporter is then defined at depth 1 and captured each frame before the
 * button. It is closed after the wrapper only when it is a container. The wrapper itself takes no
 * matrix and an identity colour transform.
 */
#include "exporter/events/TargetWrapper.h"

TargetWrapper::TargetWrapper(Actor *element) : ContainerExporter(element) {}

TargetWrapper::~TargetWrapper() = default;

void TargetWrapper::setInner(std::unique_ptr<ElementExporter> exporter) {
    inner = std::move(exporter);
    if (inner)
        inner->setParent(this);
}

void TargetWrapper::beginEventCapture() {
    ContainerExporter::beginEventCapture();
    if (inner)
        inner->beginEventCapture();
}

ElementExporter::Placement TargetWrapper::makeMatrix(bool) { return Placement(); }

SwfColorTransform TargetWrapper::makeColorTransform(const SwfRgba &colour, bool remember) {
    // The colour is still remembered when asked, even though the returned transform ignores it.
    if (remember)
        rememberedColor = colour;
    return SwfColorTransform::multiply(SwfColorTransform::kUnit, SwfColorTransform::kUnit,
                                       SwfColorTransform::kUnit, SwfColorTransform::kUnit);
}

void TargetWrapper::defineChildren() {
    if (inner)
        inner->define(kInnerDepth);
}

void TargetWrapper::captureChildren() {
    if (inner)
        inner->captureFrame();
    if (button)
        button->captureFrame();
}

void TargetWrapper::closeTimeline(bool withChildren) {
    ContainerExporter::closeTimeline(false);
    if (withChildren)
        if (auto *container = dynamic_cast<ContainerExporter *>(inner.get()))
            container->closeTimeline(true);
}
