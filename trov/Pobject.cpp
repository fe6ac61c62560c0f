/*
 * Out-of-line base destructor, and a write and read that store nothing.
 */
#include "trov/Pobject.h"

Pobject::~Pobject() = default;

void Pobject::write(ObjOutputStream &) const {}

void Pobject::read(ObjInputStream &) {}
