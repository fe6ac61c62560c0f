#pragma once
// The script view's roduz core: the script icons of the sequencer's current element and event,
// one row per script track, over the time line's background with a line at every whole second.
// Selection, moving and resizing, copy, cut and delete are the roduz's own; the background's
// context menu is the new-action menu, whose entries add a script at the time under the click.
// A double click in the top 16 pixels asks for the current time.
//
// Logical x is time at 80 pixels per second; the view has no page, grid or selection handles.

#include "didavude/HvRoduzCore.h"

#include <cstdint>

class SequencerWindow;

class ScriptViewRoduzCore : public HvRoduzCore {
public:
    static constexpr int16_t classId = 21020;
    // Double clicks above this client y ask for the current time.
    static constexpr int32_t kTimeBandHeight = 16;
    // Extent of the view without a current scene.
    static constexpr int32_t kEmptyWidth = 200;
    static constexpr int32_t kEmptyHeight = 10;
    // Scene length without a current scene, ms.
    static constexpr int32_t kLengthWithoutScene = 10000;
    // The time box holds 8 characters.
    static constexpr size_t kTimeTextLength = 8;

    // Scrollable, on the time line's background.
    ScriptViewRoduzCore();

    int16_t getClassId() const override { return classId; }
    // The roduz's record, then originX and leftEdgeTime.
    void write(ObjOutputStream &out) const override;

    // The sequencer whose scripts are shown: the background menu's entries go to it.
    void setSequencer(SequencerWindow *window) { sequencer = window; }
    SequencerWindow *getSequencer() const { return sequencer; }

    // The new-action menu; nonzero when it has entries.
    int addMenuItems(PlatformMenu &menu, int32_t x, int32_t y) override;
    void leftButtonDoubleClick(const platform::MouseEvent &event) override;
    // A background-menu entry chosen at the logical point (x, y): the sequencer adds that
    // script on its selected event at the time of x.
    void doCommand(int32_t menuId, int32_t x, int32_t y) override;
    // The icons' union; with a current scene it spans the whole scene horizontally.
    void computeIconBounds(platform::Rect &r) const override;
    platform::Size getExtent() const override;
    void paintAll(platform::Canvas &dc, bool erase, const platform::Rect &clip) override;

    // Puts the time (ms) at the view's left edge, keeping the vertical position.
    void scrollToTime(int32_t ms);
    static int32_t xToTime(int32_t x);
    // The current scene's length (capped), kLengthWithoutScene without one.
    static int32_t sceneLength();
    // "Set current time": asks until the user cancels or enters a whole number of ms within the
    // scene, which then becomes the current time. True when the time was set.
    bool askCurrentTime();

    int32_t getOriginX() const { return originX; }
    int32_t getLeftEdgeTime() const { return leftEdgeTime; }

private:
    SequencerWindow *sequencer = nullptr;
    int32_t originX = 0;      // pixels
    int32_t leftEdgeTime = 0; // ms
};
