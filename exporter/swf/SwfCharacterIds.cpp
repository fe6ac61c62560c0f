/*
 * One file-level counter serves every caller. The check runs before the increment, so 65535 is the
 * last id given and the counter never wraps to 0.
 */
#include "exporter/swf/SwfCharacterIds.h"

#include "exporter/swf/SwfException.h"

namespace {
uint16_t lastId = 0;
}

uint16_t SwfCharacterIds::next() {
    if (lastId == UINT16_MAX)
        throw SwfException("The movie needs more than 65535 definitions.");
    return ++lastId;
}

void SwfCharacterIds::reset() { lastId = 0; }

uint16_t SwfCharacterIds::last() { return lastId; }
