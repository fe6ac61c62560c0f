/*
 * Hands out one glyph set per font key. A request reuses the first set whose key matches;
 * otherwise it opens the font and appends a new set. The order of creation is the order the fonts
 * enter the movie. The warn and note callbacks are passed on to every new set.
 */
#include "exporter/run/FontManager.h"

#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "exporter/texts/FontGlyphSet.h"
#include "exporter/texts/FontOutlineSource.h"
#include "exporter/texts/FontUsageCollector.h"
#include "model/LogFont.h"

FontManager::FontManager(Warn warn, Warn note) : warn(std::move(warn)), note(std::move(note)) {}

FontManager::~FontManager() = default;

std::unique_ptr<FontKey> FontManager::openFont(const LogFont &key) {
    return std::make_unique<FontOutlineSource>(key);
}

FontGlyphSet *FontManager::glyphSetFor(const LogFont &key) {
    // A linear search in creation order, so a key that matches two sets gets the earlier one.
    for (const std::unique_ptr<FontGlyphSet> &set : sets)
        if (set->matches(key))
            return set.get();
    // openFont is virtual, so a subclass can supply its own outline source.
    std::unique_ptr<FontKey> source = openFont(key);
    // The texts are drawn in the stand-in, so the movie loses nothing the user must act on.
    if (source->isStandIn() && note)
        note("The font '" + key.faceName() + "' is not installed; its texts use the font '" +
             source->usedFamily() + "' in the exported .swf movie.\n");
    sets.push_back(std::make_unique<FontGlyphSet>(std::move(source), warn, note));
    return sets.back().get();
}

void FontManager::addFonts(SwfMovie &movie) {
    for (const std::unique_ptr<FontGlyphSet> &set : sets)
        set->addFontTo(movie);
}

void FontManager::collectFonts(Production *production) {
    if (!production)
        return;
    FontUsageCollector collector(*this);
    production->accept(collector);
    // Fonts that are first met only in the common layers get their sets after those found by the
    // production walk.
    if (Layer *layer = production->getForegroundLayer())
        layer->accept(collector);
    if (Layer *layer = production->getBackgroundLayer())
        layer->accept(collector);
}
