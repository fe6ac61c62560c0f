/*
 * Keeps each ObserverRef attached to the subject it holds. The constructors and assignment all go
 * through setSubject, which detaches from the old subject before attaching to the new one, and the
 * destructor detaches.
 */
#include "model/ObserverRef.h"

#include "model/Subject.h"

ObserverRef::ObserverRef(Subject *subject) { setSubject(subject); }

ObserverRef::ObserverRef(const ObserverRef &other) : IObserver(other) { setSubject(other.subject); }

ObserverRef &ObserverRef::operator=(const ObserverRef &other) {
    // Self-assignment is skipped because setSubject would detach and then reattach, which moves
    // this entry to the end of the subject's list.
    if (this != &other)
        setSubject(other.subject);
    return *this;
}

ObserverRef::~ObserverRef() {
    if (subject)
        subject->detach(this);
}

void ObserverRef::update(UpdateData *) {}

void ObserverRef::setSubject(Subject *newSubject) {
    if (subject)
        subject->detach(this);
    subject = newSubject;
    if (subject)
        subject->attach(this);
}
