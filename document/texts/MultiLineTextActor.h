#pragma once
// Text of several lines, kept as display lines wrapped to the actor's width. Colour, font,
// alignment, style and rotation live in an owned inner text actor, which is never in a scene's
// actor list and is never advanced itself; this actor's own colour fields are unused.
//
// Text conventions: the text is a sequence of paragraphs separated by "\r\n". A display line
// that ends a paragraph keeps its "\r\n"; a line broken at a blank holds neither the blank nor a
// line break. The inner text's design font height is in points.

#include "document/elements/ColoredActor.h"

#include <cstdint>
#include <string>
#include <vector>

class TextActor;

class MultiLineTextActor : public ColoredActor {
public:
    static constexpr int16_t classId = 1140;
    // Property numbers of this class.
    static constexpr int kTextProperty = 1;
    static constexpr int kAlignmentProperty = 2;
    static constexpr int kFontProperty = 3;

    // The text of a new actor, as one line (not yet wrapped).
    static const char *const kDefaultText;

    // A display line as a player file holds it (this actor's lines and those of "Set multiline
    // text" actions): the player shows each line on its own, so the paragraph mark "\r\n" goes,
    // and so does a final "\r" that has lost its "\n"; any other "\r" is text and stays.
    static std::string playerLine(const std::string &line);

    // Inner text: empty, the same colour and rectangle, left aligned.
    MultiLineTextActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height);
    MultiLineTextActor(const MultiLineTextActor &) = delete;
    MultiLineTextActor &operator=(const MultiLineTextActor &) = delete;
    // No inner text until read.
    explicit MultiLineTextActor(ObjInputStream &in);
    // Destroys the inner text.
    ~MultiLineTextActor() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "Multi-Line Text  " and the actor's text.
    std::string getDescription() const override;
    // The actor part, then the current lines from the design lines, then the inner text.
    void resetPlayState() override;
    // Font Height scripts and the instant kinds 32, 33 and 34 yes, Rotation scripts no, else as
    // a coloured actor ("Set text" is not offered).
    bool acceptsScript(bool continuous, int kind) override;
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;
    // Sets the inner text's colour, plays the actor again up to the current time and notifies.
    void setColor(uint32_t color) override;
    // Font Height (6) is the inner text's current font height; Rotation (7) goes to both.
    void setCurrentAttribute(int kind, int16_t value) override;
    int16_t getCurrentAttribute(int kind) const override;
    void setInitialRotation(int16_t value) override;
    void setFontStyle(uint8_t styleBits) override;
    // The inner text's current colour as RGB; the argument and the intensity are not used.
    uint32_t displayColor(const uint32_t *color) const override;
    uint32_t getColor() const override;
    void setCurrentColor(uint32_t color) override;
    uint32_t getCurrentColor() const override;

    // The design lines joined back into the text (joinLines).
    virtual std::string getText() const;
    virtual void setAlignment(int8_t value);
    virtual int8_t getAlignment() const;
    // Wraps the text into display lines at 97 % of the design width in the inner text's font;
    // grows the height (mode 0, undoable) when the lines need more, never shrinks it, and never
    // while a change is being undone or redone.
    virtual bool wrapText(const std::string &text, std::vector<std::string> &out);

    TextActor *getInnerText() const { return innerText; }
    const std::vector<std::string> &getLines() const { return lines; }
    // Sets the design lines as they are (no wrapping, no notice).
    void setLines(const std::vector<std::string> &value) { lines = value; }
    const std::vector<std::string> &getCurrentLines() const { return currentLines; }
    // Play state: what "Set multiline text" actions show until the next reset.
    void setCurrentLines(const std::vector<std::string> &value) { currentLines = value; }

private:
    TextActor *innerText = nullptr; // owned
    std::vector<std::string> lines;
    std::vector<std::string> currentLines;
};

// The lines concatenated in order, with one blank after every line that holds no "\r\n",
// except the last.
std::string joinLines(const std::vector<std::string> &lines);
