/*
 * Copies the display name and description into the base property value.
 */
#include "model/property/AbstractProperty.h"

AbstractProperty::AbstractProperty(const std::string &name, const std::string &description)
    : name(name), description(description) {}

AbstractProperty::~AbstractProperty() = default;
