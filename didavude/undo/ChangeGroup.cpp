/*
 * Holds member changes in order and undoes or redoes them as one step, streaming them after the
 * change record and naming itself from its members.
 */
#include "didavude/undo/ChangeGroup.h"

#include "trov/Container.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

ChangeGroup::ChangeGroup(ObjInputStream &in) : Change(in) {}

ChangeGroup::~ChangeGroup() = default;

// Record:
//   (Change record)
//   members  container of Change records
void ChangeGroup::write(ObjOutputStream &out) const {
    Change::write(out);
    writeContainer(out, &members);
}

void ChangeGroup::read(ObjInputStream &in) {
    Change::read(in);
    HvVector<Change *> *list = &members;
    readContainer(in, list);
}

int ChangeGroup::undo() {
    // Members run front to back, as in redo; the first negative result stops the walk and is
    // returned, and an empty group answers 0.
    int result = 0;
    for (Change *member : members) {
        result = member->undo();
        if (result < 0)
            break;
    }
    return result;
}

int ChangeGroup::redo() {
    int result = 0;
    for (Change *member : members) {
        result = member->redo();
        if (result < 0)
            break;
    }
    return result;
}

std::string ChangeGroup::getDescription() const {
    std::string text;
    std::string previous;
    bool first = true;
    for (const Change *member : members) {
        std::string description = member->getDescription();
        // Only a repeat of the description just before is skipped: move, move, resize, move gives
        // move/resize/move.
        if (!first && description == previous)
            continue;
        if (!first)
            text += "/";
        text += description;
        previous = description;
        first = false;
    }
    return text;
}

void ChangeGroup::addMember(Change *change) { members.push_back(change); }

bool ChangeGroup::removeMember(Change *change) { return members.remove(change); }
