#pragma once
// Plays the current scene in the studio in real time: a timer of the sequencer pane advances the
// production manager's current time by the wall-clock milliseconds since the last tick, until
// the scene's end; steps go to the start, one second back or forward, and to the end. The
// playing flag is the production manager's: the simulator keeps none of its own. Everything
// visible follows from the manager's new current time.

#include <cstdint>
#include <functional>

class SequencerPaneView;

// The tick count (ms) of the simulator's last step, process-wide.
extern uint32_t lastPlayTick;

class Simulator {
public:
    // The pane's play timer.
    static constexpr int32_t simulatorTimerId = 117;
    static constexpr int32_t kStepMs = 1000;
    // The frame interval used for a scene that stores none (0) and without a scene, ms.
    static constexpr int32_t kDefaultInterval = 40;

    // A millisecond tick count that wraps at 2^32, like the system's.
    using Clock = std::function<uint32_t()>;

    Simulator();
    void setView(SequencerPaneView *paneView) { view = paneView; }
    // The clock of the ticks; the steady clock by default.
    void setClock(Clock tickCount) { clock = std::move(tickCount); }

    // From the start again when at the scene's end; the playing flag on; the timer (re)started
    // at the current scene's frame interval.
    void play();
    // The timer's message: stops once the time has reached the scene's end, else moves the
    // time on by the real elapsed milliseconds and has the stage repainted.
    void playTick();
    void stop();
    // Steps: the scene re-evaluated from its start for the active trigger, then the new time;
    // they do not stop a running simulator.
    void rewindToStart();
    void rewindOneSecond();
    void forwardOneSecond();
    void forwardToEnd();

private:
    void stepTo(int32_t ms);
    static void invalidateStage();

    SequencerPaneView *view = nullptr;
    Clock clock;
};
