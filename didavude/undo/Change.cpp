/*
 * Gives every change its parent link in the stream, identity comparison, address ordering and a
 * default description.
 */
#include "didavude/undo/Change.h"

#include "didavude/undo/ChangeGroup.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <functional>

Change::Change(ObjInputStream &in) : Pobject(in) {}

Change::~Change() = default;

// Record:
//   parent  object record  the enclosing group, or null
void Change::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << parent;
}

void Change::read(ObjInputStream &in) {
    Pobject::read(in);
    in >> parent;
}

bool Change::isSame(const Change *other) const { return this == other; }

// std::less gives a total order on pointers even where the built-in < does not.
bool Change::isLess(const Change *other) const { return std::less<const Change *>()(this, other); }

std::string Change::getDescription() const { return "change"; }
