#pragma once
// A property that groups other properties; applying it applies its members one by one.

#include "model/property/AbstractProperty.h"
#include "util/HvVector.h"

#include <string>

class PropertyGroup : public AbstractProperty {
public:
    PropertyGroup(const std::string &name, const std::string &description);
    ~PropertyGroup() override;

    // Owned.
    HvVector<AbstractProperty *> members{true};
};
