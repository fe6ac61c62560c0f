#pragma once
// Draws a single line of text stretched to a box and turned about a centre: the text is laid out
// once in its font at the reference height (TextActor::referenceHeight), captured as a glyph
// outline path, scaled to the box, rotated, cached, and the cached path is filled at each paint.
// It also measures texts in that font for the width rules of the text icon.
//
// The renderer owns neither a font nor an actor: a subclass binds it to the owner of both
// (TextActorIconRenderer, the text icon's).
//
// The cached path is kept for one (width, height, angle, text, font): a change of any of them
// builds it anew at the next draw, so play-time text and font changes show at once; a change of
// the position alone only moves it.
//
// Record (class 20042): cachedHeight, cachedWidth, cachedAngle (int32 each); reading forgets the
// path. The studio never streams renderers.

#include "platform/Geometry.h"
#include "platform/TextEngine.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct LogFont;
class TextActor;

namespace platform {
class Canvas;
}

class TextRenderer : public Pobject {
public:
    static constexpr int16_t classId = 20042;

    TextRenderer() = default;
    explicit TextRenderer(ObjInputStream &in);
    ~TextRenderer() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // The font to lay texts out in (at the reference height), or null when none is made yet.
    virtual const platform::Font *getFont() const = 0;
    virtual TextActor *getActor() const = 0;
    // Hands a font over to the owner, which keeps it as the renderer's font.
    virtual void setFont(std::unique_ptr<platform::Font> font) = 0;

    // width divided by the text's natural width at height; 0 when that width is 0.
    virtual double widthRatio(const platform::Font &font, const std::string &text, int32_t width,
                              int32_t height) const;
    // The text's natural width at height: its extent in `font` (the reference-height font)
    // times height / referenceHeight, rounded half up.
    virtual int32_t measureWidth(const platform::Font &font, const std::string &text,
                                 int32_t height) const;
    // Forgets the path: the arrays and the cached sizes and angle become empty and 0.
    virtual void clearPath();
    // The font of the LogFont at the reference height in the default character set (the
    // caller owns it); clears the path.
    virtual std::unique_ptr<platform::Font> makeFont(const LogFont &font);
    // getFont, or, when there is none, a font made from the actor's current LogFont and handed
    // to setFont. Null only without an actor or when no face can be loaded.
    virtual const platform::Font *ensureFont();
    // Fills the text stretched to fill (x, y, width, height), turned counterclockwise by the
    // actor's initial plus current rotation about centre, in the actor's display colour, after
    // a grey copy moved right and down by the actor's shadow. Nothing when width, height or
    // intensity is 0. The canvas's origin, brush and background mode are left as they were.
    virtual void draw(platform::Canvas &dc, const platform::Rect &clip, int32_t x, int32_t y,
                      int32_t width, int32_t height, platform::Point centre, int32_t intensity,
                      const std::string &text);
    virtual bool isSame(const TextRenderer *other) const { return this == other; }

    // The cached path: points relative to the rotation centre, one type code each
    // (platform/GlyphPath.h).
    const std::vector<platform::Point> &getPathPoints() const { return pathPoints; }
    const std::vector<uint8_t> &getPathTypes() const { return pathTypes; }
    int32_t getPathCount() const { return pathCount; }
    int32_t getCachedHeight() const { return cachedHeight; }
    int32_t getCachedWidth() const { return cachedWidth; }
    int32_t getCachedAngle() const { return cachedAngle; }
    // How many times a path was built; tells a reused path from a rebuilt one.
    int32_t getBuildCount() const { return buildCount; }

protected:
    std::vector<platform::Point> pathPoints;
    std::vector<uint8_t> pathTypes;
    int32_t pathCount = 0;
    int32_t cachedHeight = 0;
    int32_t cachedWidth = 0;
    int32_t cachedAngle = 0;

private:
    void buildPath(const platform::Font &font, int32_t x, int32_t y, int32_t width, int32_t height,
                   platform::Point centre, int32_t angle, const std::string &text);

    bool hasPath = false;
    std::string cachedText;
    platform::FontSpec cachedFont;
    int32_t buildCount = 0;
};

// Replays a captured path into the canvas's open path: moves, lines and Bézier triples, closing
// a figure where a point's type has kPathCloseFigure; unknown types are skipped. Answers whether
// the last drawing call succeeded (true for an empty path).
bool replayPath(platform::Canvas &dc, const platform::Point *points, const uint8_t *types,
                int32_t count);
