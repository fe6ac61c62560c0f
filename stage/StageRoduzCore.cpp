/*
 * Runs the stage of the current scene. rebuildIcons observes the scene the production manager
 * names and makes an icon for each of its layers, and subjectUpdate keeps those icons in step with
 * the scene's and actors' notices. Painting runs any pending replay first, then draws the icons in
 * two passes under the page grid. The margins, extent and view origin are computed together, so
 * the page is centred or kept in place as the extent changes. The edit commands (reorder, group,
 * ungroup, delete, cut, copy, paste, undo) work on the shared selection and, when they change what
 * runs, end with a replay to the current time.
 */
#include "stage/StageRoduzCore.h"

#include "didavude/RoduzObserverRef.h"
#include "didavude/WindowServices.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/ModelRect.h"
#include "document/menus/MenuActor.h"
#include "document/paths/PathScript.h"
#include "document/paths/PathSteps.h"
#include "document/production/CopiedActorFile.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/ModelVisitor.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "stage/ActorGroupIcon.h"
#include "stage/ActorIcon.h"
#include "stage/ActorIconFactory.h"
#include "stage/LayerIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/SequencerView.h"
#include "stage/StageProductionManager.h"
#include "stage/StageSettings.h"
#include "stage/StartPointIcon.h"
#include "stage/WaypointIcon.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <memory>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// Sets a byte for the length of a scope, also when a paint throws.
class FlagScope {
public:
    // Saves the old value before writing the new one, and the destructor writes it back, so nested
    // scopes unwind in reverse order.
    FlagScope(uint8_t &flag, uint8_t value) : flag(flag), saved(flag) { flag = value; }
    ~FlagScope() { flag = saved; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    uint8_t &flag;
    uint8_t saved;
};

const char *const kCantGroupCaption = "Can't group";
const char *const kNoActorsText = "No actors selected";
const char *const kGroupWholeCaption = "Select whole actors";
const char *const kGroupWholeText =
    "You can only perform a group operation on one or more whole actors - not on their "
    "individual waypoints.\nEven though you might have some whole actors selected a waypoint "
    "icon may also be selected - shown with squares at each corner - deselect by clicking on "
    "empty space and try again.\nSelect a whole actor by holding down CONTROL and clicking on "
    "one of its waypoints.\nUSEFUL TIP - Selecting multiple actors:\nYou can select multiple "
    "actors by holding down SHIFT + CONTROL and clicking on actors.\n";
const char *const kGroupLayersCaption = "Actors selected from different layers";
const char *const kGroupLayersText =
    "For actors to be grouped they must all belong to the same layer.\n\nPlease try again "
    "selecting only actors that belong to the same layer.";
const char *const kUngroupOneCaption = "Invalid selection for Ungroup operation";
const char *const kUngroupOneText = "You must have one group selected";
const char *const kUngroupGroupCaption = "Selection is not a group";
const char *const kUngroupGroupText = "You must have a group selected";
const char *const kDeleteOneCaption = "Only one object at a time can be deleted";
const char *const kDeleteOneText =
    "Please select one actor or waypoint to delete. To select an entire actor hold down "
    "control and click on the actor.";
const char *const kCopyWholeCaption = "Select whole actor";
const char *const kCopyWholeText =
    "You can only perform a cut or copy operation on a whole actor - not on its individual "
    "waypoints.\nSelect a whole actor by holding down SHIFT and clicking on one of its "
    "waypoints.\nUSEFUL TIP - Selecting multiple actors:\nYou can select multiple whole actors by "
    "holding down SHIFT + CONTROL and clicking on actors or\nby dragging a rectangle around all "
    "of the actors (including all waypoints) that you want selected.\n";
const char *const kCopyLayerCaption = "Select actors from the same layer";
const char *const kCopyLayerText =
    "In a copy or paste operation the selected actors must all belong to the same layer.\nPlease "
    "ensure that all of the selected objects belong to the same layer and try again.\n";
const char *const kCopyFailedText =
    "The actors could not be written to the copy file; nothing was changed.";
const char *const kClipboardErrorCaption = "Clipboard error";
const char *const kClipboardEmptyText = "Clipboard empty";
const char *const kClipboardFormatText = "Data in clipboard is of a different format";
const char *const kPasteFailedCaption = "Paste failed reading clipboard data";
const char *const kMenuDescriptionsCaption = "Menu items need to display their descriptions";
const char *const kMenuDescriptionsText =
    "You have pasted a menu with items that display descriptions in a multi line text actor but "
    "you did not select the multi line text actor during the copy operation.\n\nAfter closing "
    "this message box, edit the Menu actor's properties by right clicking on it, then choose "
    "properties and then press Ok.\nThis will create a new multi line text actor to display "
    "menu item descriptions.";

// The actor icon that a selected icon stands for: itself, or the actor icon of a path point.
ActorIcon *actorIconOf(Icon *icon) {
    // Any other icon hands back its parent when that parent is an actor icon, as a path point does
    // under its actor. A null icon, or any other parent, gives null.
    if (auto *actorIcon = dynamic_cast<ActorIcon *>(icon))
        return actorIcon;
    return icon ? dynamic_cast<ActorIcon *>(icon->getParent()) : nullptr;
}

} // namespace

