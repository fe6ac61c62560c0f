#pragma once
// The event that starts the scripts of a trigger. Stored as one signed byte; values that no
// event uses (3, 7 and anything a damaged file holds) are kept as they are.

#include <cstdint>
#include <string>

enum class TriggerEvent : int8_t {
    MouseClicked = 0,
    MouseDown = 1,
    MouseUp = 2,
    MouseEnter = 4,
    MouseExit = 5,
    StartOfScene = 6,
};

// The name shown to the user ("Mouse Clicked" ... "Start of Scene"); empty for unused values.
std::string triggerEventName(TriggerEvent event);
