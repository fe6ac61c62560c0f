#pragma once
// The pre-save check: finds the first script, in walk order, that has no target (a go-to-scene
// action also when it has no destination) and explains where it is and how to fix it.

#include "document/scripts/LocatingVisitor.h"

class UnassignedTargetCheck : public LocatingVisitor {
public:
    static constexpr int16_t classId = 2705;

    UnassignedTargetCheck() = default;
    explicit UnassignedTargetCheck(ObjInputStream &in) : LocatingVisitor(in) {}

    int16_t getClassId() const override { return classId; }

    void visitScript(AbstractScript *script) override;
    std::string locationText() const override;
};
