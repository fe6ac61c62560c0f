/*
 * Keys match on face name (as the platform compares names), weight and italic byte only.
 */
#include "exporter/texts/FontKey.h"

#include "platform/FontSubstitution.h"

bool FontKey::matches(const LogFont &other) const {
    return platform::sameFaceName(key.faceName(), other.faceName()) &&
           key.lfWeight == other.lfWeight && key.lfItalic == other.lfItalic;
}
