#pragma once
// What a command's update function says about its menu item and button now.

#include <string>

struct CommandState {
    bool enabled = false;
    bool checked = false;
    // A new menu text (tab and accelerator text included); empty keeps the item's text.
    std::string text;
    // Why the command is disabled, shown beside its item while it is; empty for none.
    std::string disabledHint;
};
