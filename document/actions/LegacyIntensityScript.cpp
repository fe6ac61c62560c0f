#include "document/actions/LegacyIntensityScript.h"

#include "document/scripts/AttributeKind.h"
#include "trov/ObjInputStream.h"

// Legacy attribute part (in place of the kind byte and the 16-bit target value):
//   first value    int32   ignored
//   second value   int32   its low 16 bits are the target value
void LegacyIntensityScript::readAttributePart(ObjInputStream &in) {
    int32_t ignored = 0;
    int32_t value = 0;
    in >> ignored;
    in >> value;
    targetValue = static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
    kind = static_cast<uint8_t>(AttributeKind::Intensity);
}
