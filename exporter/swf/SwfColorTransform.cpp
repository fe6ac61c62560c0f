/*
 * Each setter marks its set of four terms as present and replaces earlier values. fields lists the
 * present terms, and write puts down the two presence flags, one shared-width signed run of those
 * terms and padding to the next byte.
 */
#include "exporter/swf/SwfColorTransform.h"

#include "exporter/swf/SwfBitWriter.h"

SwfColorTransform SwfColorTransform::multiply(int32_t red, int32_t green, int32_t blue,
                                              int32_t alpha) {
    SwfColorTransform transform;
    transform.setMultiply(red, green, blue, alpha);
    return transform;
}

SwfColorTransform &SwfColorTransform::setMultiply(int32_t red, int32_t green, int32_t blue,
                                                  int32_t alpha) {
    multiplying = true;
    multiplyValues = {red, green, blue, alpha};
    return *this;
}

SwfColorTransform &SwfColorTransform::setAdd(int32_t red, int32_t green, int32_t blue,
                                             int32_t alpha) {
    adding = true;
    addValues = {red, green, blue, alpha};
    return *this;
}

std::vector<int32_t> SwfColorTransform::fields() const {
    std::vector<int32_t> values;
    if (multiplying)
        values.insert(values.end(), multiplyValues.begin(), multiplyValues.end());
    if (adding)
        values.insert(values.end(), addValues.begin(), addValues.end());
    return values;
}

void SwfColorTransform::write(SwfBitWriter &out) const {
    std::vector<int32_t> values = fields();
    // The add flag goes first, although fields lists the multipliers first; this is the order the
    // record layout requires.
    out.writeFlag(adding);
    out.writeFlag(multiplying);
    // The width goes in 4 bits, so it is at most 15. Four multipliers of 256 each need 10 signed
    // bits, because 10 bits hold -512 to 511. The run is then the count 10 followed by four 10-bit
    // fields.
    out.writeSignedRun(4, values.data(), values.size(), "colour transform term");
    out.align();
}

bool SwfColorTransform::operator==(const SwfColorTransform &other) const {
    // The values of an absent set are ignored, so two transforms without additions compare equal
    // even when their stored add terms differ.
    return multiplying == other.multiplying && adding == other.adding &&
           (!multiplying || multiplyValues == other.multiplyValues) &&
           (!adding || addValues == other.addValues);
}
