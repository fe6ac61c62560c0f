/*
 * Converts a script's profile between the packed profile byte and cycle word and five separate
 * fields, copies it, and streams it as its own record. The constructor simply unpacks, and pack
 * reverses unpack for values inside the bit ranges. Pack masks each field, so values out of range
 * lose their high bits.
 */
#include "document/scripts/ScriptProfile.h"

#include "document/scripts/ProfileCurve.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

ScriptProfile::ScriptProfile(uint8_t profileByte, uint16_t cycleWord) {
    unpack(profileByte, cycleWord);
}

void ScriptProfile::pack(uint8_t &profileByte, uint16_t &cycleWord) const {
    // Example: curve 8, offsetQuarters 2 and repeating set give 0x80 | 0x40 | 0x08 = 0xC8. An
    // offsetQuarters of 5 packs as 1.
    profileByte =
        static_cast<uint8_t>((repeating ? kProfileRepeatingBit : 0) |
                             ((offsetQuarters & kProfileOffsetMask) << kProfileOffsetShift) |
                             (curve & kProfileCurveMask));
    // A cycleLength of 1000 ms with diminish set packs as 0x83E8. A length above 32767 would land
    // on the diminish bit, so the mask drops that bit.
    cycleWord = static_cast<uint16_t>((cycleLength & kCycleLengthMask) |
                                      (diminish ? kCycleDiminishBit : 0));
}

void ScriptProfile::unpack(uint8_t profileByte, uint16_t cycleWord) {
    curve = profileByte & kProfileCurveMask;
    offsetQuarters = (profileByte >> kProfileOffsetShift) & kProfileOffsetMask;
    repeating = (profileByte & kProfileRepeatingBit) != 0;
    cycleLength = cycleWord & kCycleLengthMask;
    diminish = (cycleWord & kCycleDiminishBit) != 0;
}

void ScriptProfile::assign(const ScriptProfile &other) {
    curve = other.curve;
    repeating = other.repeating;
    cycleLength = other.cycleLength;
    diminish = other.diminish;
    offsetQuarters = other.offsetQuarters;
}

// ScriptProfile record:
//   curve            uint8
//   repeating        bool
//   cycle length     int16 (ms)
//   diminish         bool
//   offset quarters  int32
void ScriptProfile::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << curve;
    out << repeating;
    // Lengths above 32767 are written as negative int16 values, and read casts the same 16 bits
    // back.
    out << static_cast<int16_t>(cycleLength);
    out << diminish;
    out << offsetQuarters;
}

void ScriptProfile::read(ObjInputStream &in) {
    Pobject::read(in);
    in >> curve;
    in >> repeating;
    int16_t cycle = 0;
    in >> cycle;
    cycleLength = static_cast<uint16_t>(cycle);
    in >> diminish;
    in >> offsetQuarters;
}
