#pragma once
// The boxes that tell the user about damaged script data that the model has repaired: a
// script added twice, a null or shared entry in a file. Each asks the user to report the
// problem, since none of them can come about through normal editing.

#include <string>

namespace ScriptRepairNotice {

// "Duplicate script detected in ScriptGroup.": a track held a script more than once.
void duplicateInTrack();
// "Duplicate script detected while loading ScriptGroup.": a stored track named a script twice.
void duplicateWhileLoading();
// "Script duplication prevented.": a script was added to a track that already holds it.
void duplicationPrevented();
// "Warning": a stored trigger held a null script entry.
void nullScript();
// "Warning": a stored script was named by a second element or trigger.
void sharedScript();
// "Warning": a stored trigger was named by a second element.
void sharedTrigger();

} // namespace ScriptRepairNotice
