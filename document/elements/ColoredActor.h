#pragma once
// An actor with a colour: the base of the text actors, the rectangle, the ellipse and the
// polygon. Keeps the design colour and its play-time copy, which colour scripts change, and
// turns colour and intensity into the colour actually drawn.
//
// Colours are 32-bit values: top byte 0x80 names a system colour (index in the low 16 bits);
// any other value is red in the low byte, then green, then blue.

#include "document/elements/Actor.h"

#include <cstdint>

class ChoiceProperty;

class ColoredActor : public Actor {
public:
    static constexpr int16_t classId = 1123;
    static constexpr int kColorProperty = 1;

    ColoredActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height);
    ColoredActor(const ColoredActor &other) = default;
    explicit ColoredActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // The actor's text, then "  color: (r, g, b)" of the play-time colour.
    std::string getDescription() const override;
    void resetPlayState() override;
    bool acceptsScript(bool continuous, int kind) override;
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;
    // Stores the design colour and notifies; the play-time colour follows at the next reset.
    void setColor(uint32_t color) override;

    // The colour to draw (the given one, or the play-time colour when null) mixed with the
    // current scene's background by the play-time intensity; RGB. Without a current scene
    // the colour is not mixed.
    virtual uint32_t displayColor(const uint32_t *color) const;
    virtual uint32_t getColor() const;
    // No notification: play state.
    virtual void setCurrentColor(uint32_t color);
    virtual uint32_t getCurrentColor() const;
    // Only the shapes that have an outline store it.
    virtual void setOutlineWidth(uint8_t width);
    virtual uint8_t getOutlineWidth() const;

    // The RGB value of a colour value: a system colour resolved, any other value unchanged.
    static uint32_t toRgb(uint32_t color);

protected:
    // The "Outline width" choice list under the key (classId, number): "Filled, no outline",
    // then 1 to 15 pixels; the entry of the current width is selected.
    static AbstractProperty *makeOutlineWidthProperty(int classId, int number, uint8_t current);
    // setOutlineWidth with the value of the selected choice; nothing when none is selected.
    void applyOutlineChoice(const ChoiceProperty &choice);

    uint32_t color = 0;
    uint32_t currentColor = 0;
};
