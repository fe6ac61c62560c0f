#pragma once
// DefineShape3: a shape with RGBA styles. Solid and bitmap fills and solid lines are offered;
// each add answers the style's index (from 1) for the shape's style changes.

#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfMatrix.h"
#include "exporter/swf/SwfRect.h"
#include "exporter/swf/SwfRgba.h"
#include "exporter/swf/SwfShape.h"

#include <cstdint>
#include <vector>

class SwfDefineShape3 : public SwfDefinitionTag {
public:
    enum class BitmapFill : uint8_t {
        Repeating = 0x40,
        Clipped = 0x41,
        RepeatingHard = 0x42, // not smoothed
        ClippedHard = 0x43,
    };
    struct FillStyle {
        uint8_t type = 0x00; // 0x00 solid, else a BitmapFill
        SwfRgba color;       // solid
        uint16_t bitmapId = 0;
        SwfMatrix bitmapMatrix; // maps bitmap pixels (one twip each) into the shape
    };
    struct LineStyle {
        uint16_t width = 0; // twips
        SwfRgba color;
    };

    explicit SwfDefineShape3(const SwfRect &bounds) : boundsValue(bounds) {}

    uint32_t addSolidFill(SwfRgba color);
    uint32_t addBitmapFill(BitmapFill kind, uint16_t bitmapId, const SwfMatrix &matrix);
    // A width beyond 65535 twips is clamped and reported.
    uint32_t addLineStyle(SwfTwips width, SwfRgba color);

    const SwfRect &bounds() const { return boundsValue; }
    const std::vector<FillStyle> &fillStyles() const { return fills; }
    const std::vector<LineStyle> &lineStyles() const { return lines; }
    SwfShape &shape() { return records; }
    const SwfShape &shape() const { return records; }

    SwfTagCode code() const override { return SwfTagCode::DefineShape3; }
    void writeBody(SwfBitWriter &out) const override;

private:
    SwfRect boundsValue;
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    SwfShape records;
};
