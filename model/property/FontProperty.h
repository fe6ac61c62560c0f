#pragma once
// A font value, copied whole. The flag goes to the editor unchanged.

#include "model/LogFont.h"
#include "model/property/Property.h"

class FontProperty : public Property {
public:
    FontProperty(const std::string &name, const std::string &description, int classId, int number,
                 const LogFont &value, int flag);
    ~FontProperty() override;

    LogFont value;
    int flag;
};
