#pragma once
// The drawing surface of one pane, independent of any window: a list of icons in logical
// coordinates and z-order (first painted first, last on top), painting, hit testing, the
// selection, and the mouse and keyboard editing of the icons. The hosting window reaches the
// core through its event operations and paintAll; the core reaches the window only through
// its WindowServices. Feedback while the mouse drags (focus rectangles, the rubber band, a
// page edge) is kept in the core's FeedbackLayer and drawn at the end of each paint.
//
// Every move or resize of the selection by the mouse is one ChangeGroup, recorded at the
// button release.

#include "didavude/FeedbackLayer.h"
#include "didavude/IconManager.h"
#include "platform/Cursor.h"
#include "platform/Geometry.h"
#include "platform/KeyEvent.h"
#include "platform/MouseEvent.h"
#include "trov/Pobject.h"
#include "util/HvVector.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

class DragData;
class HvMenu;
class Icon;
class IconGroup;
class PlatformMenu;
class RoduzObserverRef;
class Subject;
class UpdateData;
class WindowServices;

namespace platform {
class Canvas;
}

// The icon to deselect at the next left release (a CTRL press on a selected icon).
extern Icon *pendingDeselectIcon;
// The page rectangle of a page-edge drag under way.
extern platform::Rect pageDragRect;

class HvRoduzCore : public Pobject {
public:
    static constexpr int16_t classId = 29128;

    // mouseState
    static constexpr uint8_t kMouseIdle = 0;
    static constexpr uint8_t kMousePressed = 1;
    static constexpr uint8_t kMouseTracking = 2;

    // trackMode
    static constexpr uint8_t kTrackNone = 0;
    static constexpr uint8_t kTrackMoveSize = 1;
    static constexpr uint8_t kTrackDragOut = 2;
    static constexpr uint8_t kTrackZoom = 3;
    static constexpr uint8_t kTrackRubberBand = 4;
    static constexpr uint8_t kTrackBackground = 5;
    static constexpr uint8_t kTrackSelectOnly = 8;
    static constexpr uint8_t kTrackPageEdge = 9;

    // Modes of copyOrCut.
    static constexpr int32_t kClipboardCut = 0;
    static constexpr int32_t kClipboardCopy = 1;
    static constexpr int32_t kClipboardDelete = 3;

    // Page-edge bits of pageEdgeAt.
    static constexpr uint8_t kEdgeLeft = 1;
    static constexpr uint8_t kEdgeRight = 2;
    static constexpr uint8_t kEdgeTop = 4;
    static constexpr uint8_t kEdgeBottom = 8;

    // The cursor of each moveSizeId for icons movable on both axes (rows 0-8) and on one axis
    // only (rows 9-17).
    static const platform::CursorSpec moveSizeCursors[18];

    HvRoduzCore();
    // Deletes the context menu and every icon, tells the window to forget the core.
    ~HvRoduzCore() override;
    HvRoduzCore(const HvRoduzCore &) = delete;
    HvRoduzCore &operator=(const HvRoduzCore &) = delete;

    int16_t getClassId() const override { return classId; }
    // Writes the icon list (container).
    void write(ObjOutputStream &out) const override;
    // A roduz is never read back: an internal consistency failure.
    void read(ObjInputStream &in) override;

