#pragma once
// A property with a key: the class id of the model class that defines it and its number within
// that class (numbered from 1). The key identifies the property across the editor and the model.

#include "model/property/AbstractProperty.h"

class Property : public AbstractProperty {
public:
    Property(const std::string &name, const std::string &description, int classId, int number);
    ~Property() override;

    int classId;
    int number;
};
