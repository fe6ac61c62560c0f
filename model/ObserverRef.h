#pragma once
// The common observer that watches one subject (not owned): it attaches itself when given a
// subject and detaches when it gets another or is destroyed. Subclasses override update and,
// on kind 1, call setSubject(nullptr).

#include "model/IObserver.h"

class ObserverRef : public IObserver {
public:
    explicit ObserverRef(Subject *subject = nullptr);
    // A copy watches the same subject (and is attached to it in its own right).
    ObserverRef(const ObserverRef &other);
    ObserverRef &operator=(const ObserverRef &other);
    ~ObserverRef() override;

    // Does nothing.
    void update(UpdateData *data) override;
    Subject *getSubject() const override { return subject; }
    // Detaches from the current subject, if any, and attaches to the new one, if any.
    virtual void setSubject(Subject *newSubject);

private:
    Subject *subject = nullptr;
};