// Observes nothing until rebuildIcons gives it a scene. When a stage manager is registered, this
// core becomes its stage core by assignment alone, so a core that the manager held before is not
// deleted here.
StageRoduzCore::StageRoduzCore() {
    scrollable = true;
    pageMode = true;
    doubleBuffered = true;
    selectionFirst = true;
    backgroundColor = 0;
    observerRef = new RoduzObserverRef(this, nullptr);
    if (StageProductionManager *manager = getStageProductionManager()) {
        manager->stageRoduzCore = this;
        productionManager = manager;
    }
}

StageRoduzCore::~StageRoduzCore() {
    // Clears the manager's pointer only while it still names this core, so a core registered after
    // this one stays registered.
    if (productionManager && productionManager->stageRoduzCore == this)
        productionManager->stageRoduzCore = nullptr;
}

// Record: the roduz record; actorPass (bool).
void StageRoduzCore::write(ObjOutputStream &out) const {
    HvRoduzCore::write(out);
    // Written as a bool; read maps it back to 1 or 0.
    out << (actorPass != 0);
}

void StageRoduzCore::read(ObjInputStream &in) {
    HvRoduzCore::read(in);
    bool pass = false;
    in >> pass;
    actorPass = pass ? 1 : 0;
}

platform::FontSpec StageRoduzCore::decorationFont() {
    // A new spec on each call; paintIcons turns it into a cached font only once.
    platform::FontSpec font;
    font.height = -10;
    font.weight = 400;
    font.faceName = "Arial";
    return font;
}

Scene *StageRoduzCore::getObservedScene() const {
    // Null both when there is no observer and when the observed subject is not a scene.
    return observerRef ? dynamic_cast<Scene *>(observerRef->getSubject()) : nullptr;
}

// ----- page, extent and view origin -----

void StageRoduzCore::margins(int32_t &mx, int32_t &my) const {
    // Without page mode the page is an empty rectangle and no margin is added, so only the icons'
    // overhang counts.
    const Rect page = pageMode ? pageRect : Rect{};
    Rect bounds = page;
    computeIconBounds(bounds);
    const int32_t margin = pageMode ? kPageMargin : 0;
    // The margin grows by the larger overhang, past the page's right edge or left of the logical
    // origin. Example: page 0..640 with icons from -20 to 700 gives kPageMargin + max(0, 60, 20),
    // that is kPageMargin + 60 on each side.
    mx = margin + std::max({0, bounds.right - page.right, -bounds.left});
    my = margin + std::max({0, bounds.bottom - page.bottom, -bounds.top});
}

Size StageRoduzCore::getExtent() const {
    int32_t mx = 0, my = 0;
    margins(mx, my);
    // The page with the margin on both sides: a 640 by 480 page with margins 80 and 60 gives 800
    // by 600.
    return Size{pageRect.width() + 2 * mx, pageRect.height() + 2 * my};
}

Point StageRoduzCore::originFor(Size client) const {
    int32_t mx = 0, my = 0;
    margins(mx, my);
    const Rect p{pageRect.left - mx, pageRect.top - my, pageRect.right + mx, pageRect.bottom + my};
    // A client narrower than the padded page puts the padded page's left edge at the window's
    // left; a wider one centres it. Example: page 0..640, mx 80, client 1000: the padded width is
    // 800, so ox = (1000 - 800) / 2 + 80 = 180, and the page's left edge sits 180 pixels in.
    const int32_t ox = client.cx < p.width() ? -p.left : (client.cx - p.width()) / 2 + mx;
    const int32_t oy = client.cy < p.height() ? -p.top : (client.cy - p.height()) / 2 + my;
    return Point{ox, oy};
}

