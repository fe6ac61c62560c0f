#pragma once
// The text renderer of one text actor icon: its font is the icon's cached font, its actor the
// icon's actor. The icon owns it.
//
// Record (class 20043): as TextRenderer.

#include "stage/TextRenderer.h"

class TextActorIcon;

class TextActorIconRenderer : public TextRenderer {
public:
    static constexpr int16_t classId = 20043;

    explicit TextActorIconRenderer(TextActorIcon *icon) : icon(icon) {}
    explicit TextActorIconRenderer(ObjInputStream &in) : TextRenderer(in) {}

    int16_t getClassId() const override { return classId; }

    const platform::Font *getFont() const override;
    TextActor *getActor() const override;
    void setFont(std::unique_ptr<platform::Font> font) override;

private:
    TextActorIcon *icon = nullptr; // not owned
};
