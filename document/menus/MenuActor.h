#pragma once
// A navigation menu (vertical or horizontal) or a button. Its children are never edited one by
// one: rebuild throws them all away and makes, for every item, a group holding the item's
// decoration actors and the scripts that make it react to the mouse. A menu with descriptions
// also keeps a description box beside it in its container, whose text changes while the mouse
// is over an item. Players see only the generated children.

#include "document/elements/CompositeActor.h"

#include <cstdint>
#include <string>
#include <vector>

class AbstractScript;
class BorderDecoration;
class BulletDecoration;
class HighlightDecoration;
class ItemDecoration;
class MenuItem;
class MultiLineTextActor;
class TextDecoration;

class MenuActor : public CompositeActor {
public:
    static constexpr int16_t classId = 7102;

    // Styles.
    static constexpr int32_t kVertical = 0;
    static constexpr int32_t kHorizontal = 1;
    static constexpr int32_t kButton = 2;

    // A vertical menu with the six default items, or a button with one; not built yet.
    explicit MenuActor(bool button);
    // menuColor 0 until read.
    explicit MenuActor(ObjInputStream &in);
    MenuActor(const MenuActor &) = delete;
    MenuActor &operator=(const MenuActor &) = delete;
    // Deletes the items and the decorations.
    ~MenuActor() override;

    int16_t getClassId() const override { return classId; }
    // A player file holds the generated children only.
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    // "Vertical Menu", "Horizontal Menu" or "Button", ": ", then the actor's description.
    std::string getDescription() const override;
    // Binds the item links and, for an old record, moves the description box taken out of
    // the children into the menu's container.
    void relinkScripts() override;
    // With detach, the menu forgets its description box when it is the actor, and item links
    // aiming at the actor lose their target; without, a link aiming at it counts as a use.
    bool hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) override;

    // Destroys the children (observers told first) and makes a group per item.
    virtual void rebuild();
    // The largest room of any item on the side (0 without items).
    virtual int32_t maxDecorationSpace(int side);
    // The border width for the left (x) and top (y) sides when they are drawn, else 0.
    virtual void getBorderSpace(int32_t &x, int32_t &y) const;
    // Removes (and ends) every go-to-scene link of the items.
    virtual void removeSceneLinks();
    virtual MultiLineTextActor *getTextActor() const { return descriptionText; }
    // decorations = highlight, bullet, text, border (those present): the drawing order.
    virtual void collectDecorations();
    virtual MultiLineTextActor *getDescriptionText() const { return descriptionText; }
    virtual bool isButton() const { return layoutStyle() == kButton; }
    // The style the menu is built and described by: a stored style outside kVertical..kButton
    // (another program's file) counts as vertical, while `style` keeps the stored value.
    int32_t layoutStyle() const {
        return style >= kVertical && style <= kButton ? style : kVertical;
    }

    // Whether one of the items owns the script as its link.
    bool keepsLink(const AbstractScript *script) const;

    // The height of the item list: the items' boxes (and borders, vertically) plus menuMargin.
    int32_t listHeight() const;
    // Ends the decoration held before; the menu owns the new one.
    void setTextDecoration(TextDecoration *decoration);
    void setBulletDecoration(BulletDecoration *decoration);
    void setHighlightDecoration(HighlightDecoration *decoration);
    void setBorderDecoration(BorderDecoration *decoration);

    uint32_t menuColor = 0;
    int32_t style = kVertical;
    int32_t itemHeight = 18;
    bool showDescription = true;
    MultiLineTextActor *descriptionText = nullptr; // not owned: a child of the menu's container
    bool descriptionTextMoved = false;
    std::vector<MenuItem *> items;                      // owned
    TextDecoration *textDecoration = nullptr;           // owned
    BulletDecoration *bulletDecoration = nullptr;       // owned
    HighlightDecoration *highlightDecoration = nullptr; // owned
    BorderDecoration *borderDecoration = nullptr;       // owned
    std::vector<ItemDecoration *> decorations;          // not owned

private:
    // Forgets a description box that lies inside the menu itself (a corrupt file's).
    void forgetBoxInsideMenu();
};
