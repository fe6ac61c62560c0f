/*
 * Builds a shape's record list and encodes it as SWF shape records. The adding methods all append
 * to one vector, and each first calls requireOpen, so no record can follow an End. Straight edges
 * are split on the way in so that every delta fits a 17-bit signed field, and long curves are
 * halved. writeRecords later walks the vector. It takes each edge's bit width and form from
 * edgeFields, writes style indexes at widths derived from the style counts, and finishes with one
 * end record and a byte boundary. writeGlyph puts a font glyph's fixed style-width header first.
 */
#include "exporter/swf/SwfShape.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Edge deltas: a 4-bit width field holding the width minus 2.
const int kEdgeWidthBias = 2;
// A 4-bit field can hold 15, so the widest edge delta is 17 bits.
const int kWidestEdge = 15 + kEdgeWidthBias;
// kEdgeMax is 2^16 - 1 = 65535 and kEdgeMin is -65536: the range of a 17-bit signed field.
const int64_t kEdgeMax = (int64_t{1} << (kWidestEdge - 1)) - 1;
const int64_t kEdgeMin = -kEdgeMax - 1;

bool fitsEdge(int64_t value) { return value >= kEdgeMin && value <= kEdgeMax; }

// C++ division truncates toward zero, but this rounds toward negative infinity: floorDiv(-3, 2) =
// -2, where -3 / 2 = -1. Rounding then goes the same way on both sides of zero. Callers pass only
// the positive divisors 2 and 4.
int64_t floorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}
} // namespace

void SwfShape::styleChange(const StyleChange &change) {
    requireOpen();
    if (!change.moves && !change.fillStyle0 && !change.fillStyle1 && !change.lineStyle)
        throw SwfException("A shape style change changes nothing.");
    Record record;
    record.kind = RecordKind::StyleChange;
    record.change = change;
    list.push_back(record);
}

void SwfShape::moveTo(SwfTwips x, SwfTwips y) {
    StyleChange change;
    change.moves = true;
    change.moveX = x;
    change.moveY = y;
    styleChange(change);
}

void SwfShape::straightEdge(SwfTwips deltaX, SwfTwips deltaY) {
    requireOpen();
    int64_t dx = deltaX.value();
    int64_t dy = deltaY.value();
    // The larger magnitude decides the piece count, because both axes are cut into the same number
    // of pieces.
    int64_t longest = std::max(std::llabs(dx), std::llabs(dy));
    // pieces exceeds longest / kEdgeMax, so each piece stays within 65535. Example: dx = 200000,
    // dy = 0 gives 200000 / 65535 + 1 = 4 pieces of 50000.
    int64_t pieces = fitsEdge(dx) && fitsEdge(dy) ? 1 : longest / kEdgeMax + 1;
    // Piece i runs from i/n to (i+1)/n of the way, so the pieces add up to the whole edge.
    for (int64_t i = 0; i < pieces; ++i) {
        Record record;
        record.kind = RecordKind::StraightEdge;
        // The products stay within int64: |dx| < 2^32 and pieces <= 2^16. The terms telescope, so
        // the pieces add up to exactly dx.
        record.deltaX = static_cast<int32_t>(dx * (i + 1) / pieces - dx * i / pieces);
        record.deltaY = static_cast<int32_t>(dy * (i + 1) / pieces - dy * i / pieces);
        list.push_back(record);
    }
}

void SwfShape::curvedEdge(SwfTwips controlX, SwfTwips controlY, SwfTwips anchorX,
                          SwfTwips anchorY) {
    requireOpen();
    addCurve(controlX.value(), controlY.value(), anchorX.value(), anchorY.value(), 0);
}

// A curve too long for one record is split at its middle (de Casteljau); the split points are
// rounded, and each half's deltas are taken from the rounded points, so the end point is exact.
void SwfShape::addCurve(int64_t controlX, int64_t controlY, int64_t anchorX, int64_t anchorY,
                        int depth) {
    // The depth limit bounds the recursion whatever the values.
    if ((fitsEdge(controlX) && fitsEdge(controlY) && fitsEdge(anchorX) && fitsEdge(anchorY)) ||
        depth > 40) {
        Record record;
        record.kind = RecordKind::CurvedEdge;
        record.deltaX = static_cast<int32_t>(controlX);
        record.deltaY = static_cast<int32_t>(controlY);
        record.anchorX = static_cast<int32_t>(anchorX);
        record.anchorY = static_cast<int32_t>(anchorY);
        list.push_back(record);
        return;
    }
    // Points relative to the start: control c, end e = c + anchor. The halves meet at the
    // curve's middle m = (2c + e) / 4, with controls c / 2 and (c + e) / 2.
    int64_t endX = controlX + anchorX;
    int64_t endY = controlY + anchorY;
    // Example: control (100000, 0) and anchor (100000, 0) give end 200000, first control 50000,
    // middle floorDiv(400000, 4) = 100000 and second control 150000. Each half is then control
    // 50000 and anchor 50000, and the four deltas sum to 200000.
    int64_t firstControlX = floorDiv(controlX, 2);
    int64_t firstControlY = floorDiv(controlY, 2);
    int64_t middleX = floorDiv(2 * controlX + endX, 4);
    int64_t middleY = floorDiv(2 * controlY + endY, 4);
    int64_t secondControlX = floorDiv(controlX + endX, 2);
    int64_t secondControlY = floorDiv(controlY + endY, 2);
    addCurve(firstControlX, firstControlY, middleX - firstControlX, middleY - firstControlY,
             depth + 1);
    addCurve(secondControlX - middleX, secondControlY - middleY, endX - secondControlX,
             endY - secondControlY, depth + 1);
}

