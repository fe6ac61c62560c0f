/*
 * Drives the production manager's current time from the sequencer pane's play controls. play
 * rewinds a finished scene, turns the manager's playing flag on, stamps lastPlayTick and starts
 * the pane's timer. Each playTick then adds the clock's milliseconds since the previous stamp, and
 * stop kills the timer and clears the flag. Steps re-evaluate the scene and set a new time without
 * touching the timer. play, playTick and the steps do nothing without a production manager.
 */
#include "sequencer/Simulator.h"

#include "didavude/HvRoduzCore.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/SequencerPaneView.h"
#include "stage/StageProductionManager.h"
#include "stage/StageRoduzCore.h"

#include <algorithm>
#include <chrono>

// Shared by play and playTick: play stamps it so that the first tick measures from the start of
// play, not from an earlier run.
uint32_t lastPlayTick = 0;

namespace {

uint32_t steadyTickCount() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int32_t currentTime() {
    ProductionManager *manager = getProductionManager();
    return manager ? manager->getCurrentTime() : 0;
}

} // namespace

Simulator::Simulator() : clock(steadyTickCount) {}

void Simulator::play() {
    ProductionManager *manager = getProductionManager();
    if (!manager)
        return;
    Scene *scene = manager->getCurrentScene();
    // A stored interval of 0 would make a timer that never rests.
    int32_t interval = scene ? scene->getFrameInterval() : kDefaultInterval;
    if (interval <= 0)
        interval = kDefaultInterval;
    if (manager->getCurrentTime() >= ScriptViewRoduzCore::sceneLength())
        manager->setCurrentTime(0);
    manager->setPlaying(true);
    lastPlayTick = clock();
    if (view)
        view->startTimer(simulatorTimerId, interval);
}

void Simulator::playTick() {
    ProductionManager *manager = getProductionManager();
    if (!manager)
        return;
    const int32_t length = ScriptViewRoduzCore::sceneLength();
    const int32_t t = manager->getCurrentTime();
    // The end is checked before advancing, so the tick that reaches the end still lands on it and
    // only the following tick stops. With length 5000, t 4980 and 40 ms elapsed, the time becomes
    // 5000 (5020 clamped), and the next tick stops.
    if (t >= length) {
        stop();
        return;
    }
    const uint32_t now = clock();
    // Unsigned difference: right across the tick count's wrap.
    const uint32_t elapsed = now - lastPlayTick;
    lastPlayTick = now;
    const int64_t next = int64_t(t) + std::min<uint32_t>(elapsed, uint32_t(length));
    manager->setCurrentTime(int32_t(std::min<int64_t>(next, length)));
    invalidateStage();
}

void Simulator::stop() {
    if (view)
        view->killTimer(simulatorTimerId);
    if (ProductionManager *manager = getProductionManager())
        manager->setPlaying(false);
    invalidateStage();
}

void Simulator::rewindToStart() { stepTo(0); }

void Simulator::rewindOneSecond() { stepTo(currentTime() - kStepMs); }

void Simulator::forwardOneSecond() { stepTo(currentTime() + kStepMs); }

void Simulator::forwardToEnd() { stepTo(ScriptViewRoduzCore::sceneLength()); }

void Simulator::stepTo(int32_t ms) {
    ProductionManager *manager = getProductionManager();
    if (!manager)
        return;
    // The scene is re-evaluated before the new time is set, so the time applies to the refreshed
    // scene.
    manager->refreshScene();
    manager->setCurrentTime(ms);
    if (view)
        view->repaintTimeScale();
}

void Simulator::invalidateStage() {
    StageProductionManager *manager = getStageProductionManager();
    if (manager && manager->stageRoduzCore)
        manager->stageRoduzCore->invalidateAll();
}
