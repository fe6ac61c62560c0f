#pragma once
// The fonts that the design's texts use, embedded in the movie's sixth frame. No text element is
// exported yet, so no font is collected and addFonts adds no tag.

class Production;
class SwfMovie;

class FontManager {
public:
    virtual ~FontManager() = default;
    // Collects the characters every text of the production (and its common layers) shows.
    virtual void collectFonts(Production *production);
    // One DefineFont2 per font used, in the order first used.
    virtual void addFonts(SwfMovie &movie);
};
