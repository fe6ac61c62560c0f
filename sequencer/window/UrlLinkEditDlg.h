#pragma once
// The "URL Link" dialog of a go-to-URL action: the address and, with the frame box ticked, the
// name of the browser frame to open it in (the action then opens in that frame). OK writes the
// action only when the address has at least three characters and a ticked frame has a name;
// each failing check shows its own box and the dialog stays open. Help shows the URL Link page.

#include "platform/gui/Dialog.h"

#include <cstdint>

class ActionScript;

class UrlLinkEditDlg : public platform::Dialog {
public:
    static constexpr int32_t kResource = 8;
    static constexpr int32_t kHelpContext = 103;
    static constexpr int32_t kIdUrl = 101;
    static constexpr int32_t kIdNote = 102;
    static constexpr int32_t kIdFrameName = 103;
    // The frame box; the "Target URL:" label carries the same id and is never addressed.
    static constexpr int32_t kIdInFrame = 104;
    static constexpr int32_t kIdBorder = 105;
    static constexpr int32_t kIdExample = 106;

    // The action is not owned.
    UrlLinkEditDlg(platform::Control *parent, ActionScript &action);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    void inFrameClicked();

    ActionScript &action;
};
