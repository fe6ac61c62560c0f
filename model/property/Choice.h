#pragma once
// One entry of a choice property: the value it stands for and its label.

#include <string>

class Choice {
public:
    Choice(int value, const std::string &label);
    virtual ~Choice();

    int value;
    std::string label;
};
