#include "document/production/ClipboardActorSet.h"

#include "document/elements/Actor.h"

#include <algorithm>

namespace {
ClipboardActorSet *registeredSet = nullptr;
} // namespace

ClipboardActorSet *getClipboardActorSet() { return registeredSet; }

ClipboardActorSet::ClipboardActorSet() { registeredSet = this; }

ClipboardActorSet::~ClipboardActorSet() {
    if (registeredSet == this)
        registeredSet = nullptr;
}

void ClipboardActorSet::add(Actor *actor) {
    if (!actor)
        return;
    // Only outermost actors stay members: one that lies inside the new actor would otherwise be
    // written twice, once alone and once inside it.
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [actor](Actor *member) {
                                     return member && actor->containsActor(member, nullptr);
                                 }),
                  members.end());
    members.push_back(actor);
}

bool ClipboardActorSet::contains(Actor *actor) const {
    for (Actor *member : members) {
        if (member && member->containsActor(actor, nullptr))
            return true;
    }
    return false;
}

size_t ClipboardActorSet::count() const { return members.size(); }
