#pragma once
// One menu item as a form: its caption, its description and its link. The caption and the
// description are written only by take(); the link changes at once (a cleared or new link stays
// whatever the dialog's answer), because it is edited in dialogs of its own.
//
// "New scene..." builds a whole page for the item to lead to: a title, a description box and a
// button back, laid out on the production's player size.

#include <cstdint>
#include <string>
#include <vector>

class ActionScript;
class MenuItem;
class Scene;

class MenuItemForm {
public:
    static constexpr const char *kButtonCaption = "Button Caption and On Click Action";
    static constexpr const char *kNoLink = "None";
    // The most characters the caption and the description keep.
    static constexpr size_t kMaxText = 1022;
    // The caption of the button on a new scene that leads back.
    static constexpr const char *kBackCaption = "Menu";

    explicit MenuItemForm(MenuItem &item);

    MenuItem &item() const { return edited; }
    bool isButton() const;
    // The link's description, or "None".
    std::string linkText() const;
    bool hasLink() const;

    // The entries as the dialog shows them.
    std::string caption;
    std::string description;

    // OK: the caption, and the description as the item's only line (each cut to kMaxText).
    void take();
    // Destroys the link.
    void clearLink();
    // A new link of the kind (go to scene or go to URL): the item owns it from now on.
    ActionScript *makeLink(uint8_t kind);

    // Where the pieces of a new scene go, for a player of width x height.
    struct SceneLayout {
        int32_t margin = 0;
        int32_t titleHeight = 0;
        int32_t itemHeight = 0;
        int32_t descriptionHeight = 0;
        int32_t titleX = 0, titleY = 0, titleWidth = 0;
        int32_t boxX = 0, boxY = 0, boxWidth = 0;
        int32_t buttonX = 0, buttonY = 0, buttonWidth = 0;
    };
    // The description height is kept at least 1 pixel and the button within the player, so a
    // small player still gets a sound page.
    static SceneLayout layoutFor(int32_t width, int32_t height);
    // The description's lines: split at carriage returns and line feeds, empty lines dropped.
    static std::vector<std::string> splitLines(const std::string &text);

    // Makes the scene (named after the caption entry, never ending, appended to the production,
    // with the title, the button back to the current scene and the description box) and makes
    // the item's link go to it. Null, and no change, without a production.
    Scene *makeLinkedScene();

private:
    MenuItem &edited;
};
