#include "studio/StudioProductionManager.h"

#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionScript.h"
#include "document/elements/Actor.h"
#include "document/elements/DesignElement.h"
#include "document/elements/Layer.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/ScriptTrigger.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/MessageService.h"
#include "sequencer/ActorObserverRef.h"
#include "sequencer/ScriptIcon.h"
#include "sequencer/SequencerWindow.h"
#include "stage/CompositeActorIcon.h"
#include "studio/CommandIds.h"
#include "studio/ImageDetailsPrompt.h"
#include "studio/SceneManager.h"
#include "studio/StagePane.h"
#include "studio/kivoApp.h"

namespace {

// Finds the first script that leads to a scene (a scene link whose destination it is).
class SceneLinkFinder : public ModelVisitor {
public:
    explicit SceneLinkFinder(Scene *scene) : scene(scene) {}
    void visitScript(AbstractScript *script) override {
        if (found)
            return;
        auto *action = dynamic_cast<ActionScript *>(script);
        if (action && action->getDestinationScene() == scene)
            found = action;
    }
    AbstractScript *found = nullptr;

private:
    Scene *scene;
};

} // namespace

StudioProductionManager::StudioProductionManager(kivoApp *application) : application(application) {}

StudioProductionManager::~StudioProductionManager() = default;

void StudioProductionManager::registerSequencerView(SequencerView *view) {
    StageProductionManager::registerSequencerView(view);
    sequencerWindow = dynamic_cast<SequencerWindow *>(view);
}

bool StudioProductionManager::canClose() {
    if (!getSubjectChangedFlag())
        return true;
    platform::MessageRequest request;
    request.text = "Save file before closing?";
    request.caption = "Kivo";
    request.icon = platform::MessageIcon::Question;
    request.buttons = platform::MessageButtons::YesNoCancel;
    request.defaultResult = platform::MessageResult::Cancel;
    switch (platform::messageService().show(request)) {
    case platform::MessageResult::Yes:
        if (application)
            application->fileSave();
        return !getSubjectChangedFlag();
    case platform::MessageResult::No:
        // The edits are given up only once another design replaces this one (or the studio
        // ends): a New or Open that is then cancelled keeps them, still marked modified.
        return true;
    default:
        return false;
    }
}

bool StudioProductionManager::canSave() { return ProductionManager::canSave(); }

// A change of the production's size is finished when nobody holds the mouse (the page edge is
// not being dragged) and neither side is the placeholder's 20. The size from before the change
// is kept across the intermediate calls; once the change is finished and the size differs from
// it, the player pages of a saved design are written again.
void StudioProductionManager::setProductionSize(int16_t width, int16_t height) {
    Production *production = getProduction();
    if (production && playerResizePending == 0)
        production->getPlayerSize(lastPlayerSize.width, lastPlayerSize.height);
    const bool captured = stage && stage->mouseCaptured();
    bool rewrite = false;
    if (captured || width == kPlaceholderSide || height == kPlaceholderSide) {
        playerResizePending = 1;
    } else {
        rewrite = (width != lastPlayerSize.width || height != lastPlayerSize.height) &&
                  application && !application->designPath().empty();
        playerResizePending = 0;
    }
    // Stored before the pages are written, which take the size from the production.
    ProductionManager::setProductionSize(width, height);
    if (rewrite && production)
        application->writePlayerPages();
}

void StudioProductionManager::setCurrentScene(Scene *scene, Layer *layer) {
    const bool savedFlag = selectScene(scene, layer);
    if (stage) {
        ProductionManager::setActiveTrigger(getActiveTrigger());
        stage->rebuildIcons();
    }
    if (sequencerWindow) {
        sequencerWindow->selectTrigger(TriggerEvent::StartOfScene);
        sequencerWindow->refreshActions(true, nullptr);
    }
    afterSceneSelected(scene, savedFlag, layer);
}

void StudioProductionManager::setCurrentTime(int32_t timeMs) {
    const bool savedFlag = applyCurrentTime(timeMs);
    if (getCurrentScene() && !isPlaying() && stage)
        stage->invalidate(false);
    // The time as applied: within the scene's length.
    if (sequencerWindow)
        sequencerWindow->showTime(getCurrentTime());
    if (getCurrentElement() && !isPlaying())
        setStatusText(statusTextOf(getCurrentElement()));
    afterTimeChanged(getCurrentTime(), savedFlag);
}

