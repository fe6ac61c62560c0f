/*
 * Stores a keyed font property: a copy of the font description and the editor flag, unchanged.
 */
#include "model/property/FontProperty.h"

FontProperty::FontProperty(const std::string &name, const std::string &description, int classId,
                           int number, const LogFont &value, int flag)
    : Property(name, description, classId, number), value(value), flag(flag) {}

FontProperty::~FontProperty() = default;
