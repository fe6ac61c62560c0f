// The sequencer pane's action commands: the new-action menu and the scripts its entries make,
// placing a new script on its row, and editing, deleting and retargeting the selected script.

#include "sequencer/SequencerWindow.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconObserver.h"
#include "document/actions/ActionScript.h"
#include "document/elements/Actor.h"
#include "document/elements/DesignElement.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/MessageService.h"
#include "sequencer/SequencerPaneView.h"

#include <optional>

namespace {

// A new script lasts this long, ms.
constexpr int32_t kNewScriptLength = 1000;

// What an entry makes.
enum class Makes { Nothing, Waypoint, Attribute, Color, Action };

// One row of the new-action menu: the command id the menu reports, what makeScriptForCommand
// builds for it, and the kind passed to that script's constructor. That kind is an action kind for
// ActionScript, an attribute kind for AttributeScript, and 0 for waypoint and color scripts, which
// take none.
struct NewActionEntry {
    int32_t id;
    Makes makes;
    uint8_t kind;
    // The play state, frame step or switch given to the action (when `hasArgument`).
    bool hasArgument;
    // Trails read it as a switch (nonzero is on), cycler steps as the frame step (+1 next, -1
    // previous), and the remaining argument-bearing rows as a play state; every row of these three
    // sorts sets hasArgument.
    int8_t argument;
};

// Action kinds and attribute kinds of the entries.
constexpr uint8_t kGoToScene = 1;
constexpr uint8_t kGoToUrl = 21;
constexpr uint8_t kSingleLineContents = 31;
constexpr uint8_t kMultiLineContents = 32;
constexpr uint8_t kTextStyle = 34;
constexpr uint8_t kImageFile = 41;
constexpr uint8_t kCyclerPrefix = 51;
constexpr uint8_t kCyclerFrame = 52;
constexpr uint8_t kCyclerPlay = 53;
constexpr uint8_t kCyclerStep = 54;
constexpr uint8_t kSoundFile = 61;
constexpr uint8_t kSoundPlay = 63;
constexpr uint8_t kReset = 101;
constexpr uint8_t kTrails = 102;

// Attribute kinds, passed to AttributeScript's constructor; makeScriptForCommand compares entry
// kinds with action kinds only inside its Action case.
constexpr uint8_t kIntensity = 3;
constexpr uint8_t kShadow = 4;
constexpr uint8_t kJitter = 5;
constexpr uint8_t kFontHeight = 6;
constexpr uint8_t kRotation = 7;
constexpr uint8_t kSweep = 8;

// Play states.
constexpr int8_t kStop = 0;
constexpr int8_t kLoop = 1;
constexpr int8_t kPlay = 2;

// Each id that fillNewActionMenuFor appends has exactly one row here, 28 in all; lookup goes by
// id, so the order of the rows has no effect on which script a command makes.
const NewActionEntry kEntries[] = {
    {23001, Makes::Waypoint, 0, false, 0},
    {23002, Makes::Attribute, kIntensity, false, 0},
    {23003, Makes::Color, 0, false, 0},
    {23004, Makes::Attribute, kJitter, false, 0},
    {23006, Makes::Attribute, kShadow, false, 0},
    {23025, Makes::Attribute, kRotation, false, 0},
    {23026, Makes::Attribute, kSweep, false, 0},
    {23005, Makes::Action, kSingleLineContents, false, 0},
    {23030, Makes::Action, kMultiLineContents, false, 0},
    {23009, Makes::Action, kTextStyle, false, 0},
    {23010, Makes::Attribute, kFontHeight, false, 0},
    {23012, Makes::Action, kImageFile, false, 0},
    {23027, Makes::Action, kCyclerPlay, true, kPlay},
    {23019, Makes::Action, kCyclerPlay, true, kLoop},
    {23020, Makes::Action, kCyclerPlay, true, kStop},
    {23017, Makes::Action, kCyclerStep, true, 1},
    {23018, Makes::Action, kCyclerStep, true, -1},
    {23016, Makes::Action, kCyclerFrame, false, 0},
    {23015, Makes::Action, kCyclerPrefix, false, 0},
    {23022, Makes::Action, kSoundPlay, true, kPlay},
    {23023, Makes::Action, kSoundPlay, true, kLoop},
    {23024, Makes::Action, kSoundPlay, true, kStop},
    {23021, Makes::Action, kSoundFile, false, 0},
    {23013, Makes::Action, kTrails, true, 1},
    {23014, Makes::Action, kTrails, true, 0},
    {23011, Makes::Action, kReset, false, 0},
    {23007, Makes::Action, kGoToScene, false, 0},
    {23008, Makes::Action, kGoToUrl, false, 0},
};

// A linear search over the rows. An id with no row gives null, which makes makeScriptForCommand
// return null and addScriptForCommand return false before the design is touched.
const NewActionEntry *entryFor(int32_t id) {
    for (const NewActionEntry &entry : kEntries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// The sub-menus of the last menu filled through the installed filler; a menu is shown before
// the next one is filled.
std::vector<std::unique_ptr<PlatformMenu>> &installedSubMenus() {
    // The sub-menus live in this function-local static rather than in the filler's frame, because
    // the parent menu is handed only their addresses and is shown after the filler returns.
    static std::vector<std::unique_ptr<PlatformMenu>> menus;
    return menus;
}

void fillForCurrentElement(PlatformMenu &menu) {
    ProductionManager *manager = getProductionManager();
    // Clearing first frees the previous fill's sub-menus, so afterwards the vector holds only this
    // fill's: 5 for an ordinary element (arc, text, cycler, sound, trails) and 1 for a scene
    // (trails).
    installedSubMenus().clear();
    SequencerWindow::fillNewActionMenuFor(menu, manager ? manager->getCurrentElement() : nullptr,
                                          installedSubMenus());
}

// Matches the ScriptAdder signature so installActionCommands can register it;
// SequencerWindow::addScript reaches addScriptForCommand only through this hook.
bool addForCommand(SequencerWindow &sequencer, int32_t commandId, TriggerEvent event,
                   int32_t timeMs) {
    return sequencer.addScriptForCommand(commandId, event, timeMs);
}

DesignElement *currentElement() {
    ProductionManager *manager = getProductionManager();
    return manager ? manager->getCurrentElement() : nullptr;
}

void tell(const std::string &text, const std::string &caption, platform::MessageIcon icon) {
    platform::showMessage(text, caption, icon);
}

// False for a null element; otherwise the element decides, from whether the script is continuous
// and from the script's kind.
bool accepts(DesignElement *element, const AbstractScript &script) {
    return element && element->acceptsScript(script.isContinuous(), script.getKind());
}

// The trigger of the element that holds the script: the one of the event when it does, else
// whichever does.
ScriptTrigger *holderOf(DesignElement *element, TriggerEvent event, AbstractScript *script) {
    // The selected event's trigger is tried first, so a script filed there is found there; when
    // that trigger is absent or has no group with the script, findTriggerOf decides and may return
    // null. The element must not be null, which both callers check.
    ScriptTrigger *trigger = element->findTrigger(event);
    if (trigger && trigger->findGroupOf(script))
        return trigger;
    return element->findTriggerOf(script);
}

} // namespace

// Until this runs the hooks are null, and fillNewActionMenu, addScript and deleteAction each
// return false; the deleter lambda only forwards to deleteSelectedScript.
void SequencerWindow::installActionCommands() {
    setNewActionMenuFiller(fillForCurrentElement);
    setScriptAdder(addForCommand);
    setActionDeleter([](SequencerWindow &sequencer) { return sequencer.deleteSelectedScript(); });
}

// A scene gets only the trails sub-menu, Reset and the two go-to entries. Any other element, a
// null one included (dynamic_cast of null gives null), first gets the waypoint, attribute, text,
// image, cycler and sound entries.
void SequencerWindow::fillNewActionMenuFor(PlatformMenu &menu, const DesignElement *element,
                                           std::vector<std::unique_ptr<PlatformMenu>> &subMenus) {
    // Each call adds a fresh sub-menu owned by subMenus and returns a reference to it; the
    // reference survives later push_backs because growing the vector moves only the unique_ptrs,
    // not the menus.
    auto subMenu = [&subMenus]() -> PlatformMenu & {
        subMenus.push_back(std::make_unique<PlatformMenu>());
        return *subMenus.back();
    };
    if (!dynamic_cast<const Scene *>(element)) {
        menu.append("Add waypoint/path...", 23001);
        menu.append("Change intensity/transparency...", 23002);
        menu.append("Change color...", 23003);
        menu.append("Change jitter...", 23004);
        menu.append("Change shadow...", 23006);
        menu.append("Change rotation...", 23025);
        menu.appendSeparator();
        PlatformMenu &arc = subMenu();
        arc.append("Change sweep angle...", 23026);
        menu.appendSubMenu("Arc/Ellipse", &arc, 0, nullptr);
        PlatformMenu &text = subMenu();
        text.append("Set single line Contents...", 23005);
        text.append("Set multi line Contents...", 23030);
        text.append("Set Style...", 23009);
        text.append("Set Height (multiline)...", 23010);
        menu.appendSubMenu("Text Actions", &text, 0, nullptr);
        menu.append("Set Image Filename ...", 23012);
        menu.appendSeparator();
        PlatformMenu &cycler = subMenu();
        cycler.append("Play...", 23027);
        cycler.append("Loop...", 23019);
        cycler.append("Stop...", 23020);
        cycler.appendSeparator();
        cycler.append("Goto Next frame...", 23017);
        cycler.append("Goto Previous frame...", 23018);
        cycler.append("Goto frame #...", 23016);
        cycler.append("Set prefix...", 23015);
        menu.appendSubMenu("Image Cycler", &cycler, 0, nullptr);
        menu.appendSeparator();
        PlatformMenu &sound = subMenu();
        sound.append("Play...", 23022);
        sound.append("Loop...", 23023);
        sound.append("Stop...", 23024);
        sound.appendSeparator();
        sound.append("Set sound file...", 23021);
        menu.appendSubMenu("Sound", &sound, 0, nullptr);
        menu.appendSeparator();
    }
    PlatformMenu &trails = subMenu();
    trails.append("On", 23013);
    trails.append("Off", 23014);
    menu.appendSubMenu("Set Trails", &trails, 0, nullptr);
    menu.append("Reset...", 23011);
    menu.appendSeparator();
    menu.append("Go to scene...", 23007);
    menu.append("Go to URL...", 23008);
}

// Returns a heap script that the caller must either file or destroy, or null for an id with no
// row; the element is used only for a waypoint's rectangle and the scene only for the trails'
// target.
AbstractScript *SequencerWindow::makeScriptForCommand(int32_t commandId, DesignElement *element,
                                                      Scene *scene) {
    const NewActionEntry *entry = entryFor(commandId);
    if (!entry)
        return nullptr;
    switch (entry->makes) {
    case Makes::Waypoint: {
        // The step's rectangle is the element's design rectangle moved 20 pixels on.
        int16_t x = 0, y = 0, width = 0, height = 0;
        // A non-actor element, a scene or null, leaves all four values at 0, giving a 0×0 step at
        // (20, 20); an actor at (100, 40) sized 50×30 gives a 50×30 step at (120, 60).
        if (auto *actor = dynamic_cast<Actor *>(element)) {
            actor->getPosition(x, y);
            actor->getSize(width, height);
        }
        return new WaypointScript(static_cast<int16_t>(x + 20), static_cast<int16_t>(y + 20), width,
                                  height);
    }
    case Makes::Attribute:
        return new AttributeScript(entry->kind);
    case Makes::Color:
        return new ColorScript();
    case Makes::Action: {
        auto *action = new ActionScript(entry->kind);
        // Trails also take the scene as target, null when there is no current scene;
        // addScriptForCommand later swaps in the element when the element accepts the script.
        if (entry->kind == kTrails) {
            action->setSwitch(entry->argument != 0);
            action->setTarget(scene);
        } else if (entry->kind == kCyclerStep) {
            action->setFrameStep(entry->argument);
        } else if (entry->hasArgument) {
            action->setPlayState(entry->argument);
        }
        return action;
    }
    case Makes::Nothing:
        break;
    }
    return nullptr;
}

// Builds the script for the command, picks its target, fits a start and end on its row under the
// event, files it, then runs the triggering dialog and rebuilds the rows. Returns false, with
// nothing filed, for no current element, an unknown id, a clash at the clicked time or a refused
// filing. Returns true once the script is filed, even when the dialog's Cancel removed it again. A
// negative timeMs appends the script after its row's last one.
bool SequencerWindow::addScriptForCommand(int32_t commandId, TriggerEvent event, int32_t timeMs) {
    DesignElement *element = currentElement();
    if (!element)
        return false;
    ProductionManager *manager = getProductionManager();
    // A new script cancelled in its triggering dialog leaves the design as it was, so the
    // modified mark goes back to what it was too (making and filing the script raised it),
    // unless filing the script lengthened the scene, a change that stays.
    const bool savedFlag = getSubjectChangedFlag();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    // Read before anything is made or filed, for the comparison at the end.
    const int32_t savedDuration = scene ? scene->getDuration(false) : 0;
    AbstractScript *script = makeScriptForCommand(commandId, element, scene);
    if (!script)
        return false;
    // An element that takes the script is its target; otherwise it keeps the target it was
    // made with (the scene for trails, none for the rest).
    if (accepts(element, *script))
        script->setTarget(dynamic_cast<Actor *>(element));
    ScriptTrigger *trigger = element->findTrigger(event);
    // The row the script would join, used only to find free time on it. With no trigger for the
    // event there is nothing to avoid, and the script takes 0 or the clicked time.
    ScriptGroup *group = trigger ? trigger->groupFor(script) : nullptr;
    int32_t start = 0;
    int32_t end = 0;
    // Appending: a row whose last script ends at 2499 gives 2500 to 3500; an empty or missing row
    // gives 0 to 1000.
    if (timeMs < 0) {
        if (group && !group->getScripts().empty())
            start = group->getScripts().back()->getEndTime() + 1;
        end = start + kNewScriptLength;
    } else {
        start = timeMs;
        end = timeMs + kNewScriptLength;
        if (group) {
            for (AbstractScript *other : group->getScripts()) {
                if (other->getEndTime() <= timeMs)
                    continue;
                // A script starting at the clicked time leaves no room either: ending 1 ms
                // before it would end the new one before its start.
                if (other->getStartTime() <= timeMs) {
                    tell("There is already a script of this type here", "Cannot add script",
                         platform::MessageIcon::Error);
                    // The script was never filed, so destroying it here leaves the design as
                    // before, and the flag goes back to its saved value.
                    script->destroy();
                    setSubjectChangedFlag(savedFlag);
                    return false;
                }
                end = other->getStartTime() - 1;
                break;
            }
        }
    }
    script->setStartTime(start);
    script->setEndTime(end);
    // A refused filing leaves the script with no owner; it is destroyed just as on a clash.
    if (!element->addScript(event, script)) {
        script->destroy();
        setSubjectChangedFlag(savedFlag);
        return false;
    }
    // Without a view no dialog runs and the script counts as kept; with one, false means Cancel
    // deleted the new script.
    const bool kept = view ? view->editTriggering(*script, true) : true;
    // Only a script that still exists is passed for selection; a cancelled one is gone.
    refreshActions(true, kept ? script : nullptr);
    // With no scene, a cancel always restores the flag, as there is no duration to compare.
    if (!kept && (!scene || scene->getDuration(false) == savedDuration))
        setSubjectChangedFlag(savedFlag);
    return true;
}

// Warns and stops when the current scene has no actors or no element is current. Otherwise it
// shows the filled new-action menu and adds the chosen entry's script under the selected event.
void SequencerWindow::newAction() {
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    if (scene && scene->isEmpty()) {
        tell("This scene is currently empty. Add one or more actors and then try again.\nAdd an "
             "actor by using the actor menu.\n\nMore information about actions:\nActions are "
             "performed by actors. You have attempted to create an action but you have not yet "
             "created any actors to perform the action.",
             "Scene has no actors", platform::MessageIcon::Warning);
        return;
    }
    if (!currentElement()) {
        tell("Please select an actor and try again", "No Actor Selected",
             platform::MessageIcon::Warning);
        return;
    }
    PlatformMenu menu;
    // Returns quietly when no filler is installed or there is no view to show the menu on.
    if (!fillNewActionMenu(menu) || !view)
        return;
    // The choice comes straight back to this window: the same ids mean other things to the
    // stage's and the script icons' menus.
    if (const std::optional<int32_t> chosen = view->trackPopupMenu(menu))
        newActionChosen(*chosen);
}

void SequencerWindow::newActionChosen(int32_t commandId) {
    // -1 makes the script follow the row's last script instead of going at a clicked time, under
    // the event selected in the list.
    addScript(commandId, selectedTrigger(), -1);
}

// Reports each missing piece with its own error box and returns null, so callers stay silent on
// null. The script is the subject observed by the script view's first selected icon.
AbstractScript *SequencerWindow::selectedScript() {
    if (!currentElement()) {
        tell("Please select an actor and try again", "No Actor Selected",
             platform::MessageIcon::Error);
        return nullptr;
    }
    HvRoduzCore *core = view ? view->scriptViewCore() : nullptr;
    // A script icon observes its script.
    auto *icon = dynamic_cast<IconObserver *>(core ? core->getFirstSelected() : nullptr);
    // A selected icon that observes something other than a script also gives null here, with the
    // same message.
    auto *script = dynamic_cast<AbstractScript *>(icon ? icon->getSubject() : nullptr);
    if (!script)
        tell("Please select an action and try again", "No Action Selected",
             platform::MessageIcon::Error);
    return script;
}

void SequencerWindow::editAction() {
    AbstractScript *script = selectedScript();
    if (!script || !view)
        return;
    // scriptViewCore is never null by the view's contract; the icon is fetched again because
    // selectedScript returns only the script.
    if (Icon *icon = view->scriptViewCore()->getFirstSelected())
        view->editScriptIcon(*icon, *script);
}

// Asks for confirmation with No as the default and deletes only on Yes. Returns false for a
// missing selection, an unfound trigger or a No, and true once the script is deleted and the rows
// are rebuilt with no selection.
bool SequencerWindow::deleteSelectedScript() {
    AbstractScript *script = selectedScript();
    DesignElement *element = currentElement();
    if (!script || !element)
        return false;
    ScriptTrigger *trigger = holderOf(element, selectedTrigger(), script);
    if (!trigger)
        return false;
    // The description is shown whole, however long.
    if (platform::showMessage("Delete " + script->getDescription() + "?", "Deleting action",
                              platform::MessageIcon::Question, platform::MessageButtons::YesNo,
                              platform::MessageResult::No) != platform::MessageResult::Yes)
        return false;
    // The removal notice reaches the element while the script still exists; deleteScript comes
    // only after it.
    UpdateData removing(script, UpdateData::kMemberRemoving);
    element->notify(&removing);
    trigger->deleteScript(script);
    refreshActions(true, nullptr);
    return true;
}

// Only targeted scripts can change target. The chooser starts on the current target, and a
// cancelled chooser or a null choice leaves the script as it is.
void SequencerWindow::selectTargetActor() {
    AbstractScript *script = selectedScript();
    if (!script)
        return;
    if (!dynamic_cast<TargetedScript *>(script)) {
        tell("Can not change target for actions of this type", "Can not change target",
             platform::MessageIcon::Information);
        return;
    }
    DesignElement *chosen = script->getTarget();
    if (view && view->chooseTargetActor(*script, chosen) && chosen)
        retargetSelectedScript(chosen);
}

// The new target must be an Actor that accepts the script. The script is then taken off its
// trigger, its old target is told of the removal, and it is retargeted and filed again under the
// same trigger and owner.
void SequencerWindow::retargetSelectedScript(DesignElement *target) {
    DesignElement *element = currentElement();
    if (!element || !target)
        return;
    AbstractScript *script = selectedScript();
    if (!script)
        return;
    auto *actor = dynamic_cast<Actor *>(target);
    if (!actor || !accepts(target, *script)) {
        tell("You cannot perform an action of this type on the selected object",
             "Cannot Set Target", platform::MessageIcon::Error);
        return;
    }
    ScriptTrigger *trigger = holderOf(element, selectedTrigger(), script);
    if (!trigger)
        return;
    // removeScript takes the script off without ending it, since it is filed again below;
    // deleteSelectedScript uses deleteScript instead.
    trigger->removeScript(script);
    // A script with no target has no one to tell.
    if (Actor *old = script->getTarget()) {
        UpdateData removing(script, UpdateData::kMemberRemoving);
        old->notify(&removing);
    }
    script->setTarget(actor);
    // Filing with notification tells the new target of its member (a second notice would make
    // it count the script twice).
    trigger->addScript(script, script->getOwner(), true);
    refreshActions(true, script);
}

// Without windows there is no menu to show and no dialog to run.
std::optional<int32_t> SequencerPaneView::trackPopupMenu(const PlatformMenu &) {
    // With nothing chosen, newAction adds no script.
    return std::nullopt;
}

// With no dialog every new script is kept, so addScriptForCommand leaves it filed and selected.
bool SequencerPaneView::editTriggering(AbstractScript &, bool) { return true; }

void SequencerPaneView::editScriptIcon(Icon &, AbstractScript &) {}

// Nothing is ever chosen here, so selectTargetActor never retargets through this base.
bool SequencerPaneView::chooseTargetActor(AbstractScript &, DesignElement *&) { return false; }
