/*
 * Splits a text into one text actor per character by moving a pen along the row: the A width comes
 * before each box except the first, the B width is the box, and the C width follows it. Widths are
 * measured in the text's font at the actor's height, while each letter keeps the unchanged font
 * and the text's intensity.
 */
#include "document/effects/TextSplitter.h"

#include "document/scripts/AttributeKind.h"
#include "document/texts/TextActor.h"
#include "util/TextMeasure.h"

#include <algorithm>

platform::AbcWidth TextSplitter::measure(const LogFont &font, unsigned char character) const {
    platform::AbcWidth widths;
    if (getCharWidths(&font, character, character, &widths))
        return widths;
    // When the engine gives no ABC widths, the character's exact extent is used instead, with a
    // negative extent held at 0.
    const char text[1] = {static_cast<char>(character)};
    widths = platform::AbcWidth();
    widths.b =
        static_cast<uint32_t>(std::max<int32_t>(0, measureTextExact(&font, text, 1, nullptr).cx));
    return widths;
}

void TextSplitter::split(std::vector<Actor *> &list, TextActor *text) {
    int16_t x0 = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    text->getPosition(x0, y);
    text->getSize(width, height);
    LogFont measuringFont = text->getFont();
    measuringFont.lfHeight = height;
    const std::string &characters = text->getText();
    int32_t x = x0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const auto character = static_cast<unsigned char>(characters[i]);
        const platform::AbcWidth abc = measure(measuringFont, character);
        // The first letter starts exactly at the text's left edge.
        if (i > 0)
            x += abc.a;
        const auto boxWidth = static_cast<int32_t>(abc.b);
        auto *letter =
            new TextActor(std::string(1, characters[i]), text->getColor(), static_cast<int16_t>(x),
                          y, static_cast<int16_t>(boxWidth), height);
        letter->setFont(text->getFont());
        letter->setInitialAttribute(AttributeKind::Intensity,
                                    text->getInitialAttribute(AttributeKind::Intensity));
        letter->resetPlayState();
        list.push_back(letter);
        x += boxWidth + abc.c;
    }
}
