#pragma once
// The base of the property values that model objects hand to property editors: a display name
// and a description. Property values are plain objects with public fields.

#include <string>

class AbstractProperty {
public:
    AbstractProperty(const std::string &name, const std::string &description);
    virtual ~AbstractProperty();

    std::string name;
    std::string description;
};
