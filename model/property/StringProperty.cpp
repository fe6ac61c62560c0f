/*
 * Stores a keyed text property: a copy of the text and the editor flag passed through unchanged.
 */
#include "model/property/StringProperty.h"

StringProperty::StringProperty(const std::string &name, const std::string &description, int classId,
                               int number, const std::string &value, int flag)
    : Property(name, description, classId, number), value(value), flag(flag) {}

StringProperty::~StringProperty() = default;