void StageRoduzCore::setViewOrigin(platform::Canvas &dc) {
    const Point o = originFor(windowServices ? windowServices->clientSize() : Size{});
    // viewOrigin keeps the logical point shown at the window's corner, which is the negation of
    // the device origin. After this call the page counts as shown.
    viewOrigin = Point{-o.x, -o.y};
    dc.setOrigin(o);
    pageNotYetShown = false;
}

void StageRoduzCore::updateView() {
    if (!windowServices || !windowServices->hasScroller())
        return;
    const Size extent = getExtent();
    // The page is held in place only when an earlier extent was recorded and the new one differs.
    // The first call only records the extent.
    const bool keepPage = shownExtent.cx > 0 && shownExtent.cy > 0 && extent != shownExtent;
    // Where the window shows the page now, by the mapping of its last paint.
    const Point corner = windowServices->deviceToLogical(Point{0, 0});
    // The page's corner relative to the window's corner, in logical units, taken before the base
    // update runs.
    const Point pageShown{pageRect.left - corner.x, pageRect.top - corner.y};
    HvRoduzCore::updateView();
    shownExtent = extent;
    if (pageNotYetShown) {
        // The scene's page was never drawn: it is centred for the new extent or client size,
        // not kept where a stale mapping says it was (nor left where the toolkit put the
        // view when the window was first laid out).
        windowServices->centreView();
        invalidateAll();
        return;
    }
    if (!keepPage)
        return;
    // Scrolls by the difference between the new origin and the corner position measured above, so
    // the page keeps its place in the window. Example: new origin x 180, page left 0, page shown
    // 50 in from the corner: the scroll position x is 130.
    const Point o = originFor(windowServices->clientSize());
    windowServices->scrollTo(
        Point{o.x + pageRect.left - pageShown.x, o.y + pageRect.top - pageShown.y});
    invalidateAll();
}

void StageRoduzCore::setPageRect(Rect r, bool moveToOrigin) {
    HvRoduzCore::setPageRect(r, moveToOrigin);
    // The production's size follows the page's, narrowed to 16 bits, once the base has set
    // pageRect.
    if (productionManager)
        productionManager->setProductionSize(int16_t(pageRect.width()), int16_t(pageRect.height()));
}

uint8_t StageRoduzCore::pageEdgeAt(Point point) {
    Production *production = productionManager ? productionManager->getProduction() : nullptr;
    // A locked production size answers 0 instead of the base's hit test, so no page edge is
    // reported.
    if (production && production->isSizeLocked())
        return 0;
    return HvRoduzCore::pageEdgeAt(point);
}

// ----- painting -----

void StageRoduzCore::paintAll(platform::Canvas &dc, bool erase, const Rect &clip) {
    // The pending replay runs before the base paint, so the icons are drawn in the state it
    // leaves.
    if (productionManager)
        productionManager->replayIfPending();
    HvRoduzCore::paintAll(dc, erase, clip);
}

void StageRoduzCore::paintIcons(platform::Canvas &dc, bool erase, const Rect &clip) {
    {
        // The first pass runs with actorPass set to 1. The scope puts the old value back even when
        // the paint throws.
        FlagScope pass(actorPass, 1);
        HvRoduzCore::paintIcons(dc, erase, clip);
    }
    ProductionManager *manager = getProductionManager();
    // With outlines hidden, the second pass is skipped entirely.
    if (manager && manager->outlinesHidden())
        return;
    // Opened once: fonts stay valid for the life of the process.
    static const std::shared_ptr<const platform::Font> font =
        platform::Font::cached(decorationFont());
    // The second pass runs with actorPass back at its saved value, black text and the decoration
    // font. Both the colour and the font are restored afterwards.
    const uint32_t savedText = dc.setTextColor(0);
    const platform::Font *savedFont = selectedFont;
    selectedFont = font.get();
    try {
        HvRoduzCore::paintIcons(dc, erase, clip);
    } catch (...) {
        selectedFont = savedFont;
        dc.setTextColor(savedText);
        throw;
    }
    selectedFont = savedFont;
    dc.setTextColor(savedText);
}

void StageRoduzCore::paintOverIcons(platform::Canvas &dc) {
    // The page is the production's rectangle, its corner at the logical origin.
    drawGrid(dc, Size{pageRect.width(), pageRect.height()});
}

// ----- the current scene -----

