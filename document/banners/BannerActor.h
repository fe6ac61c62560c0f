#pragma once
// A line of text played with one of eleven animation styles. The banner stores only the text,
// the style, when the animation starts, how long it lasts and the letters' caption style; rebuild
// turns these into ordinary children (one text actor per letter, or one for the whole text, and
// a cursor for the typewriter) with Start of Scene scripts. The children are stored, played and
// exported like any other actors; reading a file never rebuilds them. Players see only the
// generated children.

#include "document/elements/CompositeActor.h"

#include <cstdint>
#include <string>

class BannerMetrics;
class TextDecoration;

// Stored as a byte; rebuild generates nothing for a value outside 0..10.
enum class BannerStyle : uint8_t {
    TickerTape = 0,
    Waving = 1,
    Flying = 2,
    CompressToRight = 3,
    CompressToLeft = 4,
    Exploding = 5,
    Imploding = 6,
    Typewriter = 7,
    CompressToCentre = 8,
    ScaleDown = 9,
    RotateAndScaleDown = 10,
};

// One entry of the style list the studio offers: the list is closed by an entry with no name
// and the value -1.
struct BannerStyleChoice {
    const char *name;
    int value;
};

class BannerActor : public CompositeActor {
public:
    static constexpr int16_t classId = 7110;
    static constexpr uint8_t kDefaultStyle = static_cast<uint8_t>(BannerStyle::RotateAndScaleDown);
    static constexpr int32_t kDefaultDuration = 2500; // ms
    // The duration of a record older than the field.
    static constexpr int32_t kOldDuration = 6000; // ms
    // The letters' font height of a new banner, in points.
    static constexpr int32_t kDefaultFontPoints = 48;
    static constexpr int kStyleCount = 11;

    // The style list in the order the studio shows it.
    static const BannerStyleChoice styleChoices[kStyleCount + 1];
    // True for the "Ticker tape" entry of the list.
    static bool isTickerTapeChoice(int listPosition);
    // Whether the value names a style.
    static bool isKnownStyle(int value);

    // At (0, 0, 32000, 32000), style 10, start 0, 2500 ms, the default caption style at 48
    // points; no children until rebuild.
    explicit BannerActor(const std::string &text);
    // The text is empty until read.
    explicit BannerActor(ObjInputStream &in);
    BannerActor(const BannerActor &) = delete;
    BannerActor &operator=(const BannerActor &) = delete;
    // Deletes the text decoration, then the container part ends the generated actors.
    ~BannerActor() override;

    int16_t getClassId() const override { return classId; }
    // A player file holds the generated children only.
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    // "Banner: " and the text.
    std::string getDescription() const override;

    // Destroys the generated children (each told it goes before it ends) and generates the
    // style's actors and scripts anew; an empty text or an unknown style generates nothing.
    virtual void rebuild();

    const std::string &getText() const { return text; }
    void setText(const std::string &value) { text = value; }
    uint8_t getStyle() const { return style; }
    void setStyle(uint8_t value) { style = value; }
    int32_t getStartTime() const { return startTime; }
    void setStartTime(int32_t ms) { startTime = ms; }
    int32_t getDuration() const { return duration; }
    void setDuration(int32_t ms) { duration = ms; }
    TextDecoration *getTextDecoration() const { return textDecoration; }
    // Deletes the decoration held before; the banner owns the new one (never null: null sets
    // the default).
    void setTextDecoration(TextDecoration *decoration);

protected:
    // How letters and texts are measured; tests give fixed widths.
    virtual const BannerMetrics &getMetrics() const;

private:
    std::string text;
    uint8_t style = kDefaultStyle;
    int32_t startTime = 0;                    // ms after the scene starts
    int32_t duration = kDefaultDuration;      // ms
    TextDecoration *textDecoration = nullptr; // owned
};
