#pragma once
// The roduz core of the stage: the current scene at the production's size, one LayerIcon per
// layer of the scene holding one icon per actor. The page is the production's player size with
// its top-left at (0, 0); a 20-pixel margin surrounds it, widened on each axis by as much as any
// icon sticks out of the page. Each repaint runs two passes over the icons: the actor pass
// (actorPass set), in which every icon draws its actor as it looks at the current time, then,
// unless outlines are hidden, the decoration pass (outlines, path lines, markers).
//
// Record (class 21019): the roduz record, then actorPass (bool). The stage core is never
// written or read.

#include "didavude/HvRoduzCore.h"
#include "platform/TextEngine.h"

#include <cstdint>
#include <string>
#include <vector>

class AbstractScript;
class Actor;
class DesignElement;
class Icon;
class Layer;
class Scene;
class StageProductionManager;

class StageRoduzCore : public HvRoduzCore {
public:
    static constexpr int16_t classId = 21019;

    // Empty-stage context menu and the ids the core handles itself.
    static constexpr int32_t kStageManagerId = 23001;
    static constexpr int32_t kCentreStageId = 23002;
    static constexpr int32_t kGridOptionsId = 25600;
    static constexpr int32_t kProductionPropertiesId = 11862;
    static constexpr int32_t kScenePropertiesId = 11849;
    static constexpr int32_t kNewTextId = 25000;
    static constexpr int32_t kNewMultiLineTextId = 25001;
    static constexpr int32_t kNewImageId = 25002;
    static constexpr int32_t kNewImageCyclerId = 25003;
    static constexpr int32_t kNewRectangleId = 25005;
    static constexpr int32_t kNewEllipseId = 25006;
    static constexpr int32_t kNewHorizontalLineId = 25007;
    static constexpr int32_t kNewVerticalLineId = 25008;
    static constexpr int32_t kNewAudioId = 11861;

    // Margin around the page, pixels.
    static constexpr int32_t kPageMargin = 20;
    // Grid settings: the section of the settings file and the largest step kept.
    static constexpr const char *kGridSection = "Grid";
    static constexpr int32_t kDefaultGridSize = 10;
    static constexpr int32_t kMaxGridSize = 400;

    // Stores itself as the registered stage production manager's core when there is one.
    StageRoduzCore();
    // Clears the owning manager's pointer to this core.
    ~StageRoduzCore() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // The base refuses, then the flag.
    void read(ObjInputStream &in) override;

    int addMenuItems(PlatformMenu &menu, int32_t x, int32_t y) override;
    void doCommand(int32_t menuId, int32_t x, int32_t y) override;
    platform::Size getExtent() const override;
    // A replay that the model marked (ProductionManager::replayIfPending) runs first: whichever
    // command changed what runs, the stage shows the scene as played to the current time.
    void paintAll(platform::Canvas &dc, bool erase, const platform::Rect &clip) override;
    void paintIcons(platform::Canvas &dc, bool erase, const platform::Rect &clip) override;
    // The grid's dots over the production's rectangle once more, over the actors: a filled
    // actor would hide the dots drawn under it.
    void paintOverIcons(platform::Canvas &dc) override;
    void setViewOrigin(platform::Canvas &dc) override;
    // The scroll range follows the extent; when the extent changes, the view scrolls so the page
    // stays where the window showed it (the margins grow on both sides, so without it a wide
    // actor would leave only the empty left margin in sight).
    void updateView() override;
    void syncGridSettings(bool store) override;
    // The base, then the production takes the page's size.
    void setPageRect(platform::Rect r, bool moveToOrigin) override;
    void subjectUpdate(UpdateData *data) override;
    // No page edge while the production's size is locked.
    uint8_t pageEdgeAt(platform::Point point) override;

    // One LayerIcon per layer of the current scene, in the scene's order; observes the scene.
    // Not an edit: the design-modified flag is kept.
    virtual void rebuildIcons();
    // The waypoint icons of every actor at any depth (inside layers, groups and effect actors)
    // made anew for the active trigger; a selected waypoint stays selected while its step shows.
    void refreshWaypointIcons();

