#pragma once
// The caption style of a menu (or of a lone text actor) as a form: working copies of the font,
// the normal and mouse-over colours and the bold-on-hover flag, written into the decoration
// only by take(). The option flags say which controls the dialog offers.

#include "model/LogFont.h"

#include <cstdint>

class TextDecoration;

class TextPropertiesForm {
public:
    // Option flags.
    static constexpr uint32_t kFontButton = 1;
    static constexpr uint32_t kMouseOver = 2;
    static constexpr uint32_t kBold = 4;       // only together with kMouseOver
    static constexpr uint32_t kFontHeight = 8; // the font dialog shows the height
    static constexpr uint32_t kHelp = 16;
    // What the wizards ask for: everything but Help.
    static constexpr uint32_t kWizardFlags = 15;

    TextPropertiesForm(TextDecoration &decoration, uint32_t flags);

    bool offersFont() const { return (flags & kFontButton) != 0; }
    bool offersMouseOver() const { return (flags & kMouseOver) != 0; }
    bool offersBold() const { return (flags & kMouseOver) != 0 && (flags & kBold) != 0; }
    bool fontShowsHeight() const { return (flags & kFontHeight) != 0; }
    bool offersHelp() const { return (flags & kHelp) != 0; }

    // A font back from the font dialog; its height is kept positive (a pixel size).
    void setFont(const LogFont &chosen);

    LogFont font;
    uint32_t normalColor = 0;
    uint32_t hoverColor = 0;
    bool boldOnHover = false;

    // OK: the working copies into the decoration.
    void take();

private:
    TextDecoration &decoration;
    uint32_t flags = 0;
};
