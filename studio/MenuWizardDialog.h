#pragma once
// "Menu Wizard": a menu's layout, its items (new, properties, delete, clear, move up and down),
// its appearance and its caption style.

#include "studio/InteractiveWizardDialog.h"

class MenuWizardDialog : public InteractiveWizardDialog {
public:
    static constexpr int32_t kIdItems = 102;
    static constexpr int32_t kIdNew = 103;
    static constexpr int32_t kIdDelete = 106;
    static constexpr int32_t kIdClear = 107;
    static constexpr int32_t kIdLayout = 112;
    static constexpr int32_t kIdMoveUp = 115;
    static constexpr int32_t kIdMoveDown = 116;
    static constexpr int32_t kIdLayoutLabel = 113;
    static constexpr int32_t kIdItemsLabel = 104;
    static constexpr const char *kWelcome =
        "Welcome to the Kivo Menu Wizard! This wizard will create an interactive menu which can "
        "link to different scenes or web pages.";

    MenuWizardDialog(platform::Control *parent, MenuActor &menu, bool newMenu = false);

    int32_t menuStyle() const override;

    // The list shows the items' captions with the entry at `selected` (else the first) chosen.
    void fillList(int32_t selected);

protected:
    void toControls() override;

private:
    void newItem();
    void itemProperties();
    void deleteItem();
    void clearItems();
    void moveUp();
    void moveDown();
};
