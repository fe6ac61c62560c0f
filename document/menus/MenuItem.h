#pragma once
// One entry of a menu: its caption, the lines its menu's description box shows while the mouse
// is over it, and the action a click performs. A rebuild of the menu makes the item's group
// (its actors and hover scripts); the item only points at the newest one.
//
// An item belongs to exactly one menu. A reader claims it (a second claim makes the record
// corrupt); an item that nobody claimed is ended after the read. The item owns its link only
// once its menu has claimed it: a stray item never ends a script that something else holds.

#include "document/effects/SingleOwner.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>
#include <vector>

class AbstractScript;
class ActorGroup;
class MenuActor;
class MultiLineTextActor;
class TargetedScript;
struct ItemLayout;

class MenuItem : public Pobject, public SingleOwner {
public:
    static constexpr int16_t classId = 7103;

    MenuItem(MenuActor *menu, const std::string &caption);
    explicit MenuItem(ObjInputStream &in);
    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;
    // Ends the link; tells the read's tracker, which cannot watch an object that is no subject.
    ~MenuItem() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // Null lines are skipped; a link that is not a targeted script reads as none. The link
    // read is only noted: the menu that claims the item takes it (takeReadLink).
    void read(ObjInputStream &in) override;
    // Called by the menu that claimed the item while it reads: the item belongs to the menu,
    // and takes the link it read unless a track or another element holds that script already
    // (the user is told; the script is left to the read's stray collection).
    void takeReadLink(ObjInputStream &in, MenuActor *owner);

    // The largest room any decoration of the menu needs on the side; 0 without decorations.
    virtual int32_t decorationSpace(int side) const;
    virtual int32_t totalDecorationSpace() const;
    virtual bool isSame(const MenuItem *other) const { return other == this; }
    // Makes the item's group at (x, y) of width x height, with the description scripts, the
    // click action and every decoration's actor, and appends it to the menu. textLeft and
    // textRight are in the menu's coordinates. target is the description box or null.
    virtual void buildGroup(MultiLineTextActor *target, int32_t x, int32_t textLeft,
                            int32_t textRight, int32_t y, int32_t width, int32_t height);
    // Under the group's Mouse Enter: the box fades out, takes the item's lines at
    // hoverExitTime and fades in again. Nothing without a target.
    virtual void buildActors(MultiLineTextActor *target);
    virtual void addExtraActors(MultiLineTextActor *) {}
    // A copy of the link acting on the group, under the group's Mouse Clicked.
    virtual void copyLinkAction();
    virtual ActorGroup *getGroup() const { return group; }
    // The menu's item height / 8.
    virtual int32_t spacingUnit() const;
    virtual void resolveLink();

    // What the item tells its decorations (the group and box are left to the caller).
    ItemLayout layout() const;

    const std::string &getCaption() const { return caption; }
    void setCaption(const std::string &text) { caption = text; }
    MenuActor *getMenu() const { return menu; }
    void setMenu(MenuActor *owner);
    const std::vector<std::string> &getDescriptionLines() const { return descriptionLines; }
    void setDescriptionLines(const std::vector<std::string> &lines) { descriptionLines = lines; }
    TargetedScript *getLink() const { return link; }
    // Ends the link held before; the item owns the new one, which belongs to the item's menu.
    void setLink(TargetedScript *script);
    // Whether the item owns the script as its link.
    bool holdsLink(const AbstractScript *script) const;

private:
    std::string caption;
    ActorGroup *group = nullptr; // not owned: a child of the menu
    MenuActor *menu = nullptr;   // not owned
    std::vector<std::string> descriptionLines;
    TargetedScript *link = nullptr; // owned
    // The link of the record read, until the claiming menu takes it; never owned.
    TargetedScript *readLink = nullptr;
};
