#pragma once
// The "Scene Properties" dialog on a SceneDetailsForm: name, frame interval, background colour
// (a swatch and its Edit... button), the common layers, and the lifecycle group whose controls
// follow the radio buttons. Transitions..., the background colour and the end-action buttons
// change the scene at once; Cancel then reads "Close". OK checks the numbers and the name,
// stores the rest and warns when the scene's background differs from the production's.

#include "platform/gui/Dialog.h"
#include "studio/SceneDetailsForm.h"

class ActionScript;

class SceneDetailsDlg : public platform::Dialog {
public:
    SceneDetailsDlg(platform::Control *parent, SceneDetailsForm &form);

    // An instant action's dialog by its kind: "Select Scene" for scene links, "URL Link" for
    // URLs. True on OK.
    static bool editInstantAction(platform::Control *parent, ActionScript &action);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    void refreshLifecycle();
    void chooseLifecycle(bool neverEnds);
    void chooseRepeat(bool repeatForever);
    void newEndAction(uint8_t kind);
    void editEndAction();
    void defaultEndAction();
    void editTransitions();
    void editBackground();
    void showClose();

    SceneDetailsForm &form;
};
