#pragma once
// A sequencer pane that shows nothing: 400 pixels of script view, an event list that keeps its
// selection, and no child windows, dialogs or timers. Tests derive the parts they watch.

#include "sequencer/SequencerPaneView.h"

class QuietPane : public SequencerPaneView {
public:
    void setEventSelection(int index) override { selection = index; }
    int eventSelection() const override { return selection; }
    int32_t scriptViewWidth() const override { return 400; }
    void placeChildren(const platform::Rect &, const platform::Rect &,
                       const platform::Rect &) override {}
    void repaintTimeScale() override {}
    void repaintScriptView() override {}
    void repaintActionList() override {}
    void invalidate(const platform::Rect &) override {}
    void invalidateAll() override {}
    void scrollScriptViewTo(int32_t) override {}
    void setTimeScaleOrigin(int32_t) override {}
    void resetScriptViewScroll() override {}
    bool runStageManager(DesignElement *&) override { return false; }
    void focusStage() override {}
    void startTimer(int32_t, int32_t) override {}
    void killTimer(int32_t) override {}

    int selection = 0;
};
