#pragma once
// What the stage needs of the sequencer pane, which is built above it: the studio's production
// manager hands its pane over through StageProductionManager::getSequencerView.

#include <cstdint>

class SequencerView {
public:
    virtual ~SequencerView();
    // The digital time display (below 0 shows as 0).
    virtual void showTime(int32_t ms) = 0;
    // Scrolls the script view to its origin, updates its core's view and repaints the pane.
    virtual void resetScriptView() = 0;
    // The stage manager dialog.
    virtual void openStageManager() = 0;
};
