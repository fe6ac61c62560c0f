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
class WaypointScript;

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
    void detached() override {}
    void doubleClick(HvRoduzCore *core) override;
    // Position and size of a point with a model whose actor takes paths: 1 (size only when the
    // point is sizable); every other id goes to the actor icon.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    int mouseDown(platform::Point point, uint32_t keyFlags) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    bool setSelect(bool on) override;
    // The icon defaults, not sizable for a container actor's points.
    uint32_t getFlags() const override;
    // A change of the point's model moves the point and replays the actor's path.
    void update(UpdateData *data) override;

    // Prompts for the point's design position or size; OK applies it as one undoable change.
    virtual void editPosition(HvRoduzCore *core);
    virtual void editSize(HvRoduzCore *core);

    virtual ActorIcon *getActorIcon() const;
    // Takes the rectangle again from the model, relative to the actor icon's top-left (which is
    // the top-left of the actor's bounds with its path).
    virtual void recomputeRect() {}
    // The actor whose path this point belongs to.
    Actor *getPathActor() const;

protected:
    // The model whose design place the point shows and edits (the actor for the start, the path
    // script for a waypoint); null when it has none.
    virtual Subject *pointModel() const { return nullptr; }
    // The model's design position and size; called only while there is a model.
    virtual void readPlace(int16_t &x, int16_t &y, int16_t &width, int16_t &height) const {}
    // Stores a position or size the user entered, each as one undoable change.
    virtual void storePosition(int32_t x, int32_t y) {}
    virtual void storeSize(int32_t width, int32_t height) {}
    // Sets the rectangle to the model's design place relative to origin, the top-left of the
    // actor icon's local space in design coordinates.
    void placeRelativeTo(const platform::Rect &origin);
    // The rectangle in design coordinates: moved by the top-left of the actor icon's rectangle.
    platform::Rect designRect(const ActorIcon &icon) const;
    // A box saying there is no time for a new waypoint.
    void reportNoRoom(HvRoduzCore *core, const char *text) const;
    // Asks where a new waypoint goes, offering a place kNewWaypointOffset right of and below
    // this point's; the new step at the place entered and this point's size (neither timed nor
    // aimed yet), or null when the user cancels.
    WaypointScript *askNewWaypoint(HvRoduzCore *core) const;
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
