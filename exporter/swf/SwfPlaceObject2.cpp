/*
 * Builds and writes PlaceObject2 bodies. place sets a character id on a new placement, and modify
 * leaves the id unset and marks a move. writeBody writes the eight flags from clip actions down to
 * move, each set when its optional is present. The optional fields then follow in their own fixed
 * order.
 */
#include "exporter/swf/SwfPlaceObject2.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"

std::unique_ptr<SwfPlaceObject2> SwfPlaceObject2::place(uint16_t depth, uint16_t characterId) {
    auto tag = std::make_unique<SwfPlaceObject2>(depth, false);
    tag->characterId = characterId;
    return tag;
}

std::unique_ptr<SwfPlaceObject2> SwfPlaceObject2::modify(uint16_t depth) {
    return std::make_unique<SwfPlaceObject2>(depth, true);
}

void SwfPlaceObject2::writeBody(SwfBitWriter &out) const {
    // A character id of 0 still counts as set, so only an unset id without a move throws.
    if (!move && !characterId)
        throw SwfException("A placement names no character.");
    out.writeFlag(false); // clip actions: never written
    out.writeFlag(clipDepth.has_value());
    out.writeFlag(name.has_value());
    out.writeFlag(ratio.has_value());
    out.writeFlag(colorTransform.has_value());
    out.writeFlag(matrix.has_value());
    out.writeFlag(characterId.has_value());
    out.writeFlag(move);
    // The depth is always written, right after the flag byte.
    out.writeU16(depth);
    if (characterId)
        out.writeU16(*characterId);
    if (matrix)
        matrix->write(out);
    if (colorTransform)
        colorTransform->write(out);
    if (ratio)
        out.writeU16(*ratio);
    if (name)
        out.writeString(*name);
    if (clipDepth)
        out.writeU16(*clipDepth);
}
