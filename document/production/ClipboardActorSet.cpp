#include "document/production/ClipboardActorSet.h"

#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"

#include <algorithm>

namespace {
ClipboardActorSet *registeredSet = nullptr;

// True when the actor is the outer one or lies inside it at any depth. Walked up through the
// containers, not down through the children: the actors an effect actor generates lie in a
// container of its own that is not among its children, and they are copied with it.
bool liesWithin(const Actor *actor, const Actor *outer) {
    for (const Actor *level = actor; level; level = level->getContainer()) {
        if (level->isSame(outer))
            return true;
    }
    return false;
}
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
    members.erase(
        std::remove_if(members.begin(), members.end(),
                       [actor](Actor *member) { return member && liesWithin(member, actor); }),
        members.end());
    members.push_back(actor);
}

bool ClipboardActorSet::contains(Actor *actor) const {
    for (Actor *member : members) {
        if (member && actor && liesWithin(actor, member))
            return true;
    }
    return false;
}

size_t ClipboardActorSet::count() const { return members.size(); }
