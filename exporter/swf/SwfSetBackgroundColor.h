/*
 * Declares the SetBackgroundColor control tag. It holds one opaque colour, fixed at construction,
 * and writes it as its whole body under its tag code.
 */
#pragma once
// SetBackgroundColor: the stage colour of the movie.

#include "exporter/swf/SwfControlTag.h"
#include "exporter/swf/SwfRgb.h"

class SwfSetBackgroundColor : public SwfControlTag {
public:
    explicit SwfSetBackgroundColor(SwfRgb color) : colorValue(color) {}

    SwfRgb color() const { return colorValue; }

    SwfTagCode code() const override { return SwfTagCode::SetBackgroundColor; }
    void writeBody(SwfBitWriter &out) const override;

private:
    SwfRgb colorValue;
};
