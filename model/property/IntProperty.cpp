/*
 * Stores the value and both limits exactly as passed; the value is not clamped into the limits.
 */
#include "model/property/IntProperty.h"

IntProperty::IntProperty(const std::string &name, const std::string &description, int classId,
                         int number, int value, int minimum, int maximum)
    : Property(name, description, classId, number), value(value), maximum(maximum),
      minimum(minimum) {}

IntProperty::~IntProperty() = default;
