#include "studio/WizardOnNewActor.h"

#include "document/elements/ActorContainer.h"
#include "document/menus/MenuActor.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "model/SubjectChangedFlag.h"
#include "studio/StudioProductionManager.h"

bool runWizardOnNewActor(StudioProductionManager &manager, Actor *made,
                         const std::function<bool()> &wizard) {
    Scene *scene = manager.getCurrentScene();
    if (!scene) {
        made->destroy();
        return false;
    }
    const bool modifiedBefore = getSubjectChangedFlag();
    scene->addActor(made, nullptr);
    made->relinkScripts();
    manager.refreshScene();
    manager.setActiveTrigger(manager.getActiveTrigger());
    // Reset and activated, the scene stands before its first step: played again to the current
    // time, it shows what it showed before.
    manager.setCurrentTime(manager.getCurrentTime());
    if (wizard())
        return true;
    // A menu's layout put its description box beside it in the same container: it goes too,
    // first, while the menu can still let go of it.
    auto *menu = dynamic_cast<MenuActor *>(made);
    if (Actor *box = menu ? menu->getDescriptionText() : nullptr) {
        if (ActorContainer *owner = box->getContainer())
            owner->deleteChild(box);
    }
    if (ActorContainer *owner = made->getContainer())
        owner->deleteChild(made);
    manager.refreshScene();
    manager.setCurrentTime(manager.getCurrentTime());
    setSubjectChangedFlag(modifiedBefore);
    return false;
}
