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
    switch (data->getKind()) {
    case UpdateData::kGoingAway:
        if (!isHeldByOwner()) {
            // Nobody can delete an icon that no list holds; it lets go of the subject instead.
            subject->detach(this);
            subject = nullptr;
            invalidate();
            return;
        }
        if (parent)
            parent->removeChild(this);
        else if (roduz)
            roduz->removeIcon(this);
        return;
    case UpdateData::kLocked:
        invalidate();
        if (roduz)
            roduz->selection.setSelection(this, false);
        return;
    default:
        invalidate();
        return;
    }
}
