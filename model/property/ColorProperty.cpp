/*
 * Stores the 32-bit colour value exactly as passed; a system colour is not resolved to RGB here.
 */
#include "model/property/ColorProperty.h"

ColorProperty::ColorProperty(const std::string &name, const std::string &description, int classId,
                             int number, uint32_t value)
    : Property(name, description, classId, number), value(value) {}

ColorProperty::~ColorProperty() = default;