    // The base's step; then the scene is played again up to the current time, for what an actor
    // shows depends on where it starts, and the whole stage is repainted: a step may move a
    // container, and its members' path lines and markers lie outside every icon rectangle the
    // notices repaint. (A step adds or removes no script, so the markers stand.)
    int undo() override;
    int redo() override;

    // Exactly one icon must be selected: a waypoint gets "Delete Waypoint...", any other icon
    // "Delete Actor..."; each asks before it deletes.
    void deleteSelection() override;

    // What is selected: kind 0 nothing, 1 one actor icon, 2 one start point, 3 one waypoint
    // (with its path script), 4 more than one icon; an icon of another class leaves the
    // outputs as they were.
    virtual void selectionKind(int32_t &kind, DesignElement *&element, AbstractScript *&script);
    // Selects what selectionKind reported: true when it was found (kind 0 always, kind 4
    // never); a scene counts as found.
    virtual bool selectElement(int32_t kind, DesignElement *element, AbstractScript *key);
    // Looks for the element's icon among the icons (searching layer icons, not groups) and
    // selects it, its start point (kind 2) or its waypoint of `key` (kind 3).
    virtual bool findAndSelect(HvVector<Icon *> *list, int32_t kind, DesignElement *element,
                               AbstractScript *key);
    // Groups the selected actors of one layer into a new group on top of the layer; the
    // members keep their place on the stage, their paths and the scripts aiming at them.
    virtual void groupSelection();
    // Ungroups the one selected group (asking first).
    virtual void ungroupSelection();
    // Group is offered while at least one icon is selected.
    virtual bool enableGroup() const;
    // Appends the actors of the copy file on top of the layer (null: the current layer), each
    // at its stored place. A missing, foreign or damaged file is reported and pastes nothing.
    virtual void pasteActors(Layer *layer);
    // Cut and Copy of the stage: the selected actors of one layer, in drawing order, to the copy
    // file; a cut deletes them once the file is written. False when nothing was written.
    bool copySelection(bool cut);
    // The copy file: copyFilePath when set, else the user's (CopiedActorFile::defaultPath).
    std::string copyFile() const;

    // Drawing order of the actor under the first selected icon within its container (the
    // actor icon holding a selected path point counts). No notices and no undo record; the
    // design is marked modified. bringForward and sendBackward answer the new index, -1 when
    // nothing is selected.
    virtual void bringToFront();
    virtual void sendToBack();
    virtual int32_t bringForward();
    virtual int32_t sendBackward();

    // The horizontal and vertical margins of the extent.
    void margins(int32_t &mx, int32_t &my) const;
    // The device position of the logical origin, scroll position 0, in a client area of `client`.
    platform::Point originFor(platform::Size client) const;
    // The scene the core observes, or null.
    Scene *getObservedScene() const;

    // The font the decoration pass selects: "Arial", 10 pixels character height, weight 400.
    static platform::FontSpec decorationFont();

    // 1 only while the actor pass runs.
    uint8_t actorPass = 0;
    // The manager that owns this core (not owned).
    StageProductionManager *productionManager = nullptr;
    // The font of the decoration pass while it runs (null otherwise, or when no face could be
    // loaded); the icons draw their labels in it.
    const platform::Font *selectedFont = nullptr;
    // The copy file Cut, Copy and Paste use; empty: the user's.
    std::string copyFilePath;

private:
    // The extent the scroll range was last set for; empty before the first time.
    platform::Size shownExtent;
    // Set when a scene's icons were built and its page centred, cleared by the next paint:
    // until then the window's mapping is the last paint's (another scene, or none), so it
    // cannot tell where the page is shown.
    bool pageNotYetShown = false;
    static constexpr int32_t kToFront = 1000000;
    static constexpr int32_t kToBack = -1000000;
    // Moves the actor of the first selected icon within its container, and its icon within the
    // layer icon, by `step` places (or to the front or back); answers the index asked for,
    // changing nothing when it lies outside the list.
    int32_t reorderSelected(int32_t step);
};
