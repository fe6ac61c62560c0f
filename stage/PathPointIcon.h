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

    // Context-menu and command ids of the path points.
    static constexpr int32_t kAddWaypointId = 23009;
    static constexpr int32_t kDeleteWaypointId = 23010;
    static constexpr int32_t kPositionId = 23011;
    static constexpr int32_t kSizeId = 23012;
    static constexpr int32_t kNaturalWidthId = 23016;
    // A new step lasts this long when nothing follows it, and a new waypoint is offered this
    // far right of and below the point it is added from.
    static constexpr int32_t kDefaultStepMs = 1000;
    static constexpr int32_t kNewWaypointOffset = 30;
    // Design positions and sizes are 16-bit; a size below one pixel leaves nothing to click.
    static constexpr int32_t kMinPosition = -32768;
    static constexpr int32_t kMaxCoordinate = 32767;
    static constexpr int32_t kMinSize = 1;

    static constexpr const char *kPositionCaption = "Enter new X Y position";
    static constexpr const char *kSizeCaption = "Enter new size";
    static constexpr const char *kNoRoomCaption = "Unable to create waypoint";
    static constexpr const char *kOutOfRangeCaption = "Value out of range";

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
    // Takes the rectangle again from the model, relative to the actor icon's top-left (which is
    // the top-left of the actor's bounds with its path).
    virtual void recomputeRect() {}
    // The actor whose path this point belongs to.
    Actor *getPathActor() const;

protected:
    // A change of the point's own subject moves the point and replays the actor's path.
    void followChange(UpdateData *data, const Subject *own);
    // After the actor icon's menu: a separator, "Add waypoint..." (unless the menu has it),
    // "Delete Waypoint..." for a waypoint, a separator after either, "Position..." and, when
    // the point is sizable, "Size...". Nothing after the separator when the actor takes no
    // path.
    void appendPathEntries(PlatformMenu &menu, bool waypoint) const;
    // Whether the actor takes path scripts.
    bool acceptsPath() const;
    // The roduz a command runs on: the given one, else the icon's own.
    HvRoduzCore *commandRoduz(HvRoduzCore *core) const;
    // Asks for a position (x, y) or a size (width, height), showing the values given; an entry
    // that does not fit the design's 16-bit values is explained and asked again with the entry
    // shown. True on OK with both values stored.
    bool askPosition(HvRoduzCore *core, int32_t &x, int32_t &y) const;
    bool askSize(HvRoduzCore *core, int32_t &width, int32_t &height) const;
    // True in the decoration pass of a stage core.
    bool inDecorationPass() const;
    // The grey frame, when the actor lies directly in a layer.
    void drawFrame(platform::Canvas &dc) const;
    // A label at (left + 2, top) in the font and text colour of the decoration pass.
    void drawLabel(platform::Canvas &dc, const std::string &text) const;
    // Whether the actor lies directly in a layer.
    bool inLayer() const;
};
