#pragma once
// A single-line text as static text (DefineText2): one style record and one glyph record in the
// actor's embedded font, white, at the actor's design height H (twips), filling the rectangle
// from its top down to H. The placement scales it with the actor's current height (keeping the
// text's proportions) or, for stretched text, to the actor's current width and height; the
// alignment decides where the text sits in the actor's box. A single-line text is defined once:
// changes of its text or font while playing do not reach the movie.
//
// n, the text's natural width in pixels at the current height: textWidth x ch / designHeight.

#include "exporter/shapes/ColoredActorExporter.h"

#include <cstdint>
#include <string>

class TextActor;

class TextExporter : public ColoredActorExporter {
public:
    // A rectangle in glyph units.
    struct EmRect {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };

    explicit TextExporter(Actor *element);

    void define(int32_t depth) override;
    // The current position; centred text moves right by (cw - n) / 2, right-aligned text by
    // cw - n.
    ExportPoint position() const override;
    // Width roundHalfUp(textWidth x 0.05) pixels, the design height.
    ExportSize designSize() const override;
    // The current size, its width n unless the text stretches.
    ExportSize currentSize() const override;
    // Stretch: the base rule. Left (-cw/2, -ch/2), centre (-n/2, -ch/2), right (cw/2 - n,
    // -ch/2) in twips from the current size; auto width (0, 0).
    TwipsOffset centreOffset(int32_t width, int32_t height) const override;

    // (0, 0, the sum of the advances of the characters that have glyphs, 1024).
    virtual EmRect textBounds() const;
    // The play-time text, or a blank when it is empty.
    virtual std::string text() const;

    // Twips: the text's width at the design height, and the design height.
    int32_t getTextWidth() const { return textWidth; }
    int32_t getDesignHeight() const { return designHeight; }

protected:
    int32_t textWidth = 0;
    int32_t designHeight = 0;

private:
    TextActor *textActor() const;
    int8_t alignment() const;
    // n for the current height ch (pixels).
    double naturalWidth(double currentHeight) const;
};