void StageRoduzCore::refreshWaypointIcons() {
    if (!getIcons())
        return;
    // Recorded before the markers are rebuilt, so that a waypoint selection can be found again by
    // its actor and script.
    int32_t kind = 0;
    DesignElement *element = nullptr;
    AbstractScript *script = nullptr;
    selectionKind(kind, element, script);
    // The top-level icons are the layers' icons; a composite icon walks its members itself.
    std::vector<Icon *> top(getIcons()->begin(), getIcons()->end());
    for (Icon *icon : top) {
        if (auto *actorIcon = dynamic_cast<ActorIcon *>(icon)) {
            actorIcon->removeWaypointIcons();
            actorIcon->createWaypointIcons();
        }
    }
    // A selected waypoint went with its icon; its new icon, if its step still shows, takes its
    // place.
    if (kind == 3)
        selectElement(kind, element, script);
}

void StageRoduzCore::rebuildIcons() {
    // The changed flag is saved first and put back at the end. A rebuild alone therefore does not
    // leave the design marked as edited, even though the scene's change notice runs.
    const bool saved = getSubjectChangedFlag();
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    // Observation moves to the current scene before the old icons go. With no current scene the
    // stage ends empty and observes nothing.
    observeSubject(scene);
    removeAllIcons();
    if (!scene)
        return;
    // Each top-level child of the scene gets an icon. A null icon from the factory is skipped.
    std::vector<Actor *> layers(scene->getChildren().begin(), scene->getChildren().end());
    for (Actor *element : layers) {
        if (Icon *icon = createActorIcon(this, element, true))
            addIcon(icon, true);
    }
    // The scene's change notice goes out only once the icons are in place.
    scene->changed();
    setSubjectChangedFlag(saved);
    if (windowServices) {
        windowServices->centreView();
        // Set after centring, so the next updateView centres the page again instead of keeping a
        // mapping from the previous scene.
        pageNotYetShown = true;
    }
}

void StageRoduzCore::subjectUpdate(UpdateData *data) {
    Subject *subject = data->getSubject();
    const int kind = data->getKind();
    Scene *scene = getObservedScene();
    // Only the observed scene's own notices are handled in this branch. Any other subject matters
    // only when it is an actor.
    if (scene && subject == scene) {
        if (kind == UpdateData::kGoingAway) {
            // The stage outlives its scenes: it only stops observing.
            observeSubject(nullptr);
        } else if (kind == UpdateData::kChanged) {
            // A change of the scene sets the background, resets the sequencer's time display and
            // script view, and retitles the window.
            setBackgroundColor(scene->getBackgroundColor());
            if (SequencerView *sequencer =
                    productionManager ? productionManager->getSequencerView() : nullptr) {
                sequencer->showTime(-10000);
                sequencer->resetScriptView();
            }
            if (windowServices) {
                windowServices->setCaption(scene->getSceneName());
                invalidateAll();
            }
        }
        return;
    }
    auto *actor = dynamic_cast<Actor *>(subject);
    if (!actor)
        return;
    if (kind == UpdateData::kMemberRemoving) {
        // Walked from the end because removing an icon shrinks the list. The index is checked
        // again, since a deselection or removal may shrink the list by more than one.
        for (size_t i = icons ? icons->size() : 0; i-- > 0;) {
            if (!icons || i >= icons->size())
                continue;
            auto *icon = dynamic_cast<ActorIcon *>((*icons)[i]);
            if (icon && icon->getSubject() == subject) {
                // The selection is emptied before the icon goes, so it never holds the removed
                // icon. Only top-level icons are matched here.
                selection.deselectAll();
                removeIcon(icon);
                invalidateAll();
            }
        }
    } else if (kind == UpdateData::kMemberAdded) {
        // A new member's icon is added, then sortIcons runs on the whole list.
        if (Icon *icon = createActorIcon(this, actor, true)) {
            addIcon(icon, true);
            sortIcons();
        }
    }
}

// ----- the empty stage's menu -----

int StageRoduzCore::addMenuItems(PlatformMenu &menu, int32_t, int32_t) {
    // Returns 1 after adding the items. Of these ids, doCommand below acts only on the stage
    // manager and centre items; the others do nothing in this class.
    menu.append("Move Stage to Center", kCentreStageId);
    menu.append("Stage Manager...", kStageManagerId);
    menu.append("Grid options...", kGridOptionsId);
    menu.appendSeparator();
    menu.append("Production properties...", kProductionPropertiesId);
    menu.append("Scene properties...", kScenePropertiesId);
    menu.appendSeparator();
    menu.append("New text actor", kNewTextId);
    menu.append("New multiline text Actor", kNewMultiLineTextId);
    menu.append("New rectangle actor", kNewRectangleId);
    menu.append("New ellipse/arc actor", kNewEllipseId);
    menu.append("New vertical line actor", kNewVerticalLineId);
    menu.append("New horizontal line actor", kNewHorizontalLineId);
    menu.append("New audio actor", kNewAudioId);
    menu.append("New image actor", kNewImageId);
    menu.append("New image cycler actor", kNewImageCyclerId);
    return 1;
}

