/*
 * Reads the renderer's font and actor from its icon and stores made fonts there; without an icon
 * there is neither, and a handed font is dropped.
 */
#include "stage/TextActorIconRenderer.h"

#include "stage/TextActorIcon.h"

const platform::Font *TextActorIconRenderer::getFont() const {
    return icon ? icon->getCachedFont() : nullptr;
}

TextActor *TextActorIconRenderer::getActor() const { return icon ? icon->getTextActor() : nullptr; }

void TextActorIconRenderer::setFont(std::unique_ptr<platform::Font> font) {
    if (icon)
        icon->setCachedFont(std::move(font));
}
