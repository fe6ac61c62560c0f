#pragma once
// Base of the walks over a subject's observers (Subject::visitObservers): subclasses implement
// visit and set the done flag when they have found what they look for.

class IObserver;

class ObserverVisitor {
public:
    virtual ~ObserverVisitor();
    virtual bool isDone() const { return done; }
    virtual void visit(IObserver *observer) = 0;

protected:
    void setDone(bool value) { done = value; }
    bool done = false;
};