void StudioProductionManager::setActiveTrigger(TriggerEvent event) {
    ProductionManager::setActiveTrigger(event);
    if (stage) {
        stage->refreshWaypoints();
        stage->invalidate(true);
    }
}

void StudioProductionManager::setCurrentElement(DesignElement *element) {
    ProductionManager::setCurrentElement(element);
    if (sequencerWindow) {
        sequencerWindow->getActorObserver().setSubject(element);
        sequencerWindow->refreshActions(true, nullptr);
    }
    setStatusText(statusTextOf(element));
    if (element && stage)
        stage->setFocus();
}

void StudioProductionManager::setProduction(Production *production) {
    const bool savedFlag = getSubjectChangedFlag();
    // The old page shrinks to the placeholder while the production changes; a production
    // replaced by itself keeps its page.
    if (stage && production != getProduction())
        stage->setPageSize(kPlaceholderSide, kPlaceholderSide);
    int16_t width = 0;
    int16_t height = 0;
    replaceProduction(production, width, height);
    if (production && stage)
        stage->setPageSize(width, height);
    if (stage)
        stage->setFocus();
    if (sequencerWindow)
        sequencerWindow->selectTrigger(TriggerEvent::StartOfScene);
    afterProductionReplaced(production, savedFlag);
}

void StudioProductionManager::setOutlineMode(uint8_t mode) {
    ProductionManager::setOutlineMode(mode);
    if (stage)
        stage->invalidate(true);
}

void StudioProductionManager::setPlaying(bool on) {
    ProductionManager::setPlaying(on);
    if (stage) {
        stage->setShowSelection(!on);
        stage->setFocus();
    }
}

void StudioProductionManager::refreshScene() {
    ProductionManager::refreshScene();
    if (stage && !stage->hasFocus())
        stage->setFocus();
}

void StudioProductionManager::deleteScene(Scene *scene) {
    Production *production = getProduction();
    if (!production || !scene)
        return;
    SceneLinkFinder finder(scene);
    production->accept(finder);
    if (!finder.found) {
        ChangeManager::dropHistory();
        ProductionManager::deleteScene(scene);
        return;
    }
    DesignElement *owner = finder.found->getOwner();
    std::string text = dynamic_cast<Scene *>(owner) ? "The scene:\n\n" : "The actor:\n\n";
    text += statusTextOf(owner);
    text += "\n\nhas a link to this scene.\n\nA scene can not be deleted while one or more actors "
            "link to it.\nDo you wish to edit this link?";
    platform::MessageRequest request;
    request.text = text;
    request.caption = "Scene Links";
    request.icon = platform::MessageIcon::Error;
    request.buttons = platform::MessageButtons::YesNo;
    request.defaultResult = platform::MessageResult::No;
    // Either answer keeps the scene; deleting it is a new request once no link is left.
    if (platform::messageService().show(request) == platform::MessageResult::Yes)
        editScript(dialogParent(), finder.found, false);
}

platform::Control *StudioProductionManager::dialogParent() const {
    return stage ? stage->dialogParent() : nullptr;
}

void StudioProductionManager::createLinkAction(DesignElement *element, bool sceneLink) {
    auto *actor = dynamic_cast<Actor *>(element);
    if (!actor)
        return;
    auto *action = new ActionScript(sceneLink ? ActionKind::GoToScene : ActionKind::GoToUrl);
    action->setTarget(actor);
    action->setStartTime(0);
    action->setEndTime(1);
    if (!editScript(dialogParent(), action, true) ||
        !element->addScript(TriggerEvent::MouseClicked, action)) {
        action->destroy();
        return;
    }
    setSubjectChangedFlag(true);
    if (sequencerWindow)
        sequencerWindow->refreshActions(true, nullptr);
}

void StudioProductionManager::editClickAction(DesignElement *element) {
    if (AbstractScript *script =
            element ? element->firstScript(TriggerEvent::MouseClicked) : nullptr)
        editScript(dialogParent(), script, false);
}

