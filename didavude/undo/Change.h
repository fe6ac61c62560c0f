#pragma once
// One edit that can be undone and redone. undo and redo return a negative number when the step
// failed. A change belongs to the ChangeManager (directly or through a group) once it is added.
//
// Record: parent group (object record).

#include "trov/Pobject.h"

#include <cstdint>
#include <string>

class ChangeGroup;

class Change : public Pobject {
public:
    static constexpr int16_t classId = 102;

    Change() = default;
    explicit Change(ObjInputStream &in);
    ~Change() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    virtual int undo() = 0;
    virtual int redo() = 0;
    // Identity.
    virtual bool isSame(const Change *other) const;
    // Address order.
    virtual bool isLess(const Change *other) const;
    // The name of the change in the Undo and Redo commands.
    virtual std::string getDescription() const;

    // The group this change was opened inside; null except for a group opened while another
    // group was open.
    ChangeGroup *getParent() const { return parent; }
    void setParent(ChangeGroup *group) { parent = group; }

private:
    ChangeGroup *parent = nullptr;
};
