#include "document/production/ClipboardActorSet.h"

#include "document/elements/Actor.h"

namespace {
ClipboardActorSet *registeredSet = nullptr;
} // namespace

ClipboardActorSet *getClipboardActorSet() { return registeredSet; }

ClipboardActorSet::ClipboardActorSet() { registeredSet = this; }

ClipboardActorSet::~ClipboardActorSet() {
    if (registeredSet == this)
        registeredSet = nullptr;
}

void ClipboardActorSet::add(Actor *actor) { members.push_back(actor); }

bool ClipboardActorSet::contains(Actor *actor) const {
    for (Actor *member : members) {
        if (member && member->containsActor(actor, nullptr))
            return true;
    }
    return false;
}

size_t ClipboardActorSet::count() const { return members.size(); }
