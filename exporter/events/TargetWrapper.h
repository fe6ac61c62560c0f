#pragma once
// A sprite that wraps one element, so that the timelines of mouse events acting on it can be
// recorded as labelled stretches of frames: the element's own exporter (inner) at depth 1 and,
// when the element has mouse events of its own, its button at depth 2. The wrapper stands
// untransformed in the element's container; the inner exporter carries the placement.

#include "exporter/run/ContainerExporter.h"

#include <memory>

class TargetWrapper : public ContainerExporter {
public:
    static constexpr int32_t kInnerDepth = 1;

    explicit TargetWrapper(Actor *element);
    ~TargetWrapper() override;

    // Takes the element's exporter and becomes its parent.
    void setInner(std::unique_ptr<ElementExporter> exporter);
    ElementExporter *getInner() const { return inner.get(); }

    void beginEventCapture() override;
    // Neither matrix nor colour transform.
    Placement makeMatrix(bool first) override;
    // The identity: multipliers 256, additions 0.
    SwfColorTransform makeColorTransform(const SwfRgba &colour, bool remember) override;
    // The record keeps the inner exporter.
    void registerInMap() override {}
    void defineChildren() override;
    // The inner exporter's frame, then the button's.
    void captureChildren() override;
    char kindLetter() const override { return 'p'; }
    // Closes the sprite; with children, also the inner exporter's when it is a container.
    void closeTimeline(bool withChildren) override;
    int32_t buttonDepth() const override { return 2; }
    bool wrapsTarget() const override { return true; }

private:
    std::unique_ptr<ElementExporter> inner;
};
