#pragma once
// A change made to one subject. The change never deletes the subject.
//
// Record: the Change record, then the subject (object record).

#include "didavude/undo/Change.h"

class Subject;

class SubjectChange : public Change {
public:
    static constexpr int16_t classId = 103;

    explicit SubjectChange(Subject *subject);
    explicit SubjectChange(ObjInputStream &in);
    ~SubjectChange() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    Subject *getSubject() const { return subject; }

protected:
    Subject *subject = nullptr;
};
