#pragma once
// A choice from a list. The property owns its choices; `selected` is the index of the choice
// that stands for the current value (0 when none does).

#include "model/property/Choice.h"
#include "model/property/Property.h"
#include "util/HvVector.h"

#include <optional>

class ChoiceProperty : public Property {
public:
    ChoiceProperty(const std::string &name, const std::string &description, int classId,
                   int number);
    ~ChoiceProperty() override;

    // Appends the choice (the property owns it from now on). When its value equals
    // currentValue, it becomes the selected choice, so with several matches the last wins.
    // A null choice is ignored.
    virtual void addChoice(Choice *choice, int currentValue);
    // The value of the selected choice; none when `selected` names no choice (an empty list, or
    // an index a caller set out of range).
    std::optional<int> selectedValue() const;

    int selected = 0;
    HvVector<Choice *> choices{true};
};
