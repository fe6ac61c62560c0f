/*
 * Builds and writes MATRIX records. The setters chain and mark the scale or rotate-skew part
 * present, and fields() gives the raw numbers. write emits each present run with a 5-bit width and
 * then byte-aligns. A part, once set, stays flagged: a scale set to 1.0 is still written.
 */
#include "exporter/swf/SwfMatrix.h"

#include "exporter/swf/SwfBitWriter.h"

SwfMatrix SwfMatrix::translation(SwfTwips x, SwfTwips y) {
    SwfMatrix matrix;
    matrix.setTranslation(x, y);
    return matrix;
}

SwfMatrix &SwfMatrix::setScale(SwfFixed16 x, SwfFixed16 y) {
    scaled = true;
    scaleXValue = x;
    scaleYValue = y;
    return *this;
}

SwfMatrix &SwfMatrix::setRotateSkew(SwfFixed16 skew0, SwfFixed16 skew1) {
    rotated = true;
    skew0Value = skew0;
    skew1Value = skew1;
    return *this;
}

SwfMatrix &SwfMatrix::setTranslation(SwfTwips x, SwfTwips y) {
    translateXValue = x;
    translateYValue = y;
    return *this;
}

SwfMatrix::Fields SwfMatrix::fields() const {
    return {{scaleXValue.raw(), scaleYValue.raw()},
            {skew0Value.raw(), skew1Value.raw()},
            {translateXValue.value(), translateYValue.value()}};
}

void SwfMatrix::write(SwfBitWriter &out) const {
    Fields values = fields();
    out.writeFlag(scaled);
    if (scaled)
        out.writeSignedRun(5, values.scale.data(), values.scale.size(), "matrix scale");
    out.writeFlag(rotated);
    if (rotated)
        out.writeSignedRun(5, values.rotateSkew.data(), values.rotateSkew.size(),
                           "matrix rotate-skew");
    // Translation has no flag and is written even when both values are zero.
    out.writeSignedRun(5, values.translate.data(), values.translate.size(), "matrix translation");
    out.align();
}

// A part whose flag is clear is compared by its flag only, so its leftover values don't matter. A
// scale explicitly set to 1.0 differs from no scale, because it writes differently.
bool SwfMatrix::operator==(const SwfMatrix &other) const {
    return scaled == other.scaled && rotated == other.rotated &&
           (!scaled || (scaleXValue == other.scaleXValue && scaleYValue == other.scaleYValue)) &&
           (!rotated || (skew0Value == other.skew0Value && skew1Value == other.skew1Value)) &&
           translateXValue == other.translateXValue && translateYValue == other.translateYValue;
}
