#pragma once
// What the menu and button wizards do to a menu, without windows: the item list's operations
// (each keeps the list in item order and answers the entry to select), and the apply that ends
// a wizard's OK: the layout, the margin shift, the rebuild and the dropped undo history, then
// the description lines laid out again for the menu's description box.

#include <cstdint>
#include <string>
#include <vector>

class MenuActor;
class MenuItem;
class Production;

class MenuWizardForm {
public:
    // The caption of an item made by "New...".
    static constexpr const char *kNewItemCaption = "new item";
    // How far a menu without a highlight moves left on apply, in pixels (the menu's margin:
    // without a background the captions start that far inside the menu).
    static constexpr int32_t kMarginShift = 10;

    // newMenu: the menu was made for this wizard run (the wizard commands), not opened from
    // an existing menu's Properties.
    explicit MenuWizardForm(MenuActor &menu, bool newMenu = false);

    MenuActor &menu() const { return edited; }
    // Whether the menu had a highlight decoration when the form was made.
    bool hadHighlight() const { return highlightAtStart; }

    // The items' captions in item order.
    std::vector<std::string> captions() const;
    // The item at the index, or null when there is none.
    MenuItem *itemAt(int32_t index) const;
    // A new item of the menu, captioned "new item", not yet in its list: the caller appends it
    // on OK or deletes it.
    MenuItem *makeItem() const;
    // Appends the item; answers its index.
    int32_t appendItem(MenuItem *item);
    // Destroys the item at the index; answers the entry to select then (the first, or -1 when
    // nothing is left). An index that names no item changes nothing.
    int32_t deleteItem(int32_t index);
    // Destroys every item.
    void clearItems();
    // Swaps the item with the one before (or after) it; answers the item's new index. The first
    // item (for down: the last), and an index that names none, stay where they are.
    int32_t moveUp(int32_t index);
    int32_t moveDown(int32_t index);

    // The wizard's OK: the style, the margin shift for a new menu that had no highlight, the
    // rebuild; the undo history goes, since the old actors it points at are gone. The shift is
    // made once, when the menu is made: a menu edited again keeps its place however often its
    // Properties end with OK.
    void apply(int32_t style);
    // Every item's description laid out again into its lines at the width of the menu's
    // description box; nothing without a box.
    static void refreshDescriptions(MenuActor &menu);

private:
    MenuActor &edited;
    bool highlightAtStart = false;
    bool made = false;
};
