#pragma once
// The hover scripts that decorations hand to an item's group.

#include "document/scripts/TriggerEvent.h"

#include <cstdint>

class ActionScript;
class Actor;
class AbstractScript;
class ColorScript;
class DesignElement;

// A colour script to `color` from 0 to endMs, acting on the target.
ColorScript *makeColorScript(Actor *target, uint32_t color, int32_t endMs);
// A "Set font style" action at 0 with the style bits, acting on the target.
ActionScript *makeFontStyleAction(Actor *target, uint8_t styleBits);
// Files the script under the element's trigger for the event; a script the trigger refuses
// is ended, so none is left without an owner.
void addItemScript(DesignElement *element, TriggerEvent event, AbstractScript *script);
