/*
 * Adds the key, made of class id and number, to the named base value.
 */
#include "model/property/Property.h"

Property::Property(const std::string &name, const std::string &description, int classId, int number)
    : AbstractProperty(name, description), classId(classId), number(number) {}

Property::~Property() = default;
