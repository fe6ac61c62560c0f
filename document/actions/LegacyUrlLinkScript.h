#pragma once
// Reads the URL-link records of older design files (class id 1118). The record is an action
// record with all its version rules; from then on the object is an ordinary action and reports
// the action's class id, so saving writes it back as one.

#include "document/actions/ActionScript.h"

#include <cstdint>

class LegacyUrlLinkScript : public ActionScript {
public:
    // The id of the records this class reads; it reports and writes ActionScript::classId.
    static constexpr int16_t storedClassId = 1118;

    // Only the class factory makes these, for reading.
    explicit LegacyUrlLinkScript(ObjInputStream &in) : ActionScript(in) {}
};