    // ----- virtual operations -----
    virtual void setBackgroundColor(uint32_t color) { backgroundColor = color; }
    virtual uint32_t getBackgroundColor() const { return backgroundColor; }
    // Background context-menu entries; nonzero when any were added. Base: none.
    virtual int addMenuItems(PlatformMenu &menu, int32_t x, int32_t y) { return 0; }
    virtual int buildContextMenu(HvMenu *menu, int32_t x, int32_t y);
    // Appends the icon on top; with select (on a hosted core) it becomes the only selection.
    virtual bool addIcon(Icon *icon, bool select);
    virtual void detachIcon(Icon *icon);
    // Removes and deletes a top-level or group icon; one held by neither is left alone.
    virtual void removeIcon(Icon *icon);
    virtual void refreshPage();
    virtual void removeAllIcons();
    // Drag to roduz windows: the DragData of the icon, the target's answers and the drop.
    virtual void beginDrag(Icon *icon);
    virtual void drawDragFeedback(DragData *data);
    virtual platform::Size getDragSize(DragData *data) const;
    // The base refuses every drag.
    virtual void dragCanAccept(DragData *data);
    virtual void dragDrop(DragData *data) {}
    virtual void endDrag();
    virtual int undo();
    virtual bool canUndo() const;
    virtual int redo();
    virtual bool canRedo() const;
    virtual void showGridOptions();
    virtual bool hasGrid() const { return gridSize.cx != 0; }
    virtual void justifyCentre() { setSelectedTextJustification(0); }
    virtual void justifyLeft() { setSelectedTextJustification(-1); }
    virtual void justifyRight() { setSelectedTextJustification(1); }
    virtual void moveIconToTop(Icon *icon);
    virtual void moveIconToBottom(Icon *icon);
    virtual void moveSelectionToTop();
    virtual void moveSelectionToBottom();
    virtual void selectAll();
    virtual bool hasIcons() const { return icons && !icons->empty(); }
    virtual void setPageSize(int32_t width, int32_t height, bool refresh);
    // Clipboard: mode 0 cut, 1 copy, 3 delete. Copy and cut put the selected icons' subjects
    // (an icon without one: the icon) on the clipboard; cut and delete then take the selected
    // icons out of the view. Cut removes nothing when the copy failed.
    virtual void copyOrCut(int32_t mode);
    virtual bool enableCopy() const { return !selection.empty(); }
    virtual bool enableDelete() const { return !selection.empty(); }
    // Whether the clipboard holds a block of the roduz format.
    virtual bool enablePaste() const;
    // Adds what the clipboard holds: icons on top, all selected; other objects go to
    // addPastedSubject. A block that is not a sound stream of the format is refused with a
    // message and adds nothing more. The streams own nothing they read: a pasted subject that
    // no call of addPastedSubject took and no pasted icon shows is ended, once.
    virtual void paste();
    // Offered each pasted object that is not an icon (a subject listed twice comes twice);
    // true when the roduz took it and owns it from now on. The base takes nothing.
    virtual bool addPastedSubject(Subject *subject) { return false; }
    virtual void detachSubjectIcons(Subject *subject) {}
    // "HvRoduzCore:" and every top-level icon's dump one level deeper.
    virtual void dump(std::ostream &out, int depth) const;
    virtual void dumpToFile(const std::string &path) const;
    virtual HvMenu *createContextMenu();
    virtual bool trackContextMenu(platform::Point logical, bool rightButton);
    virtual void leftButtonDoubleClick(const platform::MouseEvent &event);
    virtual void leftButtonDown(const platform::MouseEvent &event);
    virtual void leftButtonUp(const platform::MouseEvent &event);
    virtual void mouseMove(const platform::MouseEvent &event);
    virtual void rightButtonDown(const platform::MouseEvent &event);
    virtual void rightButtonUp(const platform::MouseEvent &event);
    // The window lost the mouse capture: the operation under way ends without effect.
    virtual void mouseCaptureLost();
    virtual void windowMoved() {}
    virtual void windowMoving() {}
    // Type 1 is minimised.
    virtual void sizeChanged(int32_t sizeType, platform::Size size);
    virtual void keyPressed(const platform::KeyEvent &event);
    virtual void mdiActivated() {}
    virtual void clipboardDestroyed() {}
    virtual void activated() {}
    virtual void setMouseTarget(Icon *icon) { mouseTarget = icon; }
    virtual void clearMouseTarget() { mouseTarget = nullptr; }
    virtual void backgroundDoubleClick();
    virtual platform::Point getLastMousePoint() const { return downPoint; }
    virtual std::string getName() const { return "Roduz"; }
    virtual int32_t getUnits() const { return 1; }
    virtual bool getSnapToGrid() const { return gridSnap; }
    virtual platform::Size getGridSize() const { return gridSize; }
    virtual void doCommand(int32_t menuId, int32_t x, int32_t y) {}
    virtual void doMenuCommand(HvMenu *menu, int32_t x, int32_t y);
    // The union of r and every top-level icon's rectangle; (0, 0, 100, 20) without icons.
    virtual void computeIconBounds(platform::Rect &r) const;
    virtual platform::Size getExtent() const;
    virtual bool idleAction() { return true; }
    virtual Icon *iconAt(platform::Point point);
    virtual bool canDragBackgroundAt(platform::Point point) { return true; }
    virtual bool isOverlapped(Icon *icon) const;
    virtual bool isInsidePage(platform::Point point) const;
    virtual void setSelectedTextJustification(int32_t justification) {}
    virtual void attachAllIcons();
    virtual void refreshAllIcons();
    virtual void paintAll(platform::Canvas &dc, bool erase, const platform::Rect &clip);
    virtual void paintBackground(platform::Canvas &dc, bool erase, const platform::Rect &clip);
    virtual void drawPageBorder(platform::Canvas &dc);
    virtual void drawGrid(platform::Canvas &dc, platform::Size area);
    virtual void paintIcons(platform::Canvas &dc, bool erase, const platform::Rect &clip);
    // What a window draws over the icons and their handles, under the drag feedback; nothing
    // here.
    virtual void paintOverIcons(platform::Canvas &dc) {}
    // Deletes the list with its icons and stores a new empty owning list.
    virtual void resetIconList(HvVector<Icon *> *&list);
    virtual void setSnapToGrid(bool on) { gridSnap = on; }
    virtual void setGridSize(int32_t x, int32_t y);
    virtual void setMinimumPageSize(int32_t width, int32_t height);
    virtual void observeSubject(Subject *subject);
    // In page mode, places the page and its margins in the client area and sets the canvas's
    // origin accordingly; nothing outside page mode.
    virtual void setViewOrigin(platform::Canvas &dc);
    virtual void initView();
    virtual void updateView();
    virtual void scrollTo(platform::Point point);
    // Load (store false) or store the grid settings; the base load clears the grid.
    virtual void syncGridSettings(bool store);
    virtual void setTitle(const std::string &text) { title = text; }
    virtual void snapToGrid(platform::Point &point) const;
    virtual void sortIcons();
    virtual std::string getTitle() const { return title; }
    virtual void setPageRect(platform::Rect r, bool moveToOrigin);
    // Called when the outermost selection update ends.
    virtual void selectionChanged() {}
    // Kind 1 (the observed subject goes away) deletes the core in the base; cores owned by
    // something else override it.
    virtual void subjectUpdate(UpdateData *data);
    virtual void zoomToFit();
    virtual int messageBox(const std::string &text, const std::string &caption, uint32_t flags);
    virtual void updateWindow();
    virtual void setStockCursor(platform::StockCursor cursor);
    virtual void setMoveSizeCursor(int32_t id, Icon *icon);
    virtual void setCursor(const platform::CursorSpec &cursor);
    virtual void invalidateRect(const platform::Rect &logical, bool erase);
    virtual void invalidateLogicalRect(const platform::Rect &logical, bool withHandles);
    virtual void invalidateAll();
    virtual void setAreaMode(uint8_t mode) { areaMode = mode; }
    virtual uint8_t getAreaMode() const { return areaMode; }
    virtual void backgroundDrag(int32_t dx, int32_t dy) { backgroundDragBy(dx, dy); }
    virtual void backgroundDragBy(int32_t dx, int32_t dy) {}
    // Edge bits of a point near the page's edges (0 outside page mode or over an icon).
    virtual uint8_t pageEdgeAt(platform::Point point);

