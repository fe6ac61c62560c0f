#pragma once
// Base of everything a roduz shows and lets the user click, select, move, resize, drag and
// right-click. An icon is a rectangle in its parent's coordinate space (roduz logical units for
// a top-level icon, the parent group's local space for a child) plus virtual operations that
// the roduz calls; the flags word says what the icon allows.
//
// Record (class 29102): left, top, right, bottom (32-bit each); reserved (16-bit unsigned,
// always 0); the roduz (object reference); the parent group (object reference).

#include "platform/Geometry.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <ostream>
#include <string>

class FeedbackLayer;
class HvMenu;
class HvRoduzCore;
class IconGroup;
class IObserver;
class PlatformMenu;
class Subject;

namespace platform {
class Canvas;
}

// Existing icons (diagnostic only).
extern int32_t liveIconCount;
// The handle of the mouse operation under way: 0 move, 1 top-left, 2 top-right, 3 bottom-left,
// 4 bottom-right, 5 top, 6 bottom, 7 left, 8 right. Shared by every roduz and its icons.
extern int32_t moveSizeId;

class Icon : public Pobject {
public:
    static constexpr int16_t classId = 29102;

    // Bits of the flags word.
    static constexpr uint32_t iconSizable = 0x0001;
    static constexpr uint32_t iconCornerHandlesOnly = 0x0002;
    static constexpr uint32_t iconSelectable = 0x0008;
    static constexpr uint32_t iconHasContextMenu = 0x0020;
    static constexpr uint32_t iconHandlesOutside = 0x0040;
    static constexpr uint32_t iconDragSource = 0x0080;
    static constexpr uint32_t iconMovableX = 0x0100;
    static constexpr uint32_t iconMovableY = 0x0200;
    static constexpr uint32_t iconDoubleClickAction = 0x0400;
    static constexpr uint32_t iconClickable = 0x0800;
    static constexpr uint32_t iconCursorUnselected = 0x1000;
    static constexpr uint32_t iconSolidGroup = 0x2000;
    static constexpr uint32_t kDefaultFlags = 0x0F69;
    // An icon is hittable by ordinary hit testing only with one of these.
    static constexpr uint32_t kHittableMask = 0x0BA8;

    // Results of doCommand.
    static constexpr int kCommandNotHandled = 2;
    static constexpr int kCommandChanged = 1;
    static constexpr int kCommandDone = 0;
    static constexpr int kCommandIconGone = -1;
    // rightClickAction's answer when the icon's own menu is to be shown.
    static constexpr int kShowContextMenu = 7;

    // Tracking modes answered by mouseDown.
    static constexpr int kTrackNone = 0;
    static constexpr int kTrackMoveSize = 1;
    static constexpr int kTrackDragOut = 2;
    static constexpr int kTrackSelectOnly = 8;

    // Bits of drawDragFeedback's mode.
    static constexpr int kFeedbackErase = 1;
    static constexpr int kFeedbackDraw = 2;
    static constexpr int kFeedbackCommit = 4;

    // The rectangle (100, 100)-(200, 200).
    Icon(HvRoduzCore *roduz, IconGroup *parent);
    Icon(HvRoduzCore *roduz, const platform::Rect &rect, IconGroup *parent);
    // Initialises only the persistent part.
    explicit Icon(ObjInputStream &in);
    // Takes the icon out of its roduz's selection, and every pointer to it anywhere out of the
    // roduz and the process-wide mouse state.
    ~Icon() override;
    Icon(const Icon &) = delete;
    Icon &operator=(const Icon &) = delete;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // Sets selected false and visible and active true, then reads the record.
    void read(ObjInputStream &in) override;

    bool getSelect() const { return selected; }
    HvRoduzCore *getRoduz() const { return roduz; }

