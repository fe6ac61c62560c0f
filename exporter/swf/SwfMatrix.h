#pragma once
// A placement matrix (the SWF MATRIX record): [scaleX rotateSkew1; rotateSkew0 scaleY] with a
// translation in twips. Scale and rotate-skew are 16.16 fixed values; a part whose flag is clear
// is not written (scale then means 1, rotate-skew 0). The identity writes as one zero byte.

#include "exporter/swf/SwfFixed16.h"
#include "exporter/swf/SwfTwips.h"

#include <array>
#include <cstdint>

class SwfBitWriter;

class SwfMatrix {
public:
    static SwfMatrix identity() { return SwfMatrix(); }
    static SwfMatrix translation(SwfTwips x, SwfTwips y);

    SwfMatrix &setScale(SwfFixed16 x, SwfFixed16 y);
    SwfMatrix &setRotateSkew(SwfFixed16 skew0, SwfFixed16 skew1);
    SwfMatrix &setTranslation(SwfTwips x, SwfTwips y);

    bool hasScale() const { return scaled; }
    bool hasRotate() const { return rotated; }
    SwfFixed16 scaleX() const { return scaleXValue; }
    SwfFixed16 scaleY() const { return scaleYValue; }
    SwfFixed16 rotateSkew0() const { return skew0Value; }
    SwfFixed16 rotateSkew1() const { return skew1Value; }
    SwfTwips translateX() const { return translateXValue; }
    SwfTwips translateY() const { return translateYValue; }

    // The three field runs in stream order; widths and written values both come from here.
    struct Fields {
        std::array<int32_t, 2> scale;
        std::array<int32_t, 2> rotateSkew;
        std::array<int32_t, 2> translate;
    };
    Fields fields() const;
    void write(SwfBitWriter &out) const;

    bool operator==(const SwfMatrix &other) const;
    bool operator!=(const SwfMatrix &other) const { return !(*this == other); }

private:
    bool scaled = false;
    SwfFixed16 scaleXValue = SwfFixed16::fromRaw(SwfFixed16::kOne);
    SwfFixed16 scaleYValue = SwfFixed16::fromRaw(SwfFixed16::kOne);
    bool rotated = false;
    SwfFixed16 skew0Value;
    SwfFixed16 skew1Value;
    SwfTwips translateXValue;
    SwfTwips translateYValue;
};
