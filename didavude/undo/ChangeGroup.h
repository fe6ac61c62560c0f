#pragma once
// Changes made by one user action, undone and redone as one step. The group owns its members,
// in the order they were added.
//
// Record: the Change record, then the members (container).

#include "didavude/undo/Change.h"
#include "util/HvVector.h"

#include <cstddef>

class ChangeGroup : public Change {
public:
    static constexpr int16_t classId = 106;

    ChangeGroup() = default;
    explicit ChangeGroup(ObjInputStream &in);
    // Deletes the members.
    ~ChangeGroup() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Both run the members from the first added to the last and stop after the first member
    // that fails; the result is the last one obtained (0 without members).
    int undo() override;
    int redo() override;
    // The members' descriptions in order joined with "/", a description equal to the one before
    // it left out; "" without members.
    std::string getDescription() const override;

    // Appends a member; the group owns it from now on.
    void addMember(Change *change);
    // Takes a member out without deleting it; false when it is not a member.
    bool removeMember(Change *change);
    size_t getMemberCount() const { return members.size(); }
    Change *getMember(size_t index) const { return members[index]; }

private:
    HvVector<Change *> members{true};
};
