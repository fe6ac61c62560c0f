#pragma once
// Generates a banner's children for its style: the letters (or the whole text, or a cursor) as
// text and rectangle actors, and their Start of Scene scripts. Letters are laid out with the ABC
// widths of each character alone: before every letter but the first the running x grows by its
// A width, the letter's box is its B width wide, and after it the x grows by B + C (and by a
// style's extra spacing). Positions and waypoints are relative to the banner; script times are
// the banner's start time plus offsets, in ms, kept within 32 bits.

#include "model/LogFont.h"
#include "platform/TextEngine.h"

#include <cstdint>
#include <string>
#include <vector>

class Actor;
class AttributeScript;
class BannerActor;
class BannerMetrics;

// Where the old animation left the text, taken before the old children went: the first
// waypoint of the first letter, made a stage position with the banner's origin at that time.
struct BannerSavedPosition {
    bool found = false;
    int32_t x = 0;
    int32_t y = 0;
};

class BannerBuilder {
public:
    // firstBuild: the banner had no children before this rebuild.
    BannerBuilder(BannerActor &banner, const BannerMetrics &metrics, bool firstBuild,
                  const BannerSavedPosition &saved);

    // Generates the style's actors and scripts; nothing for an empty text or an unknown style.
    void build();

    // The letter height of a font of the given points: rounded pixels, kept within 1..32767.
    static int32_t letterHeight(int32_t points);

private:
    void tickerTape();
    void waving();
    void flying();
    void compress(int style);
    void exploding();
    void imploding();
    void typewriter();
    void scaleDown(bool rotate);

    // x before letter i when the running x is x (the A width of every letter but the first).
    int64_t letterLeft(size_t i, int64_t x) const;
    // The running x after letter i whose left edge is left, with extra spacing.
    int64_t letterAdvance(size_t i, int64_t left, int64_t extra) const;
    // A text actor of one character (or the whole text) in the normal colour and the design
    // font, appended to the banner.
    Actor *addText(const std::string &characters, int64_t x, int64_t y, int64_t width,
                   int64_t height);
    void place(int64_t x, int64_t y);
    void currentPosition(int64_t &x, int64_t &y) const;
    // Sets the window [from, to] (counted from the start time), the target, and puts the script
    // on the actor's Start of Scene trigger.
    void addWindowScript(Actor *actor, AttributeScript *script, int64_t from, int64_t to);
    void addWaypoint(Actor *actor, int64_t x, int64_t y, int64_t width, int64_t height,
                     uint8_t xProfile, uint8_t yProfile, int64_t from, int64_t to);
    void addAttribute(Actor *actor, uint8_t kind, int16_t target, uint8_t profile, int64_t from,
                      int64_t to);

    BannerActor &banner;
    const BannerMetrics &metrics;
    const bool firstBuild;
    const BannerSavedPosition saved;
    std::string text;
    size_t n = 0;
    int64_t stageWidth = 0;  // W
    int64_t stageHeight = 0; // H
    int64_t h = 0;           // letter height in pixels
    int64_t tw = 0;          // measured width of the whole text
    int64_t th = 0;          // measured height of the whole text
    int64_t duration = 0;
    uint32_t normalColor = 0;
    uint32_t hoverColor = 0;
    LogFont designFont;
    LogFont measuringFont;
    std::vector<platform::AbcWidth> widths; // per letter
};
