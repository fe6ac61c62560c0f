#pragma once
// The invisible button of an element with mouse events: a hit area of the stage rectangle,
// scaled to the element and moved with it, whose condition actions jump the sprites that hold
// the event's targets to the event's label ("e%d_a%x") and play them. Its parent is the
// element's TargetWrapper, or the element's own container exporter for an unwrapped container.

#include "exporter/run/ElementExporter.h"

#include <cstdint>
#include <string>

class SwfDefineButton2;

class ButtonExporter : public ElementExporter {
public:
    // Depth of the hit-area record inside the button.
    static constexpr uint16_t kRecordDepth = 20;

    // Registers the button with the current session.
    explicit ButtonExporter(Actor *element);
    ~ButtonExporter() override;

    // The hit-area shape (the shared stage rectangle, or one of its own), the DefineButton2
    // with its one hit-test record, installed at the depth.
    void define(int32_t depth) override;
    // The stage size: 500 x 500 pixels.
    ExportSize designSize() const override;
    // In a wrapper, the element's place; inside the element's own sprite, that sprite's origin.
    ExportPoint position() const override;
    // The record keeps the element's own exporter.
    void registerInMap() override {}

    // One condition per event 0 to 6 with targets, in event order.
    virtual void addActions();

    // The SWF condition codes of an event (none for 3, 6 and anything else).
    static std::vector<int> conditionCodes(int event);

    SwfDefineButton2 *getButtonTag() const { return buttonTag; }

private:
    SwfDefineButton2 *buttonTag = nullptr; // owned by the movie
};
