#pragma once
// A text value. The flag goes to the editor unchanged (1: edit as several lines).

#include "model/property/Property.h"

class StringProperty : public Property {
public:
    StringProperty(const std::string &name, const std::string &description, int classId, int number,
                   const std::string &value, int flag);
    ~StringProperty() override;

    std::string value;
    int flag;
};