void StageRoduzCore::doCommand(int32_t menuId, int32_t, int32_t) {
    if (menuId == kStageManagerId) {
        // Needs a registered sequencer pane; without one the command does nothing.
        if (SequencerView *sequencer =
                productionManager ? productionManager->getSequencerView() : nullptr)
            sequencer->openStageManager();
    } else if (menuId == kCentreStageId) {
        if (windowServices)
            windowServices->centreView();
    }
}

// ----- grid settings -----

void StageRoduzCore::syncGridSettings(bool store) {
    StageSettings *settings = stageSettings();
    // When store is true, the three values are written, with the grid's horizontal size standing
    // for both directions. Without settings, nothing is written.
    if (store) {
        if (!settings)
            return;
        settings->writeInt(kGridSection, "size", getGridSize().cx);
        settings->writeInt(kGridSection, "snap", getSnapToGrid() ? 1 : 0);
        settings->writeInt(kGridSection, "visible", getGridVisible() ? 1 : 0);
        return;
    }
    // Loading starts from the defaults (the default size, with snap and visible on) and lets the
    // settings overwrite them.
    int32_t size = kDefaultGridSize, snap = 1, visible = 1;
    if (settings) {
        settings->readInt(kGridSection, "size", size);
        settings->readInt(kGridSection, "snap", snap);
        settings->readInt(kGridSection, "visible", visible);
    }
    // A negative step would never end the grid's dot loop; 0 means no grid.
    if (size < 0 || size > kMaxGridSize)
        size = kDefaultGridSize;
    // The one size is used in both directions. Example: a stored -4, or a value above
    // kMaxGridSize, becomes kDefaultGridSize, while 0 is kept.
    setGridSize(size, size);
    setSnapToGrid(snap != 0);
    setGridVisible(visible != 0);
}

// ----- drawing order -----

int32_t StageRoduzCore::reorderSelected(int32_t step) {
    // Works on the first selected icon, or on the actor of a selected path point. Returns -1 when
    // there is none, or when the actor cannot be found in its container.
    ActorIcon *icon = actorIconOf(getFirstSelected());
    if (!icon)
        return -1;
    Actor *actor = icon->getActor();
    ActorContainer *container = actor ? actor->getContainer() : nullptr;
    IconGroup *parent = icon->getParent();
    uint32_t at = 0;
    if (!container || !parent || !parent->getChildIcons() || !container->containsActor(actor, &at))
        return -1;
    const int32_t index = int32_t(at);
    const int32_t count = int32_t(container->getChildCount());
    // kToFront and kToBack stand for the last and the first index; any other step is relative.
    // Example: index 2 of 5 with step 1 gives 3, while step 1 at index 4 gives 5, which is
    // returned without a move.
    int32_t target = index + step;
    if (step == kToFront)
        target = count - 1;
    else if (step == kToBack)
        target = 0;
    // The target is returned even when it is out of range or equal to the current index and
    // nothing moves.
    const int32_t result = target;
    if (target < 0 || target >= count || target == index)
        return result;
    container->moveChild(actor, uint32_t(target));
    HvVector<Icon *> *list = parent->getChildIcons();
    // The icon moves to the same index in its parent's list, clamped to the list's end, so the
    // icons keep the container's order.
    if (list->remove(icon))
        list->insert(std::min<size_t>(size_t(target), list->size()), icon);
    // Only a real move marks the design as changed.
    setSubjectChangedFlag(true);
    icon->invalidate();
    return result;
}

void StageRoduzCore::bringToFront() { reorderSelected(kToFront); }

void StageRoduzCore::sendToBack() { reorderSelected(kToBack); }

int32_t StageRoduzCore::bringForward() { return reorderSelected(1); }

int32_t StageRoduzCore::sendBackward() { return reorderSelected(-1); }

// ----- reporting and restoring the selection -----

