#pragma once
// A tag that defines a character (shape, bitmap, text, edit text, font, button, sound, sprite).
// It takes its id from SwfCharacterIds when it is made. Definitions belong to the movie's own tag
// list, never to a sprite.

#include "exporter/swf/SwfTag.h"

#include <cstdint>

class SwfDefinitionTag : public SwfTag {
public:
    uint16_t characterId() const { return id; }

protected:
    SwfDefinitionTag();

private:
    uint16_t id;
};
