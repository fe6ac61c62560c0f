/*
 * Keeps the single undo history. add records changes onto the undo stack or into the open group,
 * and beginGroup and endGroup nest groups through their parents. step runs the top change's undo
 * or redo and then moves it between the stacks. The stepping flag, read by add, beginGroup,
 * endGroup and dropHistory, makes recording vanish and drops wait while a step runs. Entries are
 * created without ownership, so changes are deleted explicitly by deleteEntries, clearHistory,
 * endGroup and add.
 */
#include "didavude/undo/ChangeManager.h"

#include "didavude/undo/ChangeGroup.h"
#include "platform/Assert.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

namespace {

// Set by the default constructor and cleared by the destructor of that same manager.
ChangeManager *theInstance = nullptr;
// How many KeepHistoryScopes are open.
int keepHistoryDepth = 0;

} // namespace

ChangeManager *ChangeManager::instance() {
    if (!theInstance)
        new ChangeManager();
    return theInstance;
}

ChangeManager::KeepHistoryScope::KeepHistoryScope() { ++keepHistoryDepth; }

ChangeManager::KeepHistoryScope::~KeepHistoryScope() { --keepHistoryDepth; }

// Ignored without an instance or inside a KeepHistoryScope. During a step only a flag is set, and
// step clears the history once the change has run and moved.
void ChangeManager::dropHistory() {
    if (!theInstance || keepHistoryDepth > 0)
        return;
    if (theInstance->stepping) {
        theInstance->dropRequested = true;
        return;
    }
    theInstance->clearHistory();
}

bool ChangeManager::isReplaying() { return theInstance && theInstance->stepping; }

ChangeManager::ChangeManager() { theInstance = this; }

ChangeManager::ChangeManager(ObjInputStream &in) : Pobject(in) {}

ChangeManager::~ChangeManager() {
    deleteEntries(undoStack);
    deleteEntries(redoStack);
    if (theInstance == this)
        theInstance = nullptr;
}

// The pop deletes nothing because entries are made without ownership. The change is deleted after
// it has left the stack, top first.
void ChangeManager::deleteEntries(std::vector<Entry> &stack) {
    while (!stack.empty()) {
        Change *change = stack.back().get();
        stack.pop_back();
        delete change;
    }
}

void ChangeManager::clearHistory() {
    // The open groups, innermost first; the outermost one is an entry of the undo stack.
    std::vector<ChangeGroup *> open;
    // Example: outer group A holds x and B, and B holds y. open is then B, A. y goes from B, and x
    // goes from A while B stays. A is lifted off the undo stack, both stacks are emptied, and A
    // alone is pushed back.
    for (ChangeGroup *group = currentAtom; group; group = group->getParent())
        open.push_back(group);
    for (size_t i = 0; i < open.size(); ++i) {
        ChangeGroup *group = open[i];
        Change *openChild = i > 0 ? open[i - 1] : nullptr;
        // Counts down, so removing a member leaves the indexes still to visit unchanged.
        for (size_t m = group->getMemberCount(); m-- > 0;) {
            Change *member = group->getMember(m);
            if (member == openChild)
                continue;
            group->removeMember(member);
            delete member;
        }
    }
    Entry outermost;
    if (!open.empty()) {
        auto it = std::find_if(undoStack.begin(), undoStack.end(),
                               [&open](const Entry &entry) { return entry.get() == open.back(); });
        if (it != undoStack.end()) {
            outermost = std::move(*it);
            undoStack.erase(it);
        }
    }
    deleteEntries(undoStack);
    deleteEntries(redoStack);
    if (outermost.get())
        undoStack.push_back(std::move(outermost));
}

// Record:
//   instance     object record  the process-wide manager
//   open group   object record  null when no group is open
void ChangeManager::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << theInstance;
    out << currentAtom;
}

// Reads in the order write wrote. The stored instance is taken off the stream and not used, so
// reading never replaces the process-wide manager.
void ChangeManager::read(ObjInputStream &in) {
    Pobject::read(in);
    ChangeManager *stored = nullptr;
    in >> stored;
    in >> currentAtom;
}

void ChangeManager::add(Change *change) {
    if (!change)
        return;
    if (stepping) {
        delete change;
        return;
    }
    if (currentAtom)
        currentAtom->addMember(change);
    else
        undoStack.emplace_back(change);
    deleteEntries(redoStack);
}

int ChangeManager::step(std::vector<Entry> &from, std::vector<Entry> &to, bool undoing) {
    // A second undo or redo started from a change's own notices is refused, as is one while a
    // group is open.
    if (from.empty() || currentAtom || stepping)
        return -1;
    Change *change = from.back().get();
    stepping = true;
    int result = undoing ? change->undo() : change->redo();
    stepping = false;
    // Groups begun during the step whose ends did not come are forgotten, so later endGroup calls
    // close real groups.
    suppressedGroups = 0;
    if (result >= 0) {
        from.pop_back();
        to.emplace_back(change);
    }
    // The drop waits until after the move, so the change just run goes with the rest.
    if (dropRequested) {
        dropRequested = false;
        clearHistory();
    }
    return result;
}

int ChangeManager::undo() { return step(undoStack, redoStack, true); }

int ChangeManager::redo() { return step(redoStack, undoStack, false); }

bool ChangeManager::canUndo() const { return !undoStack.empty(); }

bool ChangeManager::canRedo() const { return !redoStack.empty(); }

std::string ChangeManager::getUndoText() const {
    return undoStack.empty() ? std::string() : undoStack.back().get()->getDescription();
}

std::string ChangeManager::getRedoText() const {
    return redoStack.empty() ? std::string() : redoStack.back().get()->getDescription();
}

void ChangeManager::beginGroup() {
    if (stepping) {
        ++suppressedGroups;
        return;
    }
    auto *group = new ChangeGroup();
    // The parent is set and the group added before it becomes current. add therefore puts it into
    // the enclosing group or onto the undo stack, not into itself.
    group->setParent(currentAtom);
    add(group);
    currentAtom = group;
}

void ChangeManager::endGroup() {
    if (stepping && suppressedGroups > 0) {
        --suppressedGroups;
        return;
    }
    HV_ASSERT(currentAtom != nullptr, "currentAtom != 0", "didavude\\undo\\changemanager");
    ChangeGroup *group = currentAtom;
    currentAtom = group->getParent();
    if (group->getMemberCount() > 0)
        return;
    // An empty group leaves no step behind: take it out of wherever add put it.
    if (ChangeGroup *parent = group->getParent()) {
        parent->removeMember(group);
    } else {
        // Searched from the top, where add pushed it. The base of the next reverse iterator is the
        // element itself.
        auto it = std::find_if(undoStack.rbegin(), undoStack.rend(),
                               [group](const Entry &entry) { return entry.get() == group; });
        if (it != undoStack.rend())
            undoStack.erase(std::next(it).base());
    }
    delete group;
}
