#pragma once
// The one process-wide undo history: an undo stack and a redo stack (top at the end) and the
// group that is open, if any. The manager owns every change on its stacks, directly or through
// their groups. The instance lives as long as the process: dropping the history empties its
// stacks but never ends it, so a caller that holds the instance across a call that drops the
// history (a move whose notices rebuild an effect, say) still holds a live manager.
//
// Recording is suspended while a change is being undone or redone: whatever the change's own
// notices record then is discarded, since the undo or redo restores that state itself. Undo and
// redo are refused while a group is open.
//
// Record: the instance (object record), then the open group (object record).

#include "didavude/undo/Change.h"
#include "didavude/undo/NodeRef.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>
#include <vector>

class ChangeManager : public Pobject {
public:
    static constexpr int16_t classId = 101;

    // One user gesture as one undo step: opens a group of the instance and closes it when the
    // scope ends, also when the gesture throws.
    class GroupScope {
    public:
        GroupScope() { instance()->beginGroup(); }
        ~GroupScope() { instance()->endGroup(); }
        GroupScope(const GroupScope &) = delete;
        GroupScope &operator=(const GroupScope &) = delete;
    };

    // Held while objects go that no recorded change can name (the actors an effect actor
    // generates for itself, say, which are made and replaced without records): dropHistory
    // does nothing meanwhile, so replacing them keeps the user's steps.
    class KeepHistoryScope {
    public:
        KeepHistoryScope();
        ~KeepHistoryScope();
        KeepHistoryScope(const KeepHistoryScope &) = delete;
        KeepHistoryScope &operator=(const KeepHistoryScope &) = delete;
    };

    // The manager, made on first use.
    static ChangeManager *instance();
    // Deletes every change of the instance's stacks. Groups that are open stay open (emptied),
    // so each beginGroup still meets its endGroup, and what is recorded after the drop still
    // goes into them. When called while a change is being undone or redone, the history goes
    // as soon as that step has finished. Nothing happens inside a KeepHistoryScope.
    static void dropHistory();
    // True while a change of the instance is being undone or redone. A notice handler that
    // would record a follow-up change (which is discarded then) can leave the state to the
    // step, which restores it itself.
    static bool isReplaying();

    // Becomes the instance.
    ChangeManager();
    // A manager read from a stream does not become the instance.
    explicit ChangeManager(ObjInputStream &in);
    // Deletes every change left on both stacks, top first, and clears the instance when it was
    // this manager.
    ~ChangeManager() override;
    ChangeManager(const ChangeManager &) = delete;
    ChangeManager &operator=(const ChangeManager &) = delete;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Takes the change over: into the open group, or onto the undo stack; then the redo stack
    // is emptied. A null change is ignored.
    virtual void add(Change *change);
    // -1 when the undo stack is empty or a group is open. Otherwise the result of the top
    // change's undo; when it succeeded (not negative) the change moves to the redo stack, when
    // it failed the change stays where it is.
    virtual int undo();
    // The mirror of undo.
    virtual int redo();
    virtual bool canUndo() const;
    virtual bool canRedo() const;
    // The description of the change on top of the stack, or "".
    virtual std::string getUndoText() const;
    virtual std::string getRedoText() const;
    // Opens a new group inside the open one (or at the top level); it is added like any change,
    // so the redo stack is emptied.
    virtual void beginGroup();
    // Closes the open group; an empty group is removed and deleted. Without an open group this
    // is a programming error.
    virtual void endGroup();

    ChangeGroup *getCurrentGroup() const { return currentAtom; }
    size_t getUndoCount() const { return undoStack.size(); }
    size_t getRedoCount() const { return redoStack.size(); }

private:
    using Entry = NodeRef<Change>;

    static void deleteEntries(std::vector<Entry> &stack);
    // Deletes every change but the chain of open groups, which is kept empty.
    void clearHistory();
    // Runs one step from `from` and moves the change to `to` when it succeeded.
    int step(std::vector<Entry> &from, std::vector<Entry> &to, bool undoing);

    std::vector<Entry> undoStack;
    std::vector<Entry> redoStack;
    ChangeGroup *currentAtom = nullptr;
    // Set while a change is being undone or redone.
    bool stepping = false;
    // Groups begun while stepping, whose ends are to be ignored too.
    int suppressedGroups = 0;
    // The history was dropped while stepping.
    bool dropRequested = false;
};
