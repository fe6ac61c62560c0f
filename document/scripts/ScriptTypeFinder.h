#pragma once
// Finds the first script whose run-time class is exactly the wanted one (a derived class does
// not match).

#include "document/scripts/LocatingVisitor.h"

#include <typeindex>
#include <typeinfo>

class ScriptTypeFinder : public LocatingVisitor {
public:
    static constexpr int16_t classId = 2708;

    explicit ScriptTypeFinder(const std::type_info &wantedType) : wantedType(wantedType) {}
    explicit ScriptTypeFinder(ObjInputStream &in) : LocatingVisitor(in), wantedType(typeid(void)) {}

    int16_t getClassId() const override { return classId; }

    void visitScript(AbstractScript *script) override;

private:
    std::type_index wantedType;
};
