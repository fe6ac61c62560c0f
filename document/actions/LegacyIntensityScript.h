#pragma once
// Reads the intensity-change records of older design files (class id 1103): an attribute
// record whose attribute part is two 32-bit values instead of the kind and the target value.
// From then on the object is an ordinary Intensity attribute script and reports that class id,
// so saving writes it back as an attribute script.

#include "document/scripts/AttributeScript.h"

#include <cstdint>

class LegacyIntensityScript : public AttributeScript {
public:
    // The id of the records this class reads; it reports and writes AttributeScript::classId.
    static constexpr int16_t storedClassId = 1103;

    // Only the class factory makes these, for reading.
    explicit LegacyIntensityScript(ObjInputStream &in) : AttributeScript(in) {}

    // Reads the two values; the low 16 bits of the second are the target value, the kind is
    // Intensity. Writing is AttributeScript's.
    void readAttributePart(ObjInputStream &in) override;
};
