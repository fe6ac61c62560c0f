#pragma once
// An observable persistent object. Observers are not owned and never stored. A subject lives
// on the heap and its owner ends it with destroy, which tells the observers (kind 1) first.

#include "trov/Pobject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class IObserver;
class ObserverVisitor;
class UpdateData;

class Subject : public Pobject {
public:
    static constexpr int16_t classId = 30132;

    Subject() = default;
    // Observers are not copied: a copy starts with none.
    Subject(const Subject &other);
    Subject &operator=(const Subject &other);
    explicit Subject(ObjInputStream &in);
    // Notifies kind 1 about the subject and discards the list without touching the observers.
    ~Subject() override;

    int16_t getClassId() const override { return classId; }
    // A subject stores nothing of its own.
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Notifies kind 1, checks that every observer has detached, then deletes the subject.
    virtual void destroy();
    // Calls every observer from the last attached to the first, then raises the
    // subject-changed flag. An observer attached during the walk is not called by it; one
    // detached during the walk is not called any more.
    virtual void notify(UpdateData *data);
    // Notifies kind 2 about the subject.
    virtual void changed();
    // Offers the observers, last attached first, until the visitor is done.
    virtual void visitObservers(ObserverVisitor &visitor);
    // Appends the observer; the same observer may be attached more than once.
    virtual void attach(IObserver *observer);
    // Removes the first entry equal to the observer; one not attached is ignored.
    virtual void detach(IObserver *observer);
    virtual std::string getDescription() const;

    // Attached entries (an observer attached twice counts twice).
    size_t getObserverCount() const;

private:
    class Walk;

    // Runs after a walk that left holes: drops them, keeping the order of the others.
    void compactObservers();

    // In order of attachment. While a walk runs, detaching leaves a null hole instead of
    // shifting the entries, so the walk neither skips nor repeats anyone.
    std::vector<IObserver *> observers;
    int32_t walkDepth = 0;
    bool hasHoles = false;
};
