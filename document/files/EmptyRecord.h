#pragma once
// A record kind without content that old files may hold. Where a typed reference is read it is
// not of the expected class and reads as null. Nothing writes one.

#include "trov/Pobject.h"

class EmptyRecord : public Pobject {
public:
    static constexpr int16_t classId = 7101;

    EmptyRecord() = default;
    explicit EmptyRecord(ObjInputStream &in) : Pobject(in) {}
    // Tells the read's tracker, which cannot watch a record that is no subject.
    ~EmptyRecord() override;

    int16_t getClassId() const override { return classId; }
};