void StageRoduzCore::selectionKind(int32_t &kind, DesignElement *&element,
                                   AbstractScript *&script) {
    // Kinds: 0 nothing selected, 1 a whole actor, 2 a start point with its path actor, 3 a
    // waypoint with its path actor and script, 4 several icons with no element.
    if (selection.empty()) {
        kind = 0;
        element = nullptr;
        script = nullptr;
        return;
    }
    if (selection.size() > 1) {
        kind = 4;
        element = nullptr;
        script = nullptr;
        return;
    }
    Icon *icon = selection.front();
    if (auto *actorIcon = dynamic_cast<ActorIcon *>(icon)) {
        kind = 1;
        element = actorIcon->getActor();
        script = nullptr;
    } else if (auto *start = dynamic_cast<StartPointIcon *>(icon)) {
        kind = 2;
        element = start->getPathActor();
        script = nullptr;
    } else if (auto *waypoint = dynamic_cast<WaypointIcon *>(icon)) {
        kind = 3;
        element = waypoint->getPathActor();
        script = waypoint->getScript();
    }
}

bool StageRoduzCore::selectElement(int32_t kind, DesignElement *element, AbstractScript *key) {
    // Nothing to restore counts as success. A multiple selection cannot be restored and answers
    // false.
    if (kind == 0)
        return true;
    if (kind == 4)
        return false;
    selection.deselectAll();
    if (findAndSelect(icons, kind, element, key))
        return true;
    // An element not found on the stage still counts as restored when it is a scene.
    return dynamic_cast<Scene *>(element) != nullptr;
}

bool StageRoduzCore::findAndSelect(HvVector<Icon *> *list, int32_t kind, DesignElement *element,
                                   AbstractScript *key) {
    // Searches depth first: a layer icon's children are searched before the icons that follow it.
    // The first actor icon whose subject is the element ends the search at that level.
    if (!list || !element)
        return false;
    ActorIcon *found = nullptr;
    for (Icon *icon : *list) {
        if (auto *layer = dynamic_cast<LayerIcon *>(icon)) {
            if (findAndSelect(layer->getChildIcons(), kind, element, key))
                return true;
            continue;
        }
        auto *actorIcon = dynamic_cast<ActorIcon *>(icon);
        if (actorIcon && actorIcon->getSubject() == element) {
            found = actorIcon;
            break;
        }
    }
    if (!found)
        return false;
    if (kind == 1) {
        selection.setSelection(found, true);
        return true;
    }
    // Kinds 2 and 3 look among the found actor icon's children, for its first start point icon or
    // the waypoint icon with the same script. If none matches, the answer is false, and no other
    // icon is tried.
    if ((kind != 2 && kind != 3) || !found->getChildIcons())
        return false;
    for (Icon *child : *found->getChildIcons()) {
        if (kind == 2 && dynamic_cast<StartPointIcon *>(child)) {
            selection.setSelection(child, true);
            return true;
        }
        auto *waypoint = dynamic_cast<WaypointIcon *>(child);
        if (kind == 3 && waypoint && waypoint->getScript() == key) {
            selection.setSelection(child, true);
            return true;
        }
    }
    return false;
}

// ----- undo -----

namespace {

void replayToCurrentTime() {
    // Does nothing when no production manager is registered.
    if (ProductionManager *manager = getProductionManager())
        manager->replayToCurrentTime();
}

} // namespace

int StageRoduzCore::undo() {
    const int result = HvRoduzCore::undo();
    // The undone change may alter what runs, so the scene is played up to the current time before
    // the repaint. The base's result is passed on unchanged; redo follows the same steps.
    replayToCurrentTime();
    invalidateAll();
    return result;
}

int StageRoduzCore::redo() {
    const int result = HvRoduzCore::redo();
    replayToCurrentTime();
    invalidateAll();
    return result;
}

// ----- grouping -----

bool StageRoduzCore::enableGroup() const { return !selection.empty(); }

