#pragma once
// What the studio's production manager and application ask of the stage pane: the operations of
// the stage window that follow the editing state. The stage window implements it; until it is
// made (and in tests of the shell's logic) the shell works without one.

#include <cstdint>

class ChangeManager;

namespace platform {
class Control;
}

class StagePane {
public:
    virtual ~StagePane() = default;
    // Whether the stage's drawing surface exists (undo, redo and grid options need it).
    virtual bool hasCore() const = 0;
    // Builds the icons of the current scene anew.
    virtual void rebuildIcons() = 0;
    // Repaints the stage; `erase` clears the background first.
    virtual void invalidate(bool erase) = 0;
    // Shows the icons' waypoints of the active trigger event anew.
    virtual void refreshWaypoints() = 0;
    virtual void setPageSize(int32_t width, int32_t height) = 0;
    virtual void setShowSelection(bool show) = 0;
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;
    // Whether some window holds the mouse (a drag is under way).
    virtual bool mouseCaptured() const = 0;
    // The stage's undo history, or null; undo and redo go through the stage, which repaints.
    virtual ChangeManager *changes() const = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // Enabled or disabled, for the edit commands the stage carries.
    virtual bool canCopy() const = 0;
    virtual bool canDelete() const = 0;
    // The window the stage's dialogs are parented to; null without one.
    virtual platform::Control *dialogParent() { return nullptr; }
};
