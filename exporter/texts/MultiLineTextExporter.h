#pragma once
// A multi-line text as a read-only text field (DefineEditText) drawn with the embedded font's
// outlines, white, its text held in a movie variable named after the actor. The field breaks its
// lines exactly where the actor's display lines break (its own word wrap is off). When the
// actor's lines change while playing, the frame that shows the change sets the variable once
// (a DoAction in the parent's sprite).

#include "exporter/shapes/ColoredActorExporter.h"

#include <cstdint>
#include <string>

class MultiLineTextActor;

class MultiLineTextExporter : public ColoredActorExporter {
public:
    explicit MultiLineTextExporter(Actor *element);

    void define(int32_t depth) override;
    // The placement and colour, then the new text when the current lines differ from the text
    // last given to the movie.
    void endOfFrame() override;

    // Twips: the field's font height for a font of `points` points whose metrics (glyph units)
    // are given: MulDiv(points x 20, (ascent + descent + internal leading) x 96,
    // (ascent + descent) x 72). A font whose ascent and descent are both 0 gets points x 20 x
    // 96 / 72.
    static int32_t fontHeightFor(int32_t points, int32_t ascent, int32_t descent,
                                 int32_t internalLeading);

    // The text last given to the movie.
    const std::string &getLastText() const { return lastText; }

private:
    MultiLineTextActor *multiLineActor() const;

    std::string lastText;
};
