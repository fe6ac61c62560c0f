#pragma once
// "Menu Item Properties" ("Button Caption and On Click Action" for a button): an item's caption
// and description, taken on OK, and its click action, which changes at once: "Clear" removes
// it, "Add..." makes one (to an existing scene, a new scene or a web page), "Edit..." edits it.
// Once the action changed, Cancel reads "Close": there is nothing left to cancel about it.

#include "platform/gui/Dialog.h"

#include <functional>
#include <memory>

class ActionScript;
class MenuItem;
class MenuItemForm;

class MenuItemDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdCaption = 116;
    static constexpr int32_t kIdDescription = 119;
    static constexpr int32_t kIdLinkText = 107;
    static constexpr int32_t kIdEditLink = 110;
    static constexpr int32_t kIdClearLink = 111;
    static constexpr int32_t kIdLinkGroup = 112;
    static constexpr int32_t kIdCaptionLabel = 113;
    static constexpr int32_t kIdDescriptionLabel = 114;
    static constexpr int32_t kHelpContext = 113;

    // Edits a click action in its properties dialog; true on OK. The default opens the scene
    // choice for a scene link and the URL dialog for a web link.
    using ScriptEditor = std::function<bool(platform::Control *parent, ActionScript &action)>;
    static void setScriptEditor(ScriptEditor editor);

    MenuItemDialog(platform::Control *parent, MenuItem &item);
    ~MenuItemDialog() override;

    virtual void okPressed();
    virtual void helpPressed();

protected:
    void toControls() override;

private:
    void showLink();
    void clearLink();
    void editOrAddLink();
    void linkChanged();
    bool editAction(ActionScript &action);

    std::unique_ptr<MenuItemForm> form;
};
