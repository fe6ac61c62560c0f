#pragma once
// The one way into the action properties dialogs for whatever edits a continuous script (its
// icon's Properties command, a new action just made): picks the dialog by the kind of script
// (path step, colour change, or a value script) and runs it modally.

#include <cstdint>

namespace platform {
class Control;
}
class AttributeScript;

// Answers platform::kIdOk when the script was changed (it has then sent its change notice),
// platform::kIdCancel when it was not touched.
int32_t editActionProperties(platform::Control *parent, AttributeScript &script);