void SwfShape::end() {
    requireOpen();
    Record record;
    record.kind = RecordKind::End;
    list.push_back(record);
}

// edgeFields picks the record form. Both deltas nonzero gives the general line with two fields. dx
// = 0 with dy nonzero gives a vertical line holding only dy. Every other case, a zero-length edge
// included, gives a horizontal line holding only dx.
std::vector<int32_t> SwfShape::edgeFields(const Record &edge) {
    if (edge.kind == RecordKind::CurvedEdge)
        return {edge.deltaX, edge.deltaY, edge.anchorX, edge.anchorY};
    if (edge.deltaX != 0 && edge.deltaY != 0)
        return {edge.deltaX, edge.deltaY};
    if (edge.deltaX == 0 && edge.deltaY != 0)
        return {edge.deltaY};
    return {edge.deltaX};
}

void SwfShape::writeRecords(SwfBitWriter &out, uint32_t fillStyleCount,
                            uint32_t lineStyleCount) const {
    // Style indexes count from 1 and 0 means none, so the field must hold the count itself: three
    // fill styles need 2 bits.
    const int fillBits = SwfBitWriter::unsignedWidth(fillStyleCount);
    const int lineBits = SwfBitWriter::unsignedWidth(lineStyleCount);
    auto styleIndex = [](uint32_t index, uint32_t count) {
        // An index equal to the count is valid, because it names the last style.
        if (index > count)
            throw SwfException("A shape selects a style that it does not define.");
        return index;
    };
    // A break inside the switch only leaves the switch, so this flag carries the End case out of
    // the loop.
    bool ended = false;
    for (const Record &record : list) {
        switch (record.kind) {
        case RecordKind::StyleChange: {
            const StyleChange &change = record.change;
            out.writeFlag(false); // not an edge
            out.writeFlag(false); // no new styles
            out.writeFlag(change.lineStyle.has_value());
            out.writeFlag(change.fillStyle1.has_value());
            out.writeFlag(change.fillStyle0.has_value());
            out.writeFlag(change.moves);
            if (change.moves) {
                int32_t move[] = {change.moveX.value(), change.moveY.value()};
                // Same encoding as a RECT: a 5-bit width, then both coordinates at that width.
                out.writeSignedRun(5, move, "shape move-to coordinate");
            }
            if (change.fillStyle0)
                out.writeUnsignedBits(styleIndex(*change.fillStyle0, fillStyleCount), fillBits);
            if (change.fillStyle1)
                out.writeUnsignedBits(styleIndex(*change.fillStyle1, fillStyleCount), fillBits);
            if (change.lineStyle)
                out.writeUnsignedBits(styleIndex(*change.lineStyle, lineStyleCount), lineBits);
            break;
        }
        case RecordKind::StraightEdge:
        case RecordKind::CurvedEdge: {
            std::vector<int32_t> fields = edgeFields(record);
            int width =
                std::max(kEdgeWidthBias, SwfBitWriter::signedWidth(fields.data(), fields.size()));
            bool straight = record.kind == RecordKind::StraightEdge;
            out.writeFlag(true); // an edge
            out.writeFlag(straight);
            out.writeUnsignedBits(static_cast<uint32_t>(width - kEdgeWidthBias), 4);
            if (straight) {
                // This must match edgeFields: two fields means the general line, and one field
                // means a horizontal or vertical line, told apart by the flag that follows.
                bool general = fields.size() == 2;
                out.writeFlag(general);
                if (!general)
                    out.writeFlag(record.deltaX == 0 && record.deltaY != 0); // vertical
            }
            for (int32_t value : fields)
                out.writeSignedBits(value, width);
            break;
        }
        case RecordKind::End:
            ended = true;
            break;
        }
        if (ended)
            break;
    }
    // Six zero bits: a clear edge flag and five clear state flags. This is always written exactly
    // once, which is why an End record in the list writes nothing itself.
    out.writeUnsignedBits(0, 6); // the end record
    out.align();
}

// The header widths come from the same unsignedWidth that writeRecords uses, so they agree with
// the widths of the style indexes in the records.
void SwfShape::writeGlyph(SwfBitWriter &out) const {
    // A glyph is filled with the text's one colour and has no outline.
    const uint32_t fillStyles = 1;
    const uint32_t lineStyles = 0;
    out.writeUnsignedBits(static_cast<uint32_t>(SwfBitWriter::unsignedWidth(fillStyles)), 4);
    out.writeUnsignedBits(static_cast<uint32_t>(SwfBitWriter::unsignedWidth(lineStyles)), 4);
    writeRecords(out, fillStyles, lineStyles);
}

// Only the last record needs checking: every adding method passes through here, so an End can only
// ever be last.
void SwfShape::requireOpen() const {
    if (!list.empty() && list.back().kind == RecordKind::End)
        throw SwfException("A record was added to a shape after its end.");
}