void StudioProductionManager::removeClickAction(DesignElement *element) {
    AbstractScript *script = element ? element->firstScript(TriggerEvent::MouseClicked) : nullptr;
    if (!script)
        return;
    DesignElement *owner = script->getOwner();
    ScriptTrigger *trigger = owner ? owner->findTriggerOf(script) : nullptr;
    if (!trigger)
        return;
    UpdateData removing(script, UpdateData::kMemberRemoving);
    owner->notify(&removing);
    trigger->deleteScript(script);
    setSubjectChangedFlag(true);
}

int StudioProductionManager::chooseColor(platform::Window *parent, uint32_t &color) {
    ColorChooser *chooser = getColorChooser();
    if (!chooser)
        return 2;
    uint32_t chosen = color;
    if (!chooser->chooseColor(parent, chosen, customColors))
        return 2;
    color = chosen;
    return 1;
}

void StudioProductionManager::showStageManager() {
    if (sequencerWindow)
        sequencerWindow->openStageManager();
}

void StudioProductionManager::setStatusText(const std::string &text) {
    if (application)
        application->setStatusText(text);
}

int StudioProductionManager::editImageActor(platform::Window *, ImageActor *actor, bool) {
    if (!actor || !detailsPrompt)
        return 2;
    std::string fileName = actor->getFileName();
    uint8_t scaling = actor->isScaledToFit() ? 1 : 0;
    uint8_t fading = actor->getFadeStyle();
    const int32_t result = detailsPrompt->editImageDetails(fading, fileName, scaling, false);
    if (result != 1)
        return result;
    actor->setFadeStyle(fading);
    actor->setFileName(fileName);
    actor->setScaleToFit(scaling != 0);
    actor->resetPlayState();
    changed();
    actor->advanceTo(getCurrentTime());
    return result;
}

int StudioProductionManager::editMediaActor(platform::Window *, MediaActor *actor) {
    if (!actor || !detailsPrompt)
        return 2;
    if (!actor->isAudio())
        return editImageCycler(*actor);
    std::string fileName = actor->getMediaName();
    uint8_t state = static_cast<uint8_t>(actor->getInitialState());
    // Audio clips have no fading method; the dialog leaves this byte alone in audio mode.
    uint8_t unusedFading = 0;
    const int32_t result = detailsPrompt->editImageDetails(unusedFading, fileName, state, true);
    if (result != 1)
        return result;
    actor->setMediaName(fileName);
    actor->setInitialState(static_cast<int8_t>(state));
    actor->resetPlayState();
    actor->advanceTo(getCurrentTime());
    return result;
}

int StudioProductionManager::editImageCycler(MediaActor &cycler) {
    ImageCyclerForm::Fields fields = ImageCyclerForm::fieldsOf(cycler);
    Scene *scene = getCurrentScene();
    const int32_t frameInterval = scene ? scene->getFrameInterval() : 0;
    const int32_t result = detailsPrompt->editImageCycler(fields, frameInterval);
    // The dialog checks the entries; entries it should not have passed change nothing.
    if (result != 1 || ImageCyclerForm::problem(fields, frameInterval))
        return 2;
    ImageCyclerForm::apply(fields, cycler);
    preparePlayback(&cycler);
    return 1;
}

int StudioProductionManager::newAudioCommand() { return cm::kNewAudio; }

std::string StudioProductionManager::statusTextOf(DesignElement *element) {
    if (!element)
        return std::string();
    // Every actor shows its name, place and size in the one form, whatever longer description
    // its kind gives elsewhere.
    auto *actor = dynamic_cast<Actor *>(element);
    if (actor && !dynamic_cast<Scene *>(element)) {
        // A layer only places its members, and a group still without members (a wizard's new
        // menu, banner or effect) holds the placeholder rectangle of 32000 x 32000: neither has
        // a place or size a user could see, so the name stands alone.
        if (dynamic_cast<Layer *>(actor) || CompositeActorIcon::holdsOnlyThePlaceholder(actor))
            return "'" + actor->getName() + "'";
        return actor->Actor::getDescription();
    }
    return element->getDescription();
}

void StudioProductionManager::editCurrentScene() {
    if (sceneManager)
        sceneManager->editCurrentScene();
}

void StudioProductionManager::deleteCurrentScene() {
    if (sceneManager)
        sceneManager->deleteScene();
}