    // ----- not virtual -----
    Icon *getFirstSelected() const { return selection.empty() ? nullptr : selection.front(); }
    void setShowSelection(bool on);
    bool getShowSelection() const { return showSelection; }
    bool getGridVisible() const { return gridVisible; }
    void setGridVisible(bool on) { gridVisible = on; }
    void cut() { copyOrCut(kClipboardCut); }
    void copy() { copyOrCut(kClipboardCopy); }
    // The Delete command; a roduz whose icons delete their objects with questions of their own
    // replaces it.
    virtual void deleteSelection() { copyOrCut(kClipboardDelete); }
    // A menu entry chosen from the last context menu.
    void contextCommand(int32_t menuId);
    void zoom(const platform::Rect *r) {}

    // Hosting.
    void setWindowServices(WindowServices *services);
    WindowServices *getWindowServices() const { return windowServices; }

    // The handle size: a twelfth of the screen's pixels per inch on each axis.
    static platform::Size handleSizeFor(platform::Size pixelsPerInch);
    platform::Size getHandleSize() const;
    platform::Size getDeviceHandleSize() const { return getHandleSize(); }

    // The modifier keys of the mouse or key event being handled (process-wide: one user
    // interface thread).
    static bool isAltDown() { return (modifierFlags & platform::kKeyAlt) != 0; }
    static uint32_t getModifierFlags() { return modifierFlags; }
    static void setModifierFlags(uint32_t flags) { modifierFlags = flags; }

