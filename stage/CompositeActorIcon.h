#pragma once
// The stage icon of an actor that holds other actors: one member icon per child actor, in the
// container's order. Members of groups, menus and banners are drawn but inactive (the container
// moves as a whole); in the actor pass they are drawn displaced by the container's play-time
// offset from its design position. Its menu starts with "Ungroup...", which puts the members
// in the container's place in its own container.
//
// Record (class 20301): as ActorIcon.

#include "stage/ActorIcon.h"

class CompositeActorIcon : public ActorIcon {
public:
    static constexpr int16_t classId = 20301;
    static constexpr int32_t kUngroupId = 23021;

    CompositeActorIcon(StageRoduzCore *core, Actor *container);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "CompositeActorIcon"; }

    // "Ungroup...", then the actor's menu.
    int addMenuItems(PlatformMenu &menu) override;
    // Ungroup (asking first): the members take the container's place in its container, in their
    // order, at their places on the stage with their paths; the container ends and the scene
    // is made current again. Answers -1 then (this icon is gone), 2 when nothing was done.
    // Other commands go to the actor icon; a change ends with the container's change notice.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    // Nothing while the container has no members; else the members and path points.
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    // Nothing while the container has no members (see holdsOnlyThePlaceholder); else as any icon.
    void drawSelection(platform::Canvas &dc) override;
    bool childrenActive() const override { return false; }
    // A member added to the container gets its icon at the member's index; then as ActorIcon.
    void update(UpdateData *data) override;
    // Members lie relative to the container's design position, this icon's rectangle starts at
    // the container's bounds with its path: the difference between the two.
    platform::Point memberOffset() const override;
    // The members' waypoint icons, then the container's own.
    void createWaypointIcons() override;
    void removeWaypointIcons() override;

    // One icon per child actor of the container into `group`, active as childrenActive says.
    virtual void createMemberIcons(IconGroup *group);

    // A container still without members (a wizard's new menu, banner or effect while the
    // wizard runs) holds the placeholder rectangle of 32000 x 32000 until its first member fits
    // it: nothing of it is on the stage, so it takes no room and shows no selection frame.
    static bool holdsOnlyThePlaceholder(const Actor *actor);

protected:
    // A container's thumbnail: the caption at the top left and the name at the bottom left,
    // each one line in "Arial" of half the rectangle's height and the given colour.
    static void drawCaptionAndName(platform::Canvas &dc, const platform::Rect &r,
                                   const std::string &caption, const std::string &name,
                                   uint32_t color);
};
