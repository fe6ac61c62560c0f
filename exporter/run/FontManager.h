#pragma once
// The fonts of one export run: one glyph set per embedded font, in the order first asked for.
// Every character a text shows is collected before the first text is defined, and the font
// definitions enter the movie once, in the main timeline's sixth frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FontGlyphSet;
class FontKey;
class Production;
class SwfMovie;
struct LogFont;

class FontManager {
public:
    using Warn = std::function<void(const std::string &)>;

    // `warn` receives the warnings of every font, `note` the remarks that are no warnings: a
    // face that is not installed, a character a face lacks (either may be empty).
    explicit FontManager(Warn warn = {}, Warn note = {});
    // Deletes the glyph sets.
    virtual ~FontManager();
    FontManager(const FontManager &) = delete;
    FontManager &operator=(const FontManager &) = delete;

    // The first set, in creation order, that matches the key; otherwise a new set for the key,
    // appended. A new set whose face is not installed gets a note naming both faces.
    virtual FontGlyphSet *glyphSetFor(const LogFont &key);
    // Each set's font definition into the movie, in creation order.
    virtual void addFonts(SwfMovie &movie);
    // The font usage walk over the production, then its common foreground and background
    // layers.
    virtual void collectFonts(Production *production);

    const std::vector<std::unique_ptr<FontGlyphSet>> &glyphSets() const { return sets; }

protected:
    // The source of a new set's outlines and metrics.
    virtual std::unique_ptr<FontKey> openFont(const LogFont &key);

private:
    std::vector<std::unique_ptr<FontGlyphSet>> sets;
    Warn warn;
    Warn note;
};
