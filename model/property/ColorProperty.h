#pragma once
// A 32-bit colour value (an RGB value or a system colour, see platform/Color.h).

#include "model/property/Property.h"

#include <cstdint>

class ColorProperty : public Property {
public:
    ColorProperty(const std::string &name, const std::string &description, int classId, int number,
                  uint32_t value);
    ~ColorProperty() override;

    uint32_t value;
};
