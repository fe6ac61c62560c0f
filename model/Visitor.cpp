/*
 * Persists Visitor: after the base record comes the done flag, written and read back as one bool.
 */
#include "model/Visitor.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

Visitor::~Visitor() = default;

// Record: done (bool).
void Visitor::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << done;
}

void Visitor::read(ObjInputStream &in) {
    Pobject::read(in);
    in >> done;
}
