#pragma once
// Base of the walks that give design elements their export records: it remembers the element
// being walked and asks for a record for every element but the production.

#include "document/scripts/ModelVisitor.h"

class DesignElement;

class EventVisitorBase : public ModelVisitor {
public:
    static constexpr int16_t classId = 2102;

    EventVisitorBase() = default;
    explicit EventVisitorBase(ObjInputStream &in) : ModelVisitor(in) {}

    int16_t getClassId() const override { return classId; }
    // element  object reference (DesignElement)
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Remembers the element; every element but the production gets a record.
    void visitElement(DesignElement *element) override;
    virtual void addRecordFor(DesignElement *element) = 0;

    DesignElement *getElement() const { return element; }

protected:
    DesignElement *element = nullptr; // the element being walked
};
