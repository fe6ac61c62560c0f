/*
 * Stores the value of the choice and a copy of its label.
 */
#include "model/property/Choice.h"

Choice::Choice(int value, const std::string &label) : value(value), label(label) {}

Choice::~Choice() = default;
