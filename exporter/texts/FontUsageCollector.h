#pragma once
// The walk that collects, before anything is defined, every character each font must embed:
// the text of every single-line text (a blank when it is empty), the lines of every multi-line
// text and the lines every "Set multiline text" action sets (a blank when all are empty). Texts
// set by other actions are not collected: a single-line text is defined once, as designed.

#include "document/scripts/ModelVisitor.h"

#include <string>
#include <vector>

class FontManager;
class FontGlyphSet;

class FontUsageCollector : public ModelVisitor {
public:
    explicit FontUsageCollector(FontManager &fonts) : fonts(fonts) {}

    void visitElement(DesignElement *element) override;
    // A "Set multiline text" action whose target is no multi-line text adds nothing: its lines
    // cannot reach the movie.
    void visitScript(AbstractScript *script) override;

private:
    static void addLines(FontGlyphSet &set, const std::vector<std::string> &lines);

    FontManager &fonts;
};
