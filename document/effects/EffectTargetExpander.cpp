/*
 * Implements the shared expander: expand fills a cleared list with a text actor's letters through
 * the splitter, or with one clone of the actor. The record holds only the splitter's part.
 */
#include "document/effects/EffectTargetExpander.h"

#include "document/elements/Actor.h"
#include "document/production/ReadObjectTracker.h"
#include "document/texts/TextActor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

EffectTargetExpander &getEffectTargetExpander() {
    // A function-local static: made on the first call, then shared by every caller.
    static EffectTargetExpander expander;
    return expander;
}

EffectTargetExpander::~EffectTargetExpander() { ReadObjectTracker::objectFreed(this); }

void EffectTargetExpander::expand(std::vector<Actor *> &list, Actor *actor, bool split) {
    clearList(list);
    if (!actor)
        return;
    if (split) {
        // With split set, an actor that is not text adds nothing, even when it could be cloned.
        if (auto *text = dynamic_cast<TextActor *>(actor))
            splitter.split(list, text);
        return;
    }
    if (Actor *copy = actor->clone())
        list.push_back(copy);
}

void EffectTargetExpander::clearList(std::vector<Actor *> &list) { list.clear(); }

void EffectTargetExpander::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << splitter;
}

void EffectTargetExpander::read(ObjInputStream &in) {
    Pobject::read(in);
    in >> splitter;
}
