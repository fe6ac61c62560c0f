/*
 * Ties a plain icon to one subject. Constructed with a subject, it attaches itself and detaches on
 * destruction. It streams the subject as an object reference after the icon record, and update
 * dispatches on the notice's kind.
 */
#include "didavude/IconObserver.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconGroup.h"
#include "didavude/IconManager.h"
#include "model/Subject.h"
#include "model/UpdateData.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

IconObserver::IconObserver(HvRoduzCore *roduz, Subject *subject, const platform::Rect &rect,
                           IconGroup *parent)
    : Icon(roduz, rect, parent), subject(subject) {
    if (subject)
        subject->attach(this);
}

IconObserver::IconObserver(ObjInputStream &in) : Icon(in) {}

IconObserver::~IconObserver() {
    if (subject)
        subject->detach(this);
}

// Record: the icon record; the subject (object reference).
void IconObserver::write(ObjOutputStream &out) const {
    Icon::write(out);
    out.writeObject(subject);
}

void IconObserver::read(ObjInputStream &in) {
    Icon::read(in);
    subject = readObjectAs<Subject>(in);
}

void IconObserver::update(UpdateData *data) {
    // A going-away notice hands the icon and its subject to followSubjectAway, and a locked notice
    // calls followSubjectLocked; any other kind only repaints.
    switch (data->getKind()) {
    case UpdateData::kGoingAway:
        followSubjectAway(this, subject);
        return;
    case UpdateData::kLocked:
        followSubjectLocked();
        return;
    default:
        invalidate();
        return;
    }
}
