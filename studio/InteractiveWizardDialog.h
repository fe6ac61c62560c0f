#pragma once
// The menu and button wizards: a wizard on one menu whose OK sets the menu's layout, rebuilds
// it (the undo history goes with its old actors) and lays the item descriptions out again for
// the description box. Its buttons open the item, appearance and caption style dialogs, which
// change the menu at once.

#include "studio/WizardDialog.h"

#include <memory>

class MenuActor;
class MenuWizardForm;

class InteractiveWizardDialog : public WizardDialog {
public:
    static constexpr int32_t kIdWelcome = 109;
    static constexpr int32_t kIdItemProperties = 105;
    static constexpr int32_t kIdAppearance = 114;
    static constexpr int32_t kIdTextProperties = 108;
    static constexpr int32_t kHelpContext = 112;
    // The caption sample of the text properties dialog.
    static constexpr const char *kSampleText = "Menu Item";

    // newMenu: the menu was made for this run (a wizard command).
    InteractiveWizardDialog(const platform::DialogTemplate &layout, platform::Control *parent,
                            MenuActor &menu, bool newMenu);
    ~InteractiveWizardDialog() override;

    MenuActor *menu() const { return edited; }
    bool hadHighlight() const;
    // 0 vertical, 1 horizontal, 2 button.
    virtual int32_t menuStyle() const = 0;

    void apply() override;
    void refreshTextScripts() override;

protected:
    // The item dialog on an item; answers its result.
    int32_t editItem(int32_t index);
    void editAppearance();
    void editTextProperties();

    MenuActor *edited = nullptr; // not owned
    std::unique_ptr<MenuWizardForm> form;
};
