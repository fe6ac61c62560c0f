/*
 * Runs the checks that every publishing command shares before its own perform. The current scene
 * must have actors, the design must have a file, the production manager's pre-save check must
 * pass, and unsaved changes bring an offer to save. Subclasses supply perform and the verb the
 * messages use; openPage shows a page they have written.
 */
#include "studio/ExportCommand.h"

#include "document/files/DesignPath.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "platform/MessageService.h"
#include "studio/DesktopTargetPolicy.h"
#include "studio/StudioFrame.h"
#include "studio/StudioProductionManager.h"
#include "studio/kivoApp.h"

namespace {

// Every "%s" of the format replaced by the text.
std::string withVerb(std::string format, const std::string &verb) {
    // The search resumes after the text just inserted, so a verb that itself holds "%s" is not
    // expanded again; a format with two "%s", like the unsaved-changes text, gets both replaced.
    for (size_t at = format.find("%s"); at != std::string::npos;
         at = format.find("%s", at + verb.size()))
        format.replace(at, 2, verb);
    return format;
}

} // namespace

void ExportCommand::run() {
    if (check())
        perform();
}

bool ExportCommand::check() {
    StudioProductionManager &manager = application->productionManager();
    Scene *scene = manager.getCurrentScene();
    // A missing scene is refused the same way as an empty one.
    if (!scene || scene->isEmpty()) {
        platform::showMessage(
            withVerb("This design is empty and so you can not %s. It is empty because it "
                     "contains no actors.\nAdd one or more actors by using the Actor menu.",
                     verb()),
            "Empty design", platform::MessageIcon::Warning);
        return false;
    }
    if (application->designPath().empty()) {
        const platform::MessageResult answer = platform::showMessage(
            withVerb("Your design has never been saved. It must be saved to a file before you "
                     "can %s.\nDo you wish to save your design now?",
                     verb()),
            "Design not saved to a file", platform::MessageIcon::Question,
            platform::MessageButtons::YesNo, platform::MessageResult::No);
        if (answer != platform::MessageResult::Yes)
            return false;
        // The path is read again after fileSave; if it is still empty, no file was made and the
        // command stops without a further message.
        application->fileSave();
        if (application->designPath().empty())
            return false;
    }
    // Only asked once a path exists; a false answer stops the command here without a message from
    // this method.
    if (!manager.canSave())
        return false;
    // The answer does not stop the command: with No it goes on from the last saved file, so the
    // result lacks the unsaved changes.
    if (getSubjectChangedFlag()) {
        const platform::MessageResult answer = platform::showMessage(
            withVerb("Changes have been made to your design since you last saved it.\nUnless you "
                     "save your changes now before you %s, you will not see these changes.\n\n"
                     "Do you wish to save your design before you %s?",
                     verb()),
            "Unsaved Changes", platform::MessageIcon::Question, platform::MessageButtons::YesNo,
            platform::MessageResult::No);
        if (answer == platform::MessageResult::Yes)
            application->fileSave();
    }
    return true;
}

void ExportCommand::openPage(const std::string &page) {
    // The desktop opens files of the open design's folder only.
    DesktopTargetPolicy::studio().setDesignFolder(DesignPath::split(page).folder());
    application->openDocument(page);
}
