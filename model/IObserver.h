#pragma once
// The observer interface. On an update of kind 1 (the subject is going away) every observer
// drops its pointer to the subject and detaches itself if it is attached.

class Subject;
class UpdateData;

class IObserver {
public:
    virtual ~IObserver();
    virtual void update(UpdateData *data) = 0;
    virtual Subject *getSubject() const = 0;
    // Identity: the same object.
    virtual bool isSame(IObserver *other) const { return other == this; }
};
