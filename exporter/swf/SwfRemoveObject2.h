#pragma once
// RemoveObject2: removes whatever stands at a depth of its timeline.

#include "exporter/swf/SwfControlTag.h"

#include <cstdint>

class SwfRemoveObject2 : public SwfControlTag {
public:
    explicit SwfRemoveObject2(uint16_t depth) : depthValue(depth) {}

    uint16_t depth() const { return depthValue; }

    SwfTagCode code() const override { return SwfTagCode::RemoveObject2; }
    void writeBody(SwfBitWriter &out) const override;

private:
    uint16_t depthValue;
};
