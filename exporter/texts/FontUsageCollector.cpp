/*
 * Feeds the characters of each text to the glyph set of its font, which the font manager supplies.
 * The characters come from single-line texts, from multi-line texts and from Set multiline text
 * actions.
 */
#include "exporter/texts/FontUsageCollector.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "exporter/run/FontManager.h"
#include "exporter/texts/FontGlyphSet.h"

void FontUsageCollector::addLines(FontGlyphSet &set, const std::vector<std::string> &lines) {
    // An empty list counts as all empty, so it also adds the blank.
    bool allEmpty = true;
    for (const std::string &line : lines) {
        set.addText(line);
        allEmpty = allEmpty && line.empty();
    }
    if (allEmpty)
        set.addText(" ");
}

void FontUsageCollector::visitElement(DesignElement *element) {
    // Tested first and returned from, so a multi-line text never reaches the single-line branch.
    if (auto *multi = dynamic_cast<MultiLineTextActor *>(element)) {
        if (TextActor *inner = multi->getInnerText())
            addLines(*fonts.glyphSetFor(inner->getFont()), multi->getLines());
        return;
    }
    if (auto *text = dynamic_cast<TextActor *>(element)) {
        const std::string &value = text->getText();
        fonts.glyphSetFor(text->getFont())->addText(value.empty() ? std::string(" ") : value);
    }
}

void FontUsageCollector::visitScript(AbstractScript *script) {
    auto *action = dynamic_cast<ActionScript *>(script);
    if (!action || action->getKind() != static_cast<uint8_t>(ActionKind::SetMultilineText))
        return;
    // The lines come from the holder, while the font comes from the target's inner text.
    MultiLineTextActor *holder = action->getLineHolder();
    auto *target = dynamic_cast<MultiLineTextActor *>(action->getTarget());
    if (!holder || !target || !target->getInnerText())
        return;
    addLines(*fonts.glyphSetFor(target->getInnerText()->getFont()), holder->getLines());
}
