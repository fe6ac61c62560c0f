#pragma once
// The records of a shape: style changes (move the pen, select styles), straight and curved edges
// and the end. Edge deltas are in twips (in a font's glyphs: EM-square units). An edge longer
// than an edge record can hold (17-bit signed deltas) is stored as several edges with the same
// end point, so no delta is ever narrowed.

#include "exporter/swf/SwfTwips.h"

#include <cstdint>
#include <optional>
#include <vector>

class SwfBitWriter;

class SwfShape {
public:
    // Style indexes count from 1 in the definition's style arrays; 0 selects no style.
    struct StyleChange {
        bool moves = false;
        SwfTwips moveX; // absolute, from the shape's origin
        SwfTwips moveY;
        std::optional<uint32_t> fillStyle0;
        std::optional<uint32_t> fillStyle1;
        std::optional<uint32_t> lineStyle;
    };
    enum class RecordKind { StyleChange, StraightEdge, CurvedEdge, End };
    struct Record {
        RecordKind kind = RecordKind::End;
        StyleChange change; // StyleChange
        int32_t deltaX = 0; // StraightEdge: the delta; CurvedEdge: the control delta
        int32_t deltaY = 0;
        int32_t anchorX = 0; // CurvedEdge: the anchor delta from the control point
        int32_t anchorY = 0;
    };

    // A change that neither moves nor selects a style would read as the end (SwfException).
    void styleChange(const StyleChange &change);
    void moveTo(SwfTwips x, SwfTwips y);
    void straightEdge(SwfTwips deltaX, SwfTwips deltaY);
    void curvedEdge(SwfTwips controlX, SwfTwips controlY, SwfTwips anchorX, SwfTwips anchorY);
    // Optional: writing ends every shape with exactly one end record.
    void end();

    const std::vector<Record> &records() const { return list; }

    // The records, then an end record when the list has none, then a byte boundary. The style
    // field widths follow from the style counts; an index beyond its count is refused.
    void writeRecords(SwfBitWriter &out, uint32_t fillStyleCount, uint32_t lineStyleCount) const;
    // The SHAPE form of a font glyph: fill and line widths (1 and 0) and the records.
    void writeGlyph(SwfBitWriter &out) const;

    // The delta fields an edge record writes, in stream order; its width and the written values
    // both come from here.
    static std::vector<int32_t> edgeFields(const Record &edge);

private:
    void requireOpen() const;
    void addCurve(int64_t controlX, int64_t controlY, int64_t anchorX, int64_t anchorY, int depth);

    std::vector<Record> list;
};