    virtual IconGroup *getParent() const { return parent; }
    // Appends the icon's context-menu entries; nonzero when it appended any. Base: none.
    virtual int addMenuItems(PlatformMenu &menu);
    // Selects the "_default" context, then addMenuItems on the menu's entries.
    virtual bool buildContextMenu(HvMenu *menu);
    // Resizes r by dragging handle 1-8 by (dx, dy); corners keep the aspect ratio.
    virtual void applyHandleDrag(platform::Rect &r, int32_t handle, int32_t dx, int32_t dy) const;
    virtual bool isCopyable() const { return true; }
    virtual bool canDeleteFromView() const { return true; }
    virtual void removingFromView() {}
    virtual void doubleClick(HvRoduzCore *core);
    // Called after the icon left its list and before it is deleted.
    virtual void detached() {}
    virtual int edit(HvRoduzCore *core) { return 0; }
    virtual platform::Rect getRect() const { return rect; }
    virtual std::string getName() const { return className(); }
    // The subject's description, or "" without a subject.
    virtual std::string getDescription() const;
    virtual int32_t getSortKey() const { return 0; }
    virtual void sortChildren() {}
    virtual platform::Rect getSelectionRect() const { return getRect(); }
    virtual int doCommand(HvRoduzCore *core, int32_t commandId) { return kCommandNotHandled; }
    // doCommand with the last menu id the menu's context manager recorded.
    virtual int doMenuCommand(HvRoduzCore *core, HvMenu *menu);
    virtual void contextMenuClosed() {}
    virtual Subject *getSubject() const { return nullptr; }
    virtual void postLoad() {}
    // The selection frame and handles, on the canvas with the parent's origin in force.
    virtual void drawSelection(platform::Canvas &dc);
    // This icon or null; the point is in the parent's coordinates.
    virtual Icon *hitTest(platform::Point point);
    // 1-based handle under the point (parent coordinates), 0 for none.
    virtual int32_t handleAt(int32_t x, int32_t y);
    virtual bool isVisible() const { return visible; }
    virtual bool isActive() const { return visible && active; }
    // Updates the selection for a press and answers the tracking mode.
    virtual int mouseDown(platform::Point point, uint32_t keyFlags);
    virtual int click(platform::Point point, uint32_t keyFlags) { return 0; }
    virtual void refresh() {}
    // Move or resize feedback and its commit; offsets are from the press point. The feedback
    // layer's origin is the parent's origin. Returns 0.
    virtual int drawDragFeedback(FeedbackLayer &feedback, platform::Point point, uint32_t keyFlags,
                                 int32_t oldDx, int32_t oldDy, int32_t newDx, int32_t newDy,
                                 int mode);
    virtual void mouseHover(platform::Point point) {}
    // Zeroes the deltas of the axes the icon cannot move on.
    virtual void constrainMove(int32_t &dx, int32_t &dy) const;
    virtual const char *className() const { return "Icon"; }
    virtual bool isSame(const Icon *other) const { return other == this; }
    // Left to right, then top to bottom.
    virtual bool precedes(const Icon *other) const;
    virtual void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) {}
    virtual void invalidate();
    virtual void adjustInvalidRect(platform::Rect &r) {}
    virtual int rightClickAction(platform::Point point, uint32_t keyFlags);
    virtual void moveTo(int32_t x, int32_t y, bool notify);
    virtual void moveBy(int32_t dx, int32_t dy, bool notify, bool snap);
    // After a move (handle 0) or a resize by a handle.
    virtual void moved(int32_t handle, int32_t dx, int32_t dy) {}
    // Only the roduz's selection calls it; returns the previous state.
    virtual bool setSelect(bool on);
    virtual Icon *selectIfInRect(const platform::Rect &r);
    virtual void selectOnly(bool on);
    virtual uint32_t getFlags() const { return kDefaultFlags; }
    virtual void setCursorAt(platform::Point point);
    virtual void setRoduz(HvRoduzCore *core) { roduz = core; }
    // Sets the parent and takes its roduz.
    virtual void setParent(IconGroup *group);
    virtual void setSize(int32_t width, int32_t height);
    virtual void setPosition(int32_t x, int32_t y, bool notify);
    virtual void setVisible(bool on);
    virtual void setActive(bool on) { active = on; }
    virtual uint16_t setContentsShown(uint16_t value);
    virtual void dump(std::ostream &out, int level) const;
    virtual std::string indentString(int level) const;
    // The eight handle rectangles in the parent's coordinates; empty ones are (0, 0, 0, 0).
    virtual void getHandleRects(platform::Rect out[8]) const;

    uint16_t getContentsShown() const { return contentsShown; }
    // Whether the icon's parent group, or for a top-level icon its roduz, holds it.
    bool isHeldByOwner() const;
    // The parent group's origin in roduz coordinates; (0, 0) for a top-level icon. A group
    // whose children lie in more than one frame answers for each child.
    virtual platform::Point parentOrigin() const;
    // The rectangle in roduz coordinates.
    platform::Rect roduzRect() const;

protected:
    // The logical handle size of the icon's roduz.
    platform::Size handleSize() const;
    // For icons that follow a subject. Its going away removes the icon through its parent or
    // its roduz; an icon no list holds cannot be deleted, so it lets go of the subject instead.
    void followSubjectAway(IObserver *observer, Subject *&subject);
    // Its locking repaints the icon and takes it out of the selection.
    void followSubjectLocked();

    platform::Rect rect{100, 100, 200, 200};
    uint16_t reserved = 0;
    HvRoduzCore *roduz = nullptr;
    IconGroup *parent = nullptr;
    uint16_t contentsShown = 1;
    bool visible = true;
    bool active = true;
    bool selected = false;

private:
    bool counted = false;
};
