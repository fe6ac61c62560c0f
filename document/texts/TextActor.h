#pragma once
// A single line of text drawn in the actor's colour at the actor's height. Widths are measured
// with the font at referenceHeight and scaled to the actor's height; the font's own height
// plays no part in layout. The alignment ties the actor's width to the text's width: left,
// centre and right aligned boxes never get narrower than their text, an auto-width box always
// takes the text's width, a stretched box keeps its width and the text stretches to it.
//
// Play state: currentText, currentFont and currentStyle are the copies the text actions change;
// resetPlayState brings them back from the design values.

#include "document/elements/ColoredActor.h"
#include "model/LogFont.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>

class MultiLineTextActor;

namespace platform {
class Font;
}

class TextActor : public ColoredActor {
public:
    static constexpr int16_t classId = 1102;
    // Property numbers of this class.
    static constexpr int kTextProperty = 1;
    static constexpr int kAlignmentProperty = 2;
    static constexpr int kFontProperty = 3;

    // Alignment values.
    static constexpr int8_t kLeftAlign = -1;
    static constexpr int8_t kCenterAlign = 0;
    static constexpr int8_t kRightAlign = 1;
    static constexpr int8_t kStretch = 100;
    static constexpr int8_t kAutoWidth = 101;

    // Style bits of getFontStyle/setFontStyle.
    static constexpr uint8_t kBoldBit = 0x01;
    static constexpr uint8_t kItalicBit = 0x02;
    static constexpr uint8_t kUnderlineBit = 0x40;
    static constexpr uint8_t kStrikeOutBit = 0x80;

    // The font height, in pixels, at which text widths are measured.
    static constexpr int32_t referenceHeight = 1000;

    // Centre aligned, "Arial" at weight 400; the width stays the one passed (no width rule).
    TextActor(const std::string &text, uint32_t color, int16_t x, int16_t y, int16_t width,
              int16_t height);
    // A copy with both texts, both fonts, style and alignment; it is nobody's inner text.
    TextActor(const TextActor &other);
    explicit TextActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "Text Actor <coloured actor's text>: "<text>"".
    std::string getDescription() const override;
    void resetPlayState() override;
    // The coloured actor's kinds and the instant kinds "Set text", "Set font to" and
    // "Set font style".
    bool acceptsScript(bool continuous, int kind) override;
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;
    Actor *clone() const override;
    // Mode 0 first passes the width through widthFor; the other modes use the values passed.
    void setSize(int32_t width, int32_t height, int mode) override;
    // Sets the play-time style bits and the current font's weight and flags from them; the
    // design font and text stay; no notification.
    void setFontStyle(uint8_t styleBits) override;

    // The style bits of the design font (bold when the weight is above 400).
    virtual uint8_t getFontStyle() const;
    virtual void setAlignment(int8_t value);
    virtual int8_t getAlignment() const;
    // The text's extent in `font` (the font at referenceHeight) scaled to `height`, rounded
    // half up.
    virtual int32_t scaledTextWidth(const platform::Font &font, const std::string &text,
                                    int32_t height) const;
    // The width the alignment rule gives for a proposed size; never below 1.
    virtual int32_t widthFor(int32_t width, int32_t height) const;
    // Brings the width to widthFor(width, height): an undoable size change when it differs,
    // else only a change notice.
    virtual void applyWidthRule();

    const std::string &getText() const { return text; }
    // Sets the design text only (no width rule, no notice); the caller decides what follows.
    void setText(const std::string &value) { text = value; }
    const LogFont &getFont() const { return font; }
    // Sets the design font only (no width rule, no notice).
    void setFont(const LogFont &value) { font = value; }
    const std::string &getCurrentText() const { return currentText; }
    // Play state: what "Set text" actions show until the next reset.
    void setCurrentText(const std::string &value) { currentText = value; }
    const LogFont &getCurrentFont() const { return currentFont; }
    // Play state: what "Set font to" actions and font-height scripts change.
    void setCurrentFont(const LogFont &value) { currentFont = value; }
    uint8_t getCurrentStyle() const { return currentStyle; }
    // The multi-line text actor this one is the inner text of, or null; not owned.
    const MultiLineTextActor *getInnerOwner() const { return innerOwner; }

protected:
    std::string text;
    LogFont font;
    int8_t alignment = kCenterAlign;
    std::string currentText;
    LogFont currentFont;
    uint8_t currentStyle = 0;

private:
    // The multi-line text actor sets its inner text's alignment, play-time font and owner.
    friend class MultiLineTextActor;
    const MultiLineTextActor *innerOwner = nullptr;
};

// The extent of the text in the font (the text-icon measure): the width less the first
// character's A space and the last character's C space, where the font gives them; the
// offset, when asked, is (A space of the first character, 0). An empty text gives (1, 20) and
// the offset (1, 0).
void measureTextExtent(const platform::Font &font, const std::string &text, platform::Size &size,
                       platform::Point *offset);

// Reads one object reference and keeps it only when the object is a text actor; null otherwise.
TextActor *readTextActorRef(ObjInputStream &in);
// Writes the text actor's reference, or a null record.
void writeTextActorRef(ObjOutputStream &out, const TextActor *actor);
