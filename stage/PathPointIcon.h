#pragma once
// A point of an actor's path on the stage, held by the actor's icon: its start (the design
// rectangle) or a waypoint. Menus, double clicks and commands go to the actor icon; selecting
// it makes the actor the current element; SHIFT-clicking selects the actor icon instead (with
// CTRL as well, adds it to the selection). The rectangle is in the actor icon's local space.
// In the decoration pass a point of an actor lying directly in a layer is framed in grey.
//
// Record (class 20009): the icon-group-observer record.

#include "didavude/IconGroupObserver.h"

#include <string>

class Actor;
class ActorIcon;
class StageRoduzCore;

class PathPointIcon : public IconGroupObserver {
public:
    static constexpr int16_t classId = 20009;

    PathPointIcon(StageRoduzCore *core, Subject *subject, ActorIcon *actorIcon);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "PathPointIcon"; }

    // The actor icon's whole menu.
    int addMenuItems(PlatformMenu &menu) override;
    bool canDeleteFromView() const override { return false; }
    void doubleClick(HvRoduzCore *core) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    int mouseDown(platform::Point point, uint32_t keyFlags) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    bool setSelect(bool on) override;
    // The icon defaults, not sizable for a container actor's points.
    uint32_t getFlags() const override;

    virtual ActorIcon *getActorIcon() const;
    // The actor whose path this point belongs to.
    Actor *getPathActor() const;

protected:
    // True in the decoration pass of a stage core.
    bool inDecorationPass() const;
    // The grey frame, when the actor lies directly in a layer.
    void drawFrame(platform::Canvas &dc) const;
    // A label at (left + 2, top) in the font and text colour of the decoration pass.
    void drawLabel(platform::Canvas &dc, const std::string &text) const;
    // Whether the actor lies directly in a layer.
    bool inLayer() const;
};
