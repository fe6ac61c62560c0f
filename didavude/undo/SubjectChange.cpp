/*
 * Writes a change's subject after the Change record and reads it back in the same order.
 */
#include "didavude/undo/SubjectChange.h"

#include "model/Subject.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

SubjectChange::SubjectChange(Subject *subject) : subject(subject) {}

// The subject stays null until read fills it in.
SubjectChange::SubjectChange(ObjInputStream &in) : Change(in) {}

SubjectChange::~SubjectChange() = default;

// Record:
//   (Change record)
//   subject  object record
void SubjectChange::write(ObjOutputStream &out) const {
    Change::write(out);
    out << subject;
}

void SubjectChange::read(ObjInputStream &in) {
    Change::read(in);
    in >> subject;
}
