#pragma once
// The sequencer's observer of the current element: rebuilds the action rows when a script is
// added to the element or is about to be removed (selecting a newly added targeted script),
// repaints them on any other notice, and lets the element go (no current element any more)
// when it goes away.

#include "model/ObserverRef.h"

class SequencerWindow;

class ActorObserverRef : public ObserverRef {
public:
    explicit ActorObserverRef(SequencerWindow *window) : window(window) {}

    void update(UpdateData *data) override;

private:
    SequencerWindow *window;
};
