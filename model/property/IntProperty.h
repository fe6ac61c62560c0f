/*
 * The constructor takes value, minimum, maximum, but the fields list maximum before minimum, and
 * initialisation follows the field order.
 */
#pragma once
// An integer value with its bounds.

#include "model/property/Property.h"

class IntProperty : public Property {
public:
    IntProperty(const std::string &name, const std::string &description, int classId, int number,
                int value, int minimum, int maximum);
    ~IntProperty() override;

    int value;
    int maximum;
    int minimum;
};
