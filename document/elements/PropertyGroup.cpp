/*
 * Defaulted destructor: the members vector, created owning, releases the members.
 */
#include "document/elements/PropertyGroup.h"

PropertyGroup::PropertyGroup(const std::string &name, const std::string &description)
    : AbstractProperty(name, description) {}

PropertyGroup::~PropertyGroup() = default;