void StageRoduzCore::groupSelection() {
    // Needs one or more whole actor icons with the same parent. Each failed check shows its
    // message and changes nothing.
    if (selection.empty()) {
        messageBox(kNoActorsText, kCantGroupCaption, messagebox::kOk);
        return;
    }
    IconGroup *parent = nullptr;
    for (size_t i = 0; i < selection.size(); ++i) {
        Icon *icon = selection[i];
        if (!dynamic_cast<ActorIcon *>(icon)) {
            messageBox(kGroupWholeText, kGroupWholeCaption, messagebox::kTaskModal);
            return;
        }
        // Each icon is compared with the parent of the icon before it, and any difference stops
        // the operation.
        if (i > 0 && icon->getParent() != parent) {
            messageBox(kGroupLayersText, kGroupLayersCaption, messagebox::kTaskModal);
            return;
        }
        parent = icon->getParent();
    }
    auto *layerIcon = dynamic_cast<LayerIcon *>(parent);
    auto *layer = layerIcon ? dynamic_cast<Layer *>(layerIcon->getActor()) : nullptr;
    // The common parent must be the icon of a layer; otherwise nothing happens, and no message is
    // shown.
    if (!layer || !layerIcon->getChildIcons())
        return;
    // In the layer's drawing order, back to front, whatever the order of selection.
    std::vector<Actor *> actors;
    for (Icon *child : *layerIcon->getChildIcons()) {
        auto *actorIcon = dynamic_cast<ActorIcon *>(child);
        // Only selected actor icons whose actor's container is this layer are taken, each one
        // once.
        Actor *actor = actorIcon && child->getSelect() ? actorIcon->getActor() : nullptr;
        if (actor && actor->getContainer() == layer &&
            std::find(actors.begin(), actors.end(), actor) == actors.end())
            actors.push_back(actor);
    }
    if (actors.empty())
        return;

    ModelRect bounds;
    bool first = true;
    for (Actor *actor : actors) {
        const ModelRect r = actor->getBounds(false);
        // A running rectangle with no width or height is replaced by the next one instead of being
        // merged. Example: (10,20,50,60) and (40,5,90,30) give (10,5,90,60), so the group sits at
        // (10,5) with a size of 80 by 55.
        if (first || bounds.width() == 0 || bounds.height() == 0) {
            bounds = r;
            first = false;
            continue;
        }
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    const int32_t left = bounds.left;
    const int32_t top = bounds.top;
    // The path steps are gathered before any member moves, so they can be shifted along with it.
    const std::vector<PathScript *> paths = pathStepsOf(actors);

    auto *group = new ActorGroup();
    group->setPosition(left, top, Actor::kSetQuietly);
    group->setSize(bounds.width(), bounds.height(), Actor::kSetQuietly);
    // Bounds updates are held while the members go in, and released once all of them are in.
    group->holdBoundsUpdate(true);
    for (Actor *actor : actors) {
        int16_t x = 0, y = 0;
        actor->getPosition(x, y);
        // Moved, not removed: the scripts that aim at the actor keep it as their target.
        layer->takeOutChild(actor);
        // Members become relative to the group's corner. In the example above, a member at (40,5)
        // ends at (30,0), and its path steps move by the same amount.
        actor->setPosition(x - left, y - top, Actor::kSetQuietly);
        shiftPathSteps(paths, actor, -left, -top);
        actor->resetPlayState();
        group->appendChild(actor);
    }
    group->holdBoundsUpdate(false);
    // Appended last, so the group comes last in the layer's back-to-front drawing order.
    layer->appendChild(group);
    // Earlier moves and resizes of the members were recorded in the layer's coordinates.
    ChangeManager::dropHistory();
    // The members' paths run in the group now: the scene plays again and the markers are made
    // anew, as the saved design shows them.
    replayEditedScene();
    setSubjectChangedFlag(true);
    invalidateAll();
}

void StageRoduzCore::ungroupSelection() {
    // Needs exactly one selected icon, and it must be a group's icon. The group icon's own ungroup
    // command does the work.
    if (selection.size() != 1) {
        messageBox(kUngroupOneText, kUngroupOneCaption, messagebox::kOk);
        return;
    }
    auto *icon = dynamic_cast<ActorGroupIcon *>(selection.front());
    if (!icon) {
        messageBox(kUngroupGroupText, kUngroupGroupCaption, messagebox::kOk);
        return;
    }
    icon->doCommand(this, CompositeActorIcon::kUngroupId);
}

// ----- deleting -----

void StageRoduzCore::deleteSelection() {
    // Needs exactly one icon. A waypoint icon deletes its waypoint; any other icon runs the actor
    // delete command.
    if (selection.size() != 1) {
        messageBox(kDeleteOneText, kDeleteOneCaption, messagebox::kOk);
        return;
    }
    Icon *icon = selection.front();
    const int32_t command = dynamic_cast<WaypointIcon *>(icon) ? PathPointIcon::kDeleteWaypointId
                                                               : ActorIcon::kDeleteActorId;
    // The icon may be gone when the command returns.
    icon->doCommand(this, command);
}

// ----- the copy file -----

std::string StageRoduzCore::copyFile() const {
    // An empty copyFilePath falls back to the copy file's default path.
    return copyFilePath.empty() ? CopiedActorFile::defaultPath() : copyFilePath;
}

bool StageRoduzCore::copySelection(bool cut) {
    // Returns false when nothing copyable is selected, when any selected icon is not a whole
    // actor, when the actors come from different layers, or when the first icon's parent is not a
    // layer icon.
    if (!selection.anySelectedCopyable())
        return false;
    LayerIcon *layerIcon = nullptr;
    bool first = true;
    for (Icon *icon : selection) {
        if (!dynamic_cast<ActorIcon *>(icon)) {
            messageBox(kCopyWholeText, kCopyWholeCaption, messagebox::kTaskModal);
            return false;
        }
    }
    for (Icon *icon : selection) {
        auto *parentLayer = dynamic_cast<LayerIcon *>(icon->getParent());
        if (!first && layerIcon && parentLayer != layerIcon) {
            messageBox(kCopyLayerText, kCopyLayerCaption, messagebox::kTaskModal);
            return false;
        }
        layerIcon = parentLayer;
        first = false;
    }
    if (!layerIcon || !layerIcon->getChildIcons())
        return false;
    // In drawing order, whatever the order of selection.
    std::vector<Actor *> actors;
    // Walks the layer's children, so the actors are written back to front. A selected child that
    // is not an actor stops the walk with an error box, and the actors gathered so far are kept.
    for (Icon *child : *layerIcon->getChildIcons()) {
        if (!child->getSelect())
            continue;
        auto *actorIcon = dynamic_cast<ActorIcon *>(child);
        if (!actorIcon) {
            messageBox("Non actor group", "Application error", messagebox::kOk);
            break;
        }
        if (std::find(actors.begin(), actors.end(), actorIcon->getActor()) == actors.end())
            actors.push_back(actorIcon->getActor());
    }
    if (actors.empty())
        return false;
    // The extent before a cut, so the view is updated only when removing the actors changed it.
    const platform::Size before = getExtent();
    // A cut deletes nothing unless the file was written and closed without error.
    if (!CopiedActorFile::copy(actors, cut, copyFile())) {
        messageBox(kCopyFailedText, "Kivo", messagebox::kIconStop);
        return false;
    }
    if (cut) {
        if (getExtent() != before)
            updateView();
        invalidateAll();
    }
    return true;
}

void StageRoduzCore::pasteActors(Layer *layer) {
    CopiedActorFile::ReadResult read = CopiedActorFile::read(copyFile());
    // Each unusable read ends with its own message and changes nothing.
    switch (read.status) {
    case CopiedActorFile::ReadStatus::Unusable:
        messageBox(kClipboardEmptyText, kClipboardErrorCaption, messagebox::kIconStop);
        return;
    case CopiedActorFile::ReadStatus::OtherVersion:
        messageBox(kClipboardFormatText, kClipboardErrorCaption, messagebox::kIconStop);
        return;
    case CopiedActorFile::ReadStatus::Damaged:
        messageBox(read.error, kPasteFailedCaption, messagebox::kOk);
        return;
    case CopiedActorFile::ReadStatus::Read:
        break;
    }
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    // The given layer wins. Otherwise the current layer is used, and only when a scene is current.
    Layer *target = layer ? layer : (scene ? manager->getCurrentLayer() : nullptr);
    if (!scene || !target) {
        // Nowhere to put them: the copies end here rather than live on unowned.
        for (Actor *actor : read.actors) {
            actor->deleteAllScripts();
            actor->destroy();
        }
        return;
    }
    const TriggerEvent trigger = manager->getActiveTrigger();
    // The selection is locked while the actors are added, and unlocked after the loop.
    selection.lockSelection();
    for (Actor *actor : read.actors) {
        // Each copy starts from a reset play state with the active trigger. It is then added to
        // the layer through the scene, and its scripts are linked again.
        actor->resetPlayState();
        actor->activateTrigger(trigger);
        scene->addActor(actor, target);
        actor->relinkScripts();
        auto *menu = dynamic_cast<MenuActor *>(actor);
        // A menu that shows descriptions but came without its text actor gets the warning, once
        // for each such menu.
        if (menu && !menu->getTextActor() && menu->showDescription)
            messageBox(kMenuDescriptionsText, kMenuDescriptionsCaption,
                       messagebox::kIconExclamation);
    }
    selection.unlockSelection();
    manager->refreshScene();
    // The remembered event again: the sequencer and the waypoint icons follow.
    manager->setActiveTrigger(trigger);
    // Then played up to the current time, the markers made first: the stage shows what the
    // saved design stepped to this time shows.
    replayEditedScene();
    // The extent may have grown with the pasted actors.
    updateView();
    invalidateAll();
}
