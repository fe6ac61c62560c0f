#pragma once
// "Link To:": what a menu item's click leads to. Each of the three buttons ends the dialog with
// its own id; Cancel with 2.

#include "platform/gui/Dialog.h"

class NewLinkDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdExistingScene = 104;
    static constexpr int32_t kIdNewScene = 105;
    static constexpr int32_t kIdWebpage = 106;

    explicit NewLinkDialog(platform::Control *parent);
};
