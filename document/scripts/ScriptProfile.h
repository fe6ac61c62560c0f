#pragma once
// The unpacked, editable form of an attribute script's profile (curve, repetition, cycle,
// diminish, offset) that dialogs and effects hand around. Packs into the profile byte and the
// cycle word of ProfileCurve.h.

#include "trov/Pobject.h"

#include <cstdint>

class ScriptProfile : public Pobject {
public:
    static constexpr int16_t classId = 7900;

    ScriptProfile() = default;
    ScriptProfile(uint8_t profileByte, uint16_t cycleWord);
    explicit ScriptProfile(ObjInputStream &in) : Pobject(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    virtual void pack(uint8_t &profileByte, uint16_t &cycleWord) const;
    virtual void unpack(uint8_t profileByte, uint16_t cycleWord);
    virtual void assign(const ScriptProfile &other);

    uint8_t curve = 0;
    bool repeating = false;
    uint16_t cycleLength = 1000; // ms
    bool diminish = false;
    int32_t offsetQuarters = 0; // 0-3 used
};
