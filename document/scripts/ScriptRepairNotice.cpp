/*
 * Shows each repair notice as a plain box with no icon and one OK button. The boxes only inform
 * the user and change nothing in the model. ScriptGroup::removeDuplicates calls duplicateInTrack,
 * ScriptGroup::read calls duplicateWhileLoading, and ScriptTrigger::addScript calls
 * duplicationPrevented.
 */
#include "document/scripts/ScriptRepairNotice.h"

#include "platform/MessageService.h"

namespace {

// The closing text of the two duplicate boxes, placed after a blank line.
const char *const kRecordAndContact =
    "Please write down the operations you performed just before this message appeared and "
    "contact Kivo technical support, so that the cause can be found and fixed.";

// The closing text of the file warnings, placed on the line after their first sentence.
const char *const kNotifySupport = "Please notify Kivo technical support of this problem.";

// Every notice goes through this helper, so changing the icon or buttons here changes all of them.
// The button the user presses is not used.
void show(const std::string &text, const std::string &caption) {
    platform::showMessage(text, caption, platform::MessageIcon::None, platform::MessageButtons::Ok);
}

} // namespace

namespace ScriptRepairNotice {

void duplicateInTrack() {
    show(std::string("Error will be automatically corrected.\n\n") + kRecordAndContact,
         "Duplicate script detected in ScriptGroup.");
}

void duplicateWhileLoading() {
    show(std::string("Error will be automatically corrected.\n\n") + kRecordAndContact,
         "Duplicate script detected while loading ScriptGroup.");
}

// Unlike the other duplicate boxes, no correction is claimed, because addScript refuses the script
// before choosing a track.
void duplicationPrevented() {
    show(std::string("This action is already part of its track and has not been added a second "
                     "time.\n\n") +
             "Please write down what you did just before this message appeared and report it "
             "to Kivo technical support.",
         "Script duplication prevented.");
}

void nullScript() {
    show(std::string("A null script was detected in the file. The error has been corrected.\n") +
             kNotifySupport,
         "Warning");
}

void sharedScript() {
    show(std::string("A script used by more than one element was detected in the file. The "
                     "error has been corrected.\n") +
             kNotifySupport,
         "Warning");
}

// Reached through ScriptTrigger::reportSharedTrigger.
void sharedTrigger() {
    show(std::string("A trigger used by more than one element was detected in the file. The "
                     "error has been corrected.\n") +
             kNotifySupport,
         "Warning");
}

} // namespace ScriptRepairNotice
