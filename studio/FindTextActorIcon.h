#pragma once
// Offered the observers of a text actor, finds its stage icon (the first TextActorIcon) and
// makes the actor as wide as its text at its height (an undoable size change).

#include "model/ObserverVisitor.h"

class TextActorIcon;

class FindTextActorIcon : public ObserverVisitor {
public:
    void visit(IObserver *observer) override;
    // The icon that was fitted, or null when none observed the actor.
    TextActorIcon *getFound() const { return found; }

private:
    TextActorIcon *found = nullptr;
};
