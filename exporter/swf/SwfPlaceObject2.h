#pragma once
// PlaceObject2: places a character at a depth of its timeline, or changes (moves) what stands
// there. Each optional part is written only when present, and its flag follows from it.

#include "exporter/swf/SwfColorTransform.h"
#include "exporter/swf/SwfControlTag.h"
#include "exporter/swf/SwfMatrix.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class SwfPlaceObject2 : public SwfControlTag {
public:
    // A new character at a free depth.
    static std::unique_ptr<SwfPlaceObject2> place(uint16_t depth, uint16_t characterId);
    // A change of the object already at the depth.
    static std::unique_ptr<SwfPlaceObject2> modify(uint16_t depth);

    SwfPlaceObject2(uint16_t depth, bool move) : depth(depth), move(move) {}

    uint16_t depth;
    bool move;
    std::optional<uint16_t> characterId;
    std::optional<SwfMatrix> matrix;
    std::optional<SwfColorTransform> colorTransform;
    std::optional<uint16_t> ratio;
    std::optional<std::string> name;
    std::optional<uint16_t> clipDepth;

    SwfTagCode code() const override { return SwfTagCode::PlaceObject2; }
    // A placement that neither moves nor names a character has no meaning (SwfException).
    void writeBody(SwfBitWriter &out) const override;
};
