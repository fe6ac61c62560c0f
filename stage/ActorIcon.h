#pragma once
// The stage icon of one actor, the base of every actor's icon. Its rectangle is the actor's
// design rectangle united with its path (in the coordinates of the actor's container); its
// children are the start-point icon, for containers the member icons, then one waypoint icon
// per path step. Selecting it makes the actor the current element; moving it moves the actor
// and its waypoints as one undoable change. In the decoration pass it draws dotted, inverting
// lines between the path points.
//
// Record (class 20014): the icon-group-observer record, then the actor (object reference). The
// stage never streams its icons.

#include "didavude/IconGroupObserver.h"
#include "menu/PlatformMenu.h"
#include "model/ObserverVisitor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Actor;
class Scene;
class StageRoduzCore;

namespace platform {
class Canvas;
}

class ActorIcon : public IconGroupObserver {
public:
    static constexpr int16_t classId = 20014;
    // Selectable, context menu, handles outside, movable both ways, double click, clickable.
    static constexpr uint32_t kFlags = 0x0F68;

    // Context-menu and command ids.
    static constexpr int32_t kInitialColorId = 23003;
    static constexpr int32_t kInitialIntensityId = 23004;
    static constexpr int32_t kInitialJitterId = 23005;
    static constexpr int32_t kInitialOrientationId = 23006;
    static constexpr int32_t kInitialShadowId = 23008;
    static constexpr int32_t kAddWaypointId = 23009;
    static constexpr int32_t kStageManagerId = 23018;
    static constexpr int32_t kDeleteActorId = 23020;
    static constexpr int32_t kUrlLinkId = 23022;
    static constexpr int32_t kSceneLinkId = 23023;
    static constexpr int32_t kEditClickActionId = 23024;
    static constexpr int32_t kRemoveClickActionId = 23025;
    static constexpr int32_t kBringToFrontId = 23026;
    static constexpr int32_t kSendToBackId = 23027;
    static constexpr int32_t kBringForwardId = 23028;
    static constexpr int32_t kSendBackwardId = 23029;
    static constexpr int32_t kNameId = 23030;
    // Longest actor name the name prompt takes.
    static constexpr size_t kMaxNameLength = 199;

    // Observes the actor; the rectangle is the actor's bounds with its path.
    ActorIcon(StageRoduzCore *core, Actor *actor);
    explicit ActorIcon(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    const char *className() const override { return "ActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    // The roduz's generic cut and delete never remove an actor icon.
    bool canDeleteFromView() const override { return false; }
    void doubleClick(HvRoduzCore *core) override {}
    void detached() override {}
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    // While the simulator plays: the actor's current "shown" attribute; otherwise its visible
    // flag.
    bool isVisible() const override;
    // Visible, not locked and the icon's own active flag.
    bool isActive() const override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    // Right and bottom grow by the drop shadow.
    void adjustInvalidRect(platform::Rect &r) override;
    // The actor and every waypoint by (dx, dy), in one change group.
    void moved(int32_t handle, int32_t dx, int32_t dy) override;
    // Also makes the actor (on) or nothing (off) the current element.
    bool setSelect(bool on) override;
    uint32_t getFlags() const override { return kFlags; }
    // The rectangle becomes the actor's bounds with its path; true when it changed.
    bool recalcBounds() override;
    bool fitsChildren() const override { return true; }
    void update(UpdateData *data) override;

    // Waypoint icons for the path scripts that act on the actor under the active trigger event.
    virtual void createWaypointIcons();
    virtual void removeWaypointIcons();
    // Resets the actor, activates the active event's scripts, advances to the current time,
    // shows the actor's description in the status bar and repaints.
    virtual void reapplyScripts();
    virtual void makeCurrent();
    virtual bool offersClickAction() const { return true; }
    // A small picture of the actor for the sequencer; nothing here.
    virtual void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) {}

    // Where member icons lie within this icon: the members' design coordinates (relative to
    // this actor's position) plus this offset give their places among this icon's children.
    virtual platform::Point memberOffset() const { return platform::Point{0, 0}; }
    // A member's frame is its container's origin moved by the container's memberOffset.
    platform::Point parentOrigin() const override;
    platform::Point getOrigin() const override;

    Actor *getActor() const;
    StageRoduzCore *getStageCore() const;

protected:
    // IconGroup's painting of the children, each member icon in its frame (memberOffset).
    void paintChildren(platform::Canvas &dc, const platform::Rect &clip, bool flag);

    // Sub-menus handed to the window with the last menu built; kept until the next one.
    std::vector<std::unique_ptr<PlatformMenu>> subMenus;
};

// Finds the ActorIcon among the observers of an actor.
class ActorIconGroupFinder : public ObserverVisitor {
public:
    void visit(IObserver *observer) override;
    ActorIcon *found = nullptr;
};

// The stage icon of an actor, or null.
ActorIcon *findActorIconGroup(Actor *actor);

// The scene's name in one line, vertically centred and left aligned in the rectangle, in black
// in the desktop's default interface font (views showing an element without a stage icon).
void drawActorName(Scene *scene, platform::Canvas &dc, const platform::Rect &r);

// Starts the actor's play afresh and advances it to the current time, so that a changed initial
// value shows at once.
void replayToCurrentTime(Actor *actor);

// The initial jitter prompt on its own: 1 when the actor changed, 2 when cancelled.
int editInitialJitter(HvRoduzCore *core, Actor *actor);
