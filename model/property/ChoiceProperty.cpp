/*
 * Builds a choice list by appending owned choices. The entry whose value matches the current value
 * is marked as selected. selectedValue reads the selected value back after checking the index
 * range, so a negative or too-large index yields none.
 */
#include "model/property/ChoiceProperty.h"

ChoiceProperty::ChoiceProperty(const std::string &name, const std::string &description, int classId,
                               int number)
    : Property(name, description, classId, number) {}

ChoiceProperty::~ChoiceProperty() = default;

void ChoiceProperty::addChoice(Choice *choice, int currentValue) {
    if (!choice)
        return;
    choices.push_back(choice);
    if (choice->value == currentValue)
        selected = int(choices.size()) - 1;
}

std::optional<int> ChoiceProperty::selectedValue() const {
    if (selected < 0 || static_cast<size_t>(selected) >= choices.size())
        return std::nullopt;
    return choices[static_cast<size_t>(selected)]->value;
}
