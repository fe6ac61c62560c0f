/*
 * Remembers the element being walked, streams it as one object reference after the ModelVisitor
 * state, and asks the subclass for a record for each element except the production.
 */
#include "exporter/events/EventVisitorBase.h"

#include "document/elements/DesignElement.h"
#include "document/production/Production.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

void EventVisitorBase::write(ObjOutputStream &out) const {
    ModelVisitor::write(out);
    out << element;
}

void EventVisitorBase::read(ObjInputStream &in) {
    ModelVisitor::read(in);
    in >> element;
}

void EventVisitorBase::visitElement(DesignElement *visited) {
    element = visited;
    if (!dynamic_cast<Production *>(visited))
        addRecordFor(visited);
}