    // Drops every pointer this core keeps to an icon that is being deleted.
    void forgetIcon(Icon *icon);
    // Drops the process-wide pointers to an icon that is being deleted.
    static void forgetIconEverywhere(Icon *icon);
    bool holdsIcon(const Icon *icon) const;

    uint8_t getMouseState() const { return mouseState; }
    uint8_t getTrackMode() const { return trackMode; }
    Icon *getCurrentIcon() const { return currentIcon; }
    Icon *getMouseTarget() const { return mouseTarget; }
    Icon *getMenuIcon() const { return menuIcon; }
    HvMenu *getContextMenu() const { return contextMenu; }
    DragData *getDragData() const { return dragData; }
    HvVector<Icon *> *getIcons() const { return icons; }
    const platform::Rect &getRubberBand() const { return rubberBand; }
    const platform::Rect &getPageRect() const { return pageRect; }
    bool isPageMode() const { return pageMode; }
    FeedbackLayer &getFeedback() { return feedback; }
    platform::Point getViewOrigin() const { return viewOrigin; }

    // Members the icons and subclasses read and set directly.
    WindowServices *windowServices = nullptr;
    IconManager selection;
    bool scrollable = false;
    bool freeCanvas = true;
    bool selectionFirst = false;
    bool doubleBuffered = false;

protected:
    // The point in logical units and the point relative to an icon's parent group.
    platform::Point toLogical(platform::Point device) const;
    static platform::Point relativeTo(const Icon *icon, platform::Point point);
    // Every selected icon's drag feedback with the given offsets and mode bits.
    void selectionFeedback(platform::Point point, uint32_t keyFlags, platform::Point oldOffset,
                           platform::Point newOffset, int mode);
    void commitMove(platform::Point point, uint32_t keyFlags);
    void dragMove(platform::Point device);
    void dragRelease();
    // Sends one drag message to a target core: canAccept or drop.
    void sendDrag(HvRoduzCore *target, bool drop);
    void deselectPending();
    // Ends the operation under way without effect.
    void cancelTracking();

    uint8_t mouseState = kMouseIdle;
    uint8_t trackMode = kTrackNone;
    bool pageAutoRefresh = false;
    bool pageMode = false;
    int32_t edgeBand = 5;
    int32_t edgeTolerance = 20;
    platform::Size minPageSize{20, 20};
    RoduzObserverRef *observerRef = nullptr;
    uint8_t pageEdgeMask = 0;
    platform::Point downPoint;
    platform::Point lastPoint;
    platform::Size gridSize{25, 25};
    bool gridVisible = false;
    bool gridSnap = false;
    HvMenu *contextMenu = nullptr;
    Icon *currentIcon = nullptr;
    Icon *mouseTarget = nullptr;
    Icon *menuIcon = nullptr;
    std::string title;
    bool showSelection = true;
    uint32_t backgroundColor = 0xFFFFFF;
    platform::Rect pageRect;
    platform::Rect rubberBand;
    uint8_t areaMode = 0;
    HvVector<Icon *> *icons;
    DragData *dragData = nullptr;
    // Device pixel (0, 0) shows this logical point in page mode.
    platform::Point viewOrigin;
    FeedbackLayer feedback;

private:
    static uint32_t modifierFlags;
};
