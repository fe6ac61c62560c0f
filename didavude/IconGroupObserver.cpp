/*
 * Implements a group icon that observes one subject. It attaches to the subject when constructed
 * with one, and detaches in its destructor. It persists the subject as an object reference after
 * the group record. update dispatches on the kind of notice: going away is handed to
 * followSubjectAway, a member's removal deletes the child observers of that member, locking
 * deselects unless keepsSelectionWhenLocked, and any other kind repaints.
 */
#include "didavude/IconGroupObserver.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconManager.h"
#include "didavude/IconObserver.h"
#include "model/Subject.h"
#include "model/UpdateData.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <vector>

IconGroupObserver::IconGroupObserver(HvRoduzCore *roduz, Subject *subject,
                                     const platform::Rect &rect, IconGroup *parent)
    : IconGroup(roduz, rect, parent), subject(subject) {
    if (subject)
        subject->attach(this);
}

// Does not attach; the subject comes from read, which does not attach to it either.
IconGroupObserver::IconGroupObserver(ObjInputStream &in) : IconGroup(in) {}

IconGroupObserver::~IconGroupObserver() {
    if (subject)
        subject->detach(this);
}

// Record: the group record; the subject (object reference).
void IconGroupObserver::write(ObjOutputStream &out) const {
    IconGroup::write(out);
    out.writeObject(subject);
}

void IconGroupObserver::read(ObjInputStream &in) {
    IconGroup::read(in);
    subject = readObjectAs<Subject>(in);
}

void IconGroupObserver::update(UpdateData *data) {
    switch (data->getKind()) {
    case UpdateData::kGoingAway:
        followSubjectAway(this, subject);
        return;
    case UpdateData::kMemberRemoving: {
        invalidate();
        Subject *member = data->getSubject();
        // Removing one child may remove others (an observer of the same member inside it), so
        // each step looks the list up again.
        for (size_t i = childCount(); i-- > 0;) {
            if (!childIcons || i >= childIcons->size())
                continue;
            Icon *child = (*childIcons)[i];
            // Only observer children are compared, so other icons whose subject is the removed
            // member stay.
            bool observes =
                dynamic_cast<IconObserver *>(child) || dynamic_cast<IconGroupObserver *>(child);
            if (observes && child->getSubject() == member)
                removeChild(child);
        }
        return;
    }
    case UpdateData::kLocked:
        // Subclasses that answer true stay selected and are not repainted here.
        if (keepsSelectionWhenLocked())
            return;
        followSubjectLocked();
        return;
    default:
        invalidate();
        return;
    }
}
