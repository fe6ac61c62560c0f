/*
 * Moves a decoration's style in and out: the constructor copies its font, colours and bold flag
 * in, take() copies them back, and both the constructor and setFont store the font height as its
 * absolute value.
 */
#include "studio/TextPropertiesForm.h"

#include "document/menus/TextDecoration.h"

#include <cstdlib>

TextPropertiesForm::TextPropertiesForm(TextDecoration &decoration, uint32_t flags)
    : font(decoration.font), normalColor(decoration.normalColor), hoverColor(decoration.hoverColor),
      boldOnHover(decoration.boldOnHover), decoration(decoration), flags(flags) {
    // A height of -12 becomes 12.
    font.lfHeight = std::abs(font.lfHeight);
}

void TextPropertiesForm::setFont(const LogFont &chosen) {
    font = chosen;
    font.lfHeight = std::abs(font.lfHeight);
}

void TextPropertiesForm::take() {
    decoration.font = font;
    decoration.normalColor = normalColor;
    decoration.hoverColor = hoverColor;
    decoration.boldOnHover = boldOnHover;
}
